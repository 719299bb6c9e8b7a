#!/usr/bin/env bash
# The built game in a real X window: it starts, prints its start-up lines,
# shows a picture, closes like any window and writes its settings.
# Usage: smoke.sh RUN_DIR OUTPUT_DIR
set -euo pipefail
RUN_DIR=$1
OUT=$2
source "$(dirname "$0")/lib/xgame.sh"

e2e_copy_run_dir "$RUN_DIR"
e2e_start_x
e2e_start_game
e2e_wait_window >/dev/null
sleep 1
e2e_shot smoke-window
e2e_close
e2e_wait_exit

[ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS"
e2e_expect_startup_lines
[ -s "$WORK/settings.dat" ] || e2e_fail "settings.dat was not written"
head -n 1 "$WORK/settings.dat" | grep -qx "Volume=128" || e2e_fail "settings.dat: $(cat "$WORK/settings.dat")"
echo "smoke: the game started, closed and saved its settings"
