#!/usr/bin/env bash
# No solved level is lost, in a real window. A level solved on the keyboard
# with Z and X (the two turns), then:
#   1. the window closed the way a window manager closes it while "Level
#      Completed" waits for its press: the game ends normally and has
#      recorded what the press would have, level 2 open;
#   2. the game killed outright (no shutdown at all) while "Level Completed"
#      waits: settings.dat already holds level 2 open.
# Usage: lost_unlock.sh RUN_DIR OUTPUT_DIR
set -euo pipefail
RUN_DIR=$1
OUT=$2
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/lib/xgame.sh"

e2e_copy_run_dir "$RUN_DIR"
rm -rf "$OUT"
mkdir -p "$OUT"
# A dead end facing right, the source upright, a dead end facing up: X turns
# the source clockwise, Right, Z turns the dead end counter-clockwise.
LEVEL=$WORK/levels/rotating/tutorial/level1.lev
mkdir -p "$(dirname "$LEVEL")"
{
  for y in 0 1 2 3; do echo "0,0,0,0,0,0,0,0,0,0,"; done
  echo "0,0,0,21,5,22,0,0,0,0,"
  for y in 5 6 7 8 9; do echo "0,0,0,0,0,0,0,0,0,0,"; done
} >"$LEVEL"
[ -f "$WORK/levels/rotating/tutorial/level2.lev" ] || cp "$LEVEL" "$WORK/levels/rotating/tutorial/level2.lev"

e2e_start_x

# Start, through the menus on their first items, solve level 1.
solve_level1() {
  rm -f "$WORK/settings.dat"
  e2e_start_game
  e2e_wait_window >/dev/null
  sleep 0.5
  e2e_key Return; sleep 0.5   # the intro
  e2e_key Return; sleep 0.5   # Play
  e2e_key Return; sleep 0.5   # rotating
  e2e_key Return; sleep 0.5   # tutorial
  e2e_key Return; sleep 0.6   # level 1
  e2e_key x Right z
  sleep 2.5                   # the letters drop in and ripple
  kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended before the level was completed"
}

# 1. Closed while "Level Completed" waits.
solve_level1
e2e_shot 1-level-completed
e2e_close
e2e_wait_exit
[ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS after closing"
grep -qx "03=2" "$WORK/settings.dat" || e2e_fail "closed during Level Completed: progress not kept: $(cat "$WORK/settings.dat")"

# 2. Killed outright while "Level Completed" waits, before any press.
solve_level1
e2e_shot 2-before-the-kill
kill -9 "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=""
[ -f "$WORK/settings.dat" ] || e2e_fail "killed during Level Completed: no settings.dat"
grep -qx "03=2" "$WORK/settings.dat" || e2e_fail "killed during Level Completed: progress not kept: $(cat "$WORK/settings.dat")"
echo "lost_unlock: level 2 stays open after a close and after a kill during Level Completed"
