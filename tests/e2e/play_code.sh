#!/usr/bin/env bash
# `plumbix --play CODE`: a good code or daily opens its level in a real window
# and the game ends normally; a code that names no level is named in one line
# on standard error and the game ends with a failure status before any window
# opens (never another level).
# Usage: play_code.sh RUN_DIR OUTPUT_DIR
set -euo pipefail
RUN_DIR=$1
OUT=$2
source "$(dirname "$0")/lib/xgame.sh"

e2e_copy_run_dir "$RUN_DIR"
e2e_start_x
rm -rf "$OUT"
mkdir -p "$OUT"

# expect_refused NAME ARGUMENT... LINE: the game's whole stderr is LINE, its
# stdout empty (SDL never started), its status 1.
expect_refused() {
  local name=$1 line=${*: -1}
  local args=("${@:2:$#-2}")
  local status=0
  (cd "$WORK" && SDL_AUDIODRIVER=dummy timeout --preserve-status -s TERM 20 ./plumbix "${args[@]}" \
    >"$OUT/$name.stdout" 2>"$OUT/$name.stderr") || status=$?
  [ "$status" = 1 ] || e2e_fail "$name: exit status $status"
  [ "$(cat "$OUT/$name.stderr")" = "$line" ] || e2e_fail "$name: stderr '$(cat "$OUT/$name.stderr")', expected '$line'"
  [ ! -s "$OUT/$name.stdout" ] || e2e_fail "$name: the game started: $(head -n 2 "$OUT/$name.stdout")"
  [ ! -e "$WORK/settings.dat" ] || e2e_fail "$name: settings.dat written by a game that never started"
  echo "play_code: $name refused: '$line'"
}

expect_refused typo --play R6-0000-0X2 'plumbix: "R6-0000-0X2" is no level code: its check character does not match: a character is mistyped'
expect_refused swapped --play R6-0000-01X 'plumbix: "R6-0000-01X" is no level code: its check character does not match: two characters look swapped (R6-0000-0X1?)'
expect_refused short --play R6-0000 'plumbix: "R6-0000" is no level code: it is too short: a code has 9 letters and digits'
expect_refused letter --play 'R6-0000-0U1' 'plumbix: "R6-0000-0U1" is no level code: U is in no code'
expect_refused future --play daily-9999-12-31 'plumbix: "daily-9999-12-31" is no level code: that day has not come yet'
expect_refused nothing --play 'plumbix: --play needs a level code or daily'

# play_level NAME LINE ARGUMENT...: the game opens in a window, says which
# level it plays, and closes with status 0.
play_level() {
  local name=$1 line=$2
  shift 2
  rm -f "$WORK/settings.dat"
  e2e_start_game "$@"
  e2e_wait_window >/dev/null
  sleep 1
  e2e_shot "$name"
  e2e_close
  e2e_wait_exit
  [ "$GAME_STATUS" = 0 ] || e2e_fail "$name: exit status $GAME_STATUS: $(cat "$WORK/stderr.txt")"
  grep -qx -- "$line" "$WORK/stdout.txt" || e2e_fail "$name: no line '$line' in: $(cat "$WORK/stdout.txt")"
  [ ! -s "$WORK/stderr.txt" ] || e2e_fail "$name: stderr: $(cat "$WORK/stderr.txt")"
  echo "play_code: $name: $line"
}

play_level code 'Playing level R6-0000-01W' --play R6-0000-01W
play_level typed 'Playing level R6-0000-01W' --play r6-oooo-0lw
play_level daily 'Playing the daily puzzle of 2026-12-14: S3-.*' --play daily-sliding-2026-12-14
cp "$WORK/stdout.txt" "$OUT/daily-first.stdout"
play_level daily-again "$(grep '^Playing' "$OUT/daily-first.stdout")" --play DAILY-SLIDING-2026-12-14
echo "play_code: codes open their level, bad ones are refused"
