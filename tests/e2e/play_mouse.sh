#!/usr/bin/env bash
# A player on the mouse alone, in a real window twice the picture's size:
# click through the intro and the menus, solve a rotating level with a right
# and a left click, go back with right clicks, turn the game-type carousel
# with its arrow, solve a sliding level by clicking a slide arrow, and quit
# with right clicks. The game must end normally and remember that level 2 of
# both tutorial sets is open.
# Usage: play_mouse.sh RUN_DIR OUTPUT_DIR
set -euo pipefail
RUN_DIR=$1
OUT=$2
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/lib/xgame.sh"
E2E_SCALE=2

e2e_copy_run_dir "$RUN_DIR"
rm -rf "$OUT"
mkdir -p "$OUT"

# level NAME ROWS...: a level file of ten rows, the given ones at rows 3 to 5.
level() {
  local file=$WORK/levels/$1
  mkdir -p "$(dirname "$file")"
  {
    for y in 0 1 2; do echo "0,0,0,0,0,0,0,0,0,0,"; done
    echo "$2"
    echo "$3"
    echo "$4"
    for y in 6 7 8 9; do echo "0,0,0,0,0,0,0,0,0,0,"; done
  } >"$file"
}
# Rotating: a dead end facing right, the source standing upright, a dead end
# facing up: a right click (clockwise) on the source and a left click
# (counter-clockwise) on the right dead end join them.
level rotating/tutorial/level1.lev \
  "0,0,0,0,0,0,0,0,0,0," \
  "0,0,0,21,5,22,0,0,0,0," \
  "0,0,0,0,0,0,0,0,0,0,"
# Sliding: a plus around a source cross whose top arm was pushed one cell
# left: the arrow right of that row pushes it home.
level sliding/tutorial/level1.lev \
  "0,0,0,24,0,0,0,0,0,0," \
  "0,0,0,21,26,23,0,0,0,0," \
  "0,0,0,0,22,0,0,0,0,0,"
# A second level keeps each set going after the first.
for type in rotating sliding; do
  [ -f "$WORK/levels/$type/tutorial/level2.lev" ] ||
    cp "$WORK/levels/$type/tutorial/level1.lev" "$WORK/levels/$type/tutorial/level2.lev"
done

e2e_start_x
e2e_start_game
win=$(e2e_wait_window)
sleep 0.5

n=0
# at NAME SECONDS: waits, then keeps a screenshot as NAME.
at() {
  sleep "$2"
  kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended before $1"
  n=$((n + 1))
  e2e_shot "$(printf '%02d' "$n")-$1"
}
# The middle of a grid cell, in the picture's pixels.
cell() { echo $(($1 * 24 + 12)) $(($2 * 24 + 12)); }

at intro 0.3
e2e_click "$win" 160 120             # a click skips the intro
at title 0.8
e2e_click "$win" 160 93              # Play
at game-type-menu 0.8
e2e_click "$win" 160 158             # rotating, the choice shown
at level-type-menu 0.8
e2e_click "$win" 160 158             # tutorial
at level-select 0.8
e2e_click "$win" 120 120             # the board: play level 1
at rotating-level 0.8
e2e_click "$win" $(cell 4 4) 3       # the source, clockwise
e2e_click "$win" $(cell 5 4) 1       # the right dead end, counter-clockwise: solved
at rotating-completed 2.5
e2e_click "$win" 160 120             # the press that opens level 2
at rotating-level2 3.5
e2e_click "$win" 160 120 3           # right clicks step back
at back-level-type-menu 0.8
e2e_click "$win" 160 120 3
at back-game-type-menu 0.8
e2e_click "$win" 240 158             # the right arrow: sliding
at sliding-chosen 0.5
e2e_click "$win" 160 158             # the choice
at sliding-level-type-menu 0.8
e2e_click "$win" 160 158             # tutorial
at sliding-level-select 0.8
e2e_click "$win" 120 120             # play level 1
at sliding-level 0.8
e2e_click "$win" $(cell 6 3)         # the arrow right of row 3 pushes it home: solved
at sliding-completed 2.5
e2e_click "$win" 160 120 3           # any click is the press
at sliding-level2 3.5
for screen in level-type-menu game-type-menu title; do
  e2e_click "$win" 160 120 3
  at "back-$screen" 0.8
done
e2e_click "$win" 160 120 3           # a right click on the title quits
e2e_wait_exit

[ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS"
e2e_expect_startup_lines
grep -qx "03=2" "$WORK/settings.dat" || e2e_fail "rotating tutorial progress is not 2: $(cat "$WORK/settings.dat")"
grep -qx "13=2" "$WORK/settings.dat" || e2e_fail "sliding tutorial progress is not 2: $(cat "$WORK/settings.dat")"
# The window is twice the picture's size, and the clicks landed all the same.
[ "$(identify -format '%wx%h' "$OUT/01-intro.png")" = 1024x768 ] || e2e_fail "screenshot size"
echo "play_mouse: a rotating and a sliding level solved with clicks only; both tutorial sets saved at level 2"
