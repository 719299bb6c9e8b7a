#!/usr/bin/env bash
# Fullscreen and the icon in a real window under a window manager (openbox):
# the window shows the game's icon; F11 makes the
# window fill the screen, the game remembers it in desktop.dat and starts
# fullscreen next time; Alt+Enter brings the window back. A damaged
# desktop.dat means a window, with one line on stderr.
# Usage: fullscreen.sh RUN_DIR OUTPUT_DIR
set -euo pipefail
RUN_DIR=$1
OUT=$2
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/lib/xgame.sh"
WM_PID=""
stop_wm() { [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true; }
trap 'stop_wm; e2e_cleanup' EXIT

e2e_copy_run_dir "$RUN_DIR"
rm -rf "$OUT"
mkdir -p "$OUT"
e2e_start_x
openbox >/dev/null 2>&1 &
WM_PID=$!
sleep 1

# state WINDOW: "fullscreen" or "window", from the window manager's state and the size.
state() {
  local wm size
  wm=$(xprop -id "$1" _NET_WM_STATE 2>/dev/null || true)
  size=$(xdotool getwindowgeometry "$1" | awk '/Geometry/ {print $2}')
  if [[ "$wm" == *_NET_WM_STATE_FULLSCREEN* ]] && [ "$size" = 1024x768 ]; then
    echo fullscreen
  else
    echo "window ($size)"
  fi
}
# wait_state WINDOW WANTED: up to 5 seconds for the window manager.
wait_state() {
  for _ in $(seq 1 50); do
    [ "$(state "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  e2e_fail "the window is $(state "$1"), not $2"
}

# wait_saved LINE: up to 5 seconds for desktop.dat to hold LINE. The game
# writes the file as it switches, and the window manager may show the new
# state before the write has landed.
wait_saved() {
  for _ in $(seq 1 50); do
    grep -qx "$1" "$WORK/desktop.dat" 2>/dev/null && return 0
    sleep 0.1
  done
  e2e_fail "desktop.dat: $(cat "$WORK/desktop.dat" 2>&1), not $1"
}

# 1. Windowed at first; F11: fullscreen.
e2e_start_game
win=$(e2e_wait_window)
sleep 0.5
wait_state "$win" "window (320x240)"
# The window carries the game's icon, the menu icon of 128x128.
icon=$(xprop -id "$win" _NET_WM_ICON 2>&1 || true)
[[ "$icon" == *"Icon (128 x 128)"* ]] || e2e_fail "no icon: ${icon:0:200}"
xdotool key --window "$win" F11
wait_state "$win" fullscreen
e2e_shot 1-fullscreen
wait_saved "Fullscreen=1"
e2e_close
e2e_wait_exit
[ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS"

# 2. The next start is fullscreen; Alt+Enter brings the window back.
e2e_start_game
win=$(e2e_wait_window)
wait_state "$win" fullscreen
sleep 0.5
xdotool key --window "$win" alt+Return
wait_state "$win" "window (320x240)"
wait_saved "Fullscreen=0"
e2e_close
e2e_wait_exit
[ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS"

# 3. A damaged file: a window, and one line naming the file.
printf 'Fullscreen=yes\n' >"$WORK/desktop.dat"
e2e_start_game
win=$(e2e_wait_window)
sleep 1
wait_state "$win" "window (320x240)"
e2e_close
e2e_wait_exit
[ "$(grep -c 'desktop.dat' "$WORK/stderr.txt")" = 1 ] || e2e_fail "stderr: $(cat "$WORK/stderr.txt")"
# settings.dat keeps the handheld's sixteen lines: fullscreen is not in it.
[ "$(wc -l <"$WORK/settings.dat")" = 16 ] || e2e_fail "settings.dat: $(cat "$WORK/settings.dat")"
! grep -qi fullscreen "$WORK/settings.dat" || e2e_fail "settings.dat holds the fullscreen state"
echo "fullscreen: F11 and Alt+Enter switch it, desktop.dat remembers it, a damaged one means a window"
