#!/usr/bin/env bash
# Start-up time, memory and idle CPU of the game beside an empty SDL program
# that only flips, measured in the same run under one Xvfb, both started the
# way the play command starts the game (960x720, nearest scaling, vsync).
#
#   bash bench/idle/idle_cpu.sh [BUILD_DIR] [RUNS] [SECONDS]
#
# For each run and each subject: start-up is the time from starting the
# program to its window being there; CPU is the share of one core (user +
# system time from /proc) over SECONDS once the screen holds still; memory is
# the peak resident set (VmHWM) at the end. Prints one line per measurement
# and the medians. The game plays its music through SDL's dummy audio driver
# (which mixes as a sound card would); IDLE_SILENT=1 measures it without any
# audio device (the game then runs silent), to tell the music from the picture.
# For the game each screen's share is also split by thread (from
# /proc/PID/task): the main thread, which reads input and paces the frames,
# and SDL's audio thread, which mixes and feeds the device (none when silent).
set -euo pipefail
BUILD=${1:-build}
RUNS=${2:-5}
SECONDS_MEASURED=${3:-10}
BUILD=$(cd "$BUILD" && pwd)
GAME_DIR=$BUILD/game
EMPTY=$BUILD/bench/plumbix_empty_flip
[ -x "$GAME_DIR/plumbix" ] || { echo "no game in $GAME_DIR" >&2; exit 1; }
[ -x "$EMPTY" ] || { echo "no $EMPTY: build the target plumbix_empty_flip" >&2; exit 1; }

WORK=$(mktemp -d /tmp/plumbix-idle-XXXXXX)
XVFB_PID=""
PID=""
cleanup() {
  [ -n "$PID" ] && kill "$PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fifo=$WORK/displayfd
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
XVFB_PID=$!
read -r -t 20 num <"$fifo"
export DISPLAY=":$num"
export SDL12COMPAT_WINDOW_SCALING=3 SDL12COMPAT_SCALE_METHOD=nearest SDL12COMPAT_SYNC_TO_VBLANK=1
export SDL_AUDIODRIVER=dummy
if [ "${IDLE_SILENT:-0}" = 1 ]; then
  export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/nonexistent-folder/audio.raw
fi
cp -r "$GAME_DIR"/. "$WORK/game"
rm -f "$WORK/game/settings.dat"
TICKS=$(getconf CLK_TCK)

now_ms() { date +%s%3N; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_kb() { awk '/^VmHWM/ {print $2}' "/proc/$1/status"; }

# start NAME COMMAND...: starts it, waits for a window of that name; sets PID
# and STARTUP_MS.
start() {
  local name=$1
  shift
  local t0
  t0=$(now_ms)
  (cd "$WORK/game" && exec "$@" >/dev/null 2>&1) &
  PID=$!
  local deadline=$(($(now_ms) + 30000))
  while [ "$(now_ms)" -lt "$deadline" ]; do
    timeout 5 xdotool search --name "$name" >/dev/null 2>&1 && break
    sleep 0.005
  done
  STARTUP_MS=$(($(now_ms) - t0))
}

# ticks of the main thread and of SDL's audio thread ("SDLAudio..."), on one line.
thread_ticks() {
  local main=0 audio=0 t
  for t in /proc/"$1"/task/*; do
    if [ "${t##*/}" = "$1" ]; then
      main=$(cpu_ticks "$1/task/${t##*/}")
    elif grep -q '^SDLAudio' "$t/comm" 2>/dev/null; then
      audio=$((audio + $(cpu_ticks "$1/task/${t##*/}")))
    fi
  done
  echo "$main $audio"
}

share() { awk -v c="$1" -v hz="$TICKS" -v ms="$2" 'BEGIN {printf "%.1f", 100 * c / hz / (ms / 1000)}'; }

# measure: CPU share of one core over SECONDS_MEASURED (CPU), and the main
# thread's (CPU_MAIN) and the audio thread's (CPU_AUDIO).
measure() {
  local c0 c1 t0 t1 m0 a0 m1 a1
  c0=$(cpu_ticks "$PID")
  read -r m0 a0 < <(thread_ticks "$PID")
  t0=$(now_ms)
  sleep "$SECONDS_MEASURED"
  c1=$(cpu_ticks "$PID")
  read -r m1 a1 < <(thread_ticks "$PID")
  t1=$(now_ms)
  CPU=$(share $((c1 - c0)) $((t1 - t0)))
  CPU_MAIN=$(share $((m1 - m0)) $((t1 - t0)))
  CPU_AUDIO=$(share $((a1 - a0)) $((t1 - t0)))
}

# record_game SCREEN: the game's shares over the last measure.
record_game() {
  record "game $1 CPU %" "$CPU"
  record "game $1 main thread %" "$CPU_MAIN"
  record "game $1 audio thread %" "$CPU_AUDIO"
}

stop() {
  kill "$PID" 2>/dev/null || true
  wait "$PID" 2>/dev/null || true
  PID=""
}

declare -A results
record() { results[$1]="${results[$1]:-} $2"; echo "$1: $2"; }

for run in $(seq 1 "$RUNS"); do
  start "Plumbix empty flip" "$EMPTY"
  record "empty start-up ms" "$STARTUP_MS"
  sleep 1
  measure
  record "empty CPU %" "$CPU"
  record "empty peak RSS MB" "$(($(peak_kb "$PID") / 1024))"
  stop

  rm -f "$WORK/game/settings.dat"
  start "Plumbix GP2X" ./plumbix
  record "game start-up ms" "$STARTUP_MS"
  sleep 0.5
  timeout 5 xdotool key Return        # past the intro
  sleep 1.5                 # the title menu fades in, then holds still
  measure
  record_game title
  timeout 5 xdotool key Return Return Return   # Play, rotating, tutorial: the level selector
  sleep 1.5
  measure
  record_game selector
  timeout 5 xdotool key Return        # level 1, nobody touching it
  sleep 1.5
  measure
  record_game play
  record "game peak RSS MB" "$(($(peak_kb "$PID") / 1024))"
  stop
done

echo "medians of $RUNS runs, $SECONDS_MEASURED s each:"
for key in "empty start-up ms" "game start-up ms" "empty CPU %" "game title CPU %" "game selector CPU %" \
  "game play CPU %" "game title main thread %" "game title audio thread %" "game selector main thread %" \
  "game selector audio thread %" "game play main thread %" "game play audio thread %" "empty peak RSS MB" \
  "game peak RSS MB"; do
  median=$(echo "${results[$key]}" | tr ' ' '\n' | grep -v '^$' | sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}')
  printf '  %-28s %s\n' "$key" "$median"
done
