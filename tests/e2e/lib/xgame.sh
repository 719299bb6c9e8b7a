# Shared steps of the end-to-end tests: a private X server, the game started
# from a copy of the run directory, screenshots, and closing the window.
# Source it; it sets WORK (the copied run directory), DISPLAY and GAME_PID.

E2E_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
XVFB_PID=""
GAME_PID=""
CLOSE_LOG=""

e2e_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

e2e_cleanup() {
  if [ -n "$GAME_PID" ]; then
    # Let the game shut down while its X server is still there.
    kill "$GAME_PID" 2>/dev/null || true
    for _ in $(seq 1 20); do
      kill -0 "$GAME_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$GAME_PID" 2>/dev/null || true
  fi
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  if [ -n "${WORK:-}" ]; then rm -rf "$WORK"; fi
  if [ -n "$CLOSE_LOG" ]; then rm -f "$CLOSE_LOG"; fi
  return 0
}
trap e2e_cleanup EXIT

# e2e_copy_run_dir RUN_DIR: a fresh copy of the run directory, without any
# settings.dat left by earlier runs.
e2e_copy_run_dir() {
  WORK=$(mktemp -d /tmp/plumbix-e2e-XXXXXX)
  cp -r "$1"/. "$WORK"/
  rm -f "$WORK/settings.dat"
}

# e2e_start_x: a private Xvfb on a free display number.
e2e_start_x() {
  local fifo
  fifo=$(mktemp -u /tmp/plumbix-xvfb-XXXXXX)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
  XVFB_PID=$!
  local num
  read -r -t 20 num <"$fifo" || e2e_fail "Xvfb did not start"
  rm -f "$fifo"
  export DISPLAY=":$num"
}

# e2e_start_game [ARGUMENT...]: starts ./plumbix in WORK with the arguments,
# standard output to WORK/stdout.txt.
# E2E_SCALE (default 1) is the window's scale: 2 gives a 640x480 window.
e2e_start_game() {
  (cd "$WORK" && SDL12COMPAT_WINDOW_SCALING=${E2E_SCALE:-1} SDL_AUDIODRIVER=dummy exec ./plumbix "$@" >stdout.txt 2>stderr.txt) &
  GAME_PID=$!
}

# e2e_click WINDOW X Y [BUTTON]: moves the pointer to the middle of the
# picture's pixel (X, Y) in the game's window and clicks BUTTON (1 left,
# 3 right, 4 and 5 the wheel; default 1).
e2e_click() {
  local scale=${E2E_SCALE:-1}
  xdotool mousemove --window "$1" $(($2 * scale + scale / 2)) $(($3 * scale + scale / 2))
  sleep 0.1
  xdotool click "${4:-1}"
  sleep 0.15
}

# e2e_wait_window: waits for the game's window and prints its id.
e2e_wait_window() {
  local id=""
  # Up to 20 s: a loaded machine (the suite runs two tests at once) can take
  # a while to bring up SDL and the window.
  for _ in $(seq 1 200); do
    id=$(xdotool search --name "Plumbix GP2X" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    kill -0 "$GAME_PID" 2>/dev/null ||
      e2e_fail "the game ended before its window appeared: $(cat "${WORK:-.}/stdout.txt" "${WORK:-.}/stderr.txt" 2>/dev/null | tail -n 5)"
    sleep 0.1
  done
  [ -n "$id" ] || e2e_fail "no game window appeared"
  echo "$id"
}

# e2e_key KEY...: real key presses to the focused window, a little apart.
e2e_key() {
  for k in "$@"; do
    xdotool key --clearmodifiers "$k"
    sleep 0.15
  done
}

# e2e_shot NAME: a screenshot of the whole X screen into OUT/NAME.png.
e2e_shot() {
  mkdir -p "$OUT"
  import -window root "$OUT/$1.png" 2>/dev/null || e2e_fail "screenshot $1"
}

# e2e_close: asks the game's window to close, as a window manager does
# (SDL_QUIT in the game), and asks again while the game runs on: a request that
# reaches a window still being set up on a busy machine can go unseen.
# What each request met is kept in $CLOSE_LOG, for a game that does not end.
e2e_close() {
  [ -n "$CLOSE_LOG" ] || CLOSE_LOG=$(mktemp /tmp/plumbix-close-XXXXXX)
  for attempt in $(seq 1 10); do
    local ids
    ids=$(xdotool search --name "Plumbix GP2X" 2>>"$CLOSE_LOG" || true)
    echo "request $attempt at $(date +%T.%N): windows ${ids:-none}" >>"$CLOSE_LOG"
    for id in $ids; do
      # Debian's python, which has python3-xlib (another python may come first on PATH)
      /usr/bin/python3 "$E2E_LIB/close_window.py" "$id" 2>>"$CLOSE_LOG" ||
        echo "request $attempt: close_window.py failed" >>"$CLOSE_LOG"
    done
    for _ in $(seq 1 20); do
      kill -0 "$GAME_PID" 2>/dev/null || return 0
      sleep 0.1
    done
  done
}

# e2e_wait_exit: waits for the game to end and sets GAME_STATUS to its exit
# status. Call it directly, not in $(...): only this shell can wait for the game.
e2e_wait_exit() {
  GAME_STATUS=0
  for _ in $(seq 1 100); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$GAME_PID" 2>/dev/null; then
    [ -n "$CLOSE_LOG" ] && sed 's/^/  close: /' "$CLOSE_LOG" >&2
    e2e_fail "the game did not end"
  fi
  wait "$GAME_PID" || GAME_STATUS=$?
  GAME_PID=""
}

# e2e_expect_startup_lines: the six start-up lines, in order, on stdout.
e2e_expect_startup_lines() {
  local expected="SDL Succesfully initialized
Succesfully Set 320x240x16
Succesfully Created Buffer
Audio Succesfully initialised!
Succesfully initialized TTF
Succesfully Loaded fonts"
  local got
  got=$(head -n 6 "$WORK/stdout.txt")
  [ "$got" = "$expected" ] || e2e_fail "start-up lines differ: $(cat "$WORK/stdout.txt")"
}
