#!/usr/bin/env bash
# A player's first level in a real X window, on the keyboard: skip the intro,
# Play, the rotating game type, the tutorial set, open level 1, solve it with
# cursor moves and turns, acknowledge the level-completed screen, step back
# to the title and quit with escape. The game must end normally and remember
# that tutorial level 2 is now open.
# Usage: play_tutorial.sh RUN_DIR OUTPUT_DIR
set -euo pipefail
RUN_DIR=$1
OUT=$2
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/lib/xgame.sh"

LEVEL=levels/rotating/tutorial/level1.lev

e2e_copy_run_dir "$RUN_DIR"
rm -rf "$OUT"
mkdir -p "$OUT"
if [ ! -f "$WORK/$LEVEL" ]; then
  # A run directory without the tutorial set: two small levels of our own
  # (level 2 keeps the set going after level 1), a straight source between
  # two dead ends that face away.
  mkdir -p "$(dirname "$WORK/$LEVEL")"
  {
    for y in 0 1 2 3; do echo "0,0,0,0,0,0,0,0,0,0,"; done
    echo "0,0,0,0,23,5,21,0,0,0,"
    for y in 5 6 7 8 9; do echo "0,0,0,0,0,0,0,0,0,0,"; done
  } >"$WORK/$LEVEL"
  cp "$WORK/$LEVEL" "$(dirname "$WORK/$LEVEL")/level2.lev"
fi
# The solution as key presses, worked out from whatever level 1 holds.
python3 "$HERE/solve_rotating.py" "$WORK/$LEVEL" >"$OUT/solution-keys.txt" 2>"$OUT/solution-turns.txt" ||
  e2e_fail "no solution for $LEVEL: $(cat "$OUT/solution-turns.txt")"
mapfile -t SOLUTION <"$OUT/solution-keys.txt"
[ "${#SOLUTION[@]}" -gt 0 ] || e2e_fail "level 1 needs no move: nothing to play"

e2e_start_x
e2e_start_game
win=$(e2e_wait_window)  # only to wait for it: keys go to the focused window
sleep 0.5

# step NAME KEY...: presses the keys, waits until the picture holds still
# (fade-ins, the level-completed letters falling away) and keeps the
# screenshot as NAME. A picture that never holds still (the letters bobbing
# while they wait for a press) is taken after 4 seconds.
n=0
step() {
  local name=$1
  shift
  [ $# -gt 0 ] && e2e_key "$@"
  n=$((n + 1))
  local shot
  shot="$(printf '%02d' "$n")-$name"
  sleep 0.3
  e2e_shot "$shot"
  local deadline=$((SECONDS + 4))
  while [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.3
    kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended before $name"
    mv "$OUT/$shot.png" "$OUT/previous.png"
    e2e_shot "$shot"
    [ "$(compare -metric AE "$OUT/previous.png" "$OUT/$shot.png" null: 2>&1 || true)" = 0 ] && break
  done
  rm -f "$OUT/previous.png"
}

step intro
step title Return                 # skips the intro
step game-type-menu Return        # Play
step level-type-menu Return       # rotating, the game type it opens on
step level-select Return          # tutorial, the set it opens on
step play-level1 Return           # level 1
step level-completed "${SOLUTION[@]}"
step level-select-level2 Return   # acknowledges; the letters fall, then the selector
step back-level-type-menu Escape
step back-game-type-menu Escape
step back-title Escape
e2e_key Escape                    # quits from the title
e2e_wait_exit

[ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS"
e2e_expect_startup_lines
[ -s "$WORK/settings.dat" ] || e2e_fail "settings.dat was not written"
grep -qx "03=2" "$WORK/settings.dat" || e2e_fail "rotating tutorial progress is not 2: $(cat "$WORK/settings.dat")"

# The way back shows the same menus as the way in, each on the first item.
same() {
  local diff
  diff=$(compare -metric AE "$OUT/$1.png" "$OUT/$2.png" null: 2>&1 || true)
  [ "$diff" = 0 ] || e2e_fail "$1 and $2 differ in $diff pixels"
}
same 03-game-type-menu 10-back-game-type-menu
same 04-level-type-menu 09-back-level-type-menu
same 02-title 11-back-title
# Every step changed the picture.
for i in $(seq 2 11); do
  a=$(ls "$OUT"/"$(printf '%02d' $((i - 1)))"-*.png)
  b=$(ls "$OUT"/"$(printf '%02d' "$i")"-*.png)
  diff=$(compare -metric AE "$a" "$b" null: 2>&1 || true)
  [ "$diff" != 0 ] || e2e_fail "$(basename "$b") looks like $(basename "$a")"
done
echo "play_tutorial: level 1 solved with ${#SOLUTION[@]} key presses; tutorial progress saved as 2"
