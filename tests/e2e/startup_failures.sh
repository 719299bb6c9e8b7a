#!/usr/bin/env bash
# A start-up that fails, with a real X display there: the game prints its one
# line, as always, and ends with a non-zero status, so that a launcher, a
# package's check or a handheld's log can tell it from a game played and quit
# (status 0, smoke.sh).
# Usage: startup_failures.sh RUN_DIR OUTPUT_DIR
set -euo pipefail
RUN_DIR=$1
OUT=$2
source "$(dirname "$0")/lib/xgame.sh"

e2e_copy_run_dir "$RUN_DIR"
e2e_start_x
rm -rf "$OUT"
mkdir -p "$OUT"

# expect_failure NAME LAST_LINE [VAR=VALUE...]: starts the game in WORK with
# the given environment; it must end by itself, its last line on stdout
# LAST_LINE, its status not 0. A game that started after all is ended through
# its normal shutdown (SIGTERM), which gives status 0 and fails the check.
expect_failure() {
  local name=$1 line=$2
  shift 2
  local status=0
  (cd "$WORK" && env SDL_AUDIODRIVER=dummy "$@" timeout --preserve-status -s TERM 20 ./plumbix \
    >"$OUT/$name.stdout" 2>"$OUT/$name.stderr") || status=$?
  [ "$status" != 0 ] || e2e_fail "$name: exit status 0: $(cat "$OUT/$name.stdout")"
  [ "$status" -lt 128 ] || e2e_fail "$name: ended by signal $((status - 128)): $(cat "$OUT/$name.stdout")"
  local last
  last=$(tail -n 1 "$OUT/$name.stdout")
  [ "$last" = "$line" ] || e2e_fail "$name: last line '$last', expected '$line'"
  [ ! -e "$WORK/settings.dat" ] || e2e_fail "$name: settings.dat written by a game that never started"
  echo "startup_failures: $name: '$line', status $status"
}

expect_failure no-video-driver "Couldn't initialise SDL!" SDL_VIDEODRIVER=no-such-driver

# An X screen of 256 colours offers no 16-bit mode: SDL starts, the video mode fails.
fifo=$(mktemp -u /tmp/plumbix-xvfb-XXXXXX)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 640x480x8 -nolisten tcp 3>"$fifo" 2>/dev/null &
PALETTE_XVFB=$!
trap 'kill "$PALETTE_XVFB" 2>/dev/null || true; e2e_cleanup' EXIT
read -r -t 20 palette_display <"$fifo" || e2e_fail "the 8-bit Xvfb did not start"
rm -f "$fifo"
expect_failure no-video-mode "Failed to Set Videomode 320x240x16" DISPLAY=":$palette_display"
kill "$PALETTE_XVFB" 2>/dev/null || true

mv "$WORK/font.ttf" "$WORK/font.ttf.away"
expect_failure no-font "Failed to Load fonts"
echo "this is not a font" >"$WORK/font.ttf"
expect_failure broken-font "Failed to Load fonts"
rm "$WORK/font.ttf"
mv "$WORK/font.ttf.away" "$WORK/font.ttf"

# The first picture of the game's list; without the default pictures there
# is nothing to draw with.
mv "$WORK/graphics/cursor.png" "$WORK/cursor.png.away"
expect_failure no-picture "Failed to load picture cursor.png"
mv "$WORK/cursor.png.away" "$WORK/graphics/cursor.png"

# Everything back in place: the same copy starts and quits with status 0.
e2e_start_game
e2e_wait_window >/dev/null
e2e_close
e2e_wait_exit
[ "$GAME_STATUS" = 0 ] || e2e_fail "the repaired copy: exit status $GAME_STATUS"
echo "startup_failures: every failed start-up said so and ended non-zero"
