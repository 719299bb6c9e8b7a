#!/usr/bin/env bash
# The README's pictures, taken from the real game in a 640x480 window and
# played with real key presses: the title menu, the level selector, a level
# of each game type in play (the first moves of its solution made), and the
# level-completed letters rippling over a solved sliding level. Every picture
# must be the window's size and show more than a few colours; escape then
# steps back through the menus and quits, and the game must end with 0.
# Usage: screenshots.sh RUN_DIR OUTPUT_DIR
set -euo pipefail
RUN_DIR=$1
OUT=$2
HERE=$(cd "$(dirname "$0")" && pwd)
SOURCE=$(cd "$HERE/../.." && pwd)
source "$HERE/lib/xgame.sh"

KEY_GAP=80      # milliseconds between key presses: a few frames, so each screen sees its own
FADE_WAIT=0.5   # a fade-in is 15 frames, a quarter of a second at 63 frames a second
PICTURES=(title level-select play-rotating play-sliding play-sliding-rotating level-completed)

e2e_copy_run_dir "$RUN_DIR"
rm -rf "$OUT"
mkdir -p "$OUT"

# The levels shown (all custom levels, which are never locked), each with
# the solution it is played from.
ROTATING=rotating/custom/level3
SLIDING=sliding/custom/level2
SLIDING_ROTATING=slidingrotating/custom/level3
for level in $ROTATING $SLIDING $SLIDING_ROTATING; do
  [ -f "$WORK/levels/$level.lev" ] || e2e_fail "the run directory has no levels/$level.lev"
  [ -f "$SOURCE/data/solutions/$level.sol" ] || e2e_fail "no solution data/solutions/$level.sol"
done
SLIDING_MOVES=$(grep -c . "$SOURCE/data/solutions/$SLIDING.sol")
[ "$SLIDING_MOVES" -ge 2 ] || e2e_fail "$SLIDING is solved in one move: nothing to show in play"

# solution_keys LEVEL FIRST LAST: the key presses that play moves FIRST to
# LAST (counted from 1) of the level's solution on the play screen, the moves
# before FIRST being made already. The cursor starts on the water source;
# Return turns clockwise (three turns make one counter-clockwise) or pushes
# the arrow under the cursor.
solution_keys() {
  local level=$1 first=$2 last=$3
  local src
  src=$(tr -d ' \t\r\n' <"$WORK/levels/$level.lev" | tr ',' '\n' | awk '
    ($1 >= 1 && $1 <= 10) || $1 == 26 { print (NR - 1) % 10, int((NR - 1) / 10); exit }')
  [ -n "$src" ] || { echo "levels/$level.lev has no water source" >&2; return 1; }
  local x=${src% *} y=${src#* } n=0 move mx my keys=()
  while read -r move mx my || [ -n "$move" ]; do
    [ -n "$move" ] || continue
    n=$((n + 1))
    [ "$n" -le "$last" ] || break
    keys=()
    while [ "$x" -lt "$mx" ]; do keys+=(Right); x=$((x + 1)); done
    while [ "$x" -gt "$mx" ]; do keys+=(Left); x=$((x - 1)); done
    while [ "$y" -lt "$my" ]; do keys+=(Down); y=$((y + 1)); done
    while [ "$y" -gt "$my" ]; do keys+=(Up); y=$((y - 1)); done
    case "$move" in
      cw | slide) keys+=(Return) ;;
      ccw) keys+=(Return Return Return) ;;
      *) echo "data/solutions/$level.sol: unknown move $move" >&2; return 1 ;;
    esac
    [ "$n" -lt "$first" ] || printf '%s\n' "${keys[@]}"
  done <"$SOURCE/data/solutions/$level.sol"
  [ "$n" -ge "$last" ] || { echo "data/solutions/$level.sol has only $n moves" >&2; return 1; }
}

# play LEVEL FIRST LAST: plays those moves of the level's solution.
play() {
  local moves
  moves=$(solution_keys "$@") || e2e_fail "cannot play $1"
  mapfile -t moves <<<"$moves"
  keys "${moves[@]}"
}

# The game in a window twice the handheld's size, crisp, paced to the display.
e2e_start_x
(cd "$WORK" && SDL12COMPAT_WINDOW_SCALING=2 SDL12COMPAT_SCALE_METHOD=nearest SDL12COMPAT_SYNC_TO_VBLANK=1 \
  SDL_AUDIODRIVER=dummy exec ./plumbix >stdout.txt 2>stderr.txt) &
GAME_PID=$!
WIN=$(e2e_wait_window)
eval "$(xdotool getwindowgeometry --shell "$WIN")"
[ "${WIDTH}x${HEIGHT}" = "640x480" ] || e2e_fail "window size ${WIDTH}x${HEIGHT}"
CROP="${WIDTH}x${HEIGHT}+${X}+${Y}"
sleep 0.5

# shot NAME: the window's picture as OUT/NAME.png.
shot() {
  kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended before $1"
  import -window root -crop "$CROP" +repage "$OUT/$1.png" 2>/dev/null || e2e_fail "screenshot $1"
}

# keys KEY...: real key presses to the game's window, then a wait for the
# last screen's fade-in.
keys() {
  [ $# -gt 0 ] || e2e_fail "no keys to press"
  xdotool key --clearmodifiers --delay "$KEY_GAP" "$@"
  sleep "$FADE_WAIT"
}

# wait_still: waits until the picture holds still (a screen that has faded in).
wait_still() {
  local deadline=$((SECONDS + 8))
  shot still-before
  while :; do
    sleep 0.2
    shot still-after
    [ "$(compare -metric AE "$OUT/still-before.png" "$OUT/still-after.png" null: 2>&1 || true)" != 0 ] || break
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the picture never holds still"
    mv "$OUT/still-after.png" "$OUT/still-before.png"
  done
  rm -f "$OUT/still-before.png" "$OUT/still-after.png"
}

keys Return                              # skips the intro
shot title
keys Return Return                       # Play; the rotating game type
keys Right Right Right Right Return      # custom levels: the selector on level 1
keys Right                               # level 2
shot level-select
keys Right Return                        # play level 3
play $ROTATING 1 4
shot play-rotating

keys Escape Escape Escape Right Return   # back to the game-type menu: sliding
keys Right Right Right Right Return      # custom levels
keys Right Return                        # play level 2
play $SLIDING 1 1
shot play-sliding
play $SLIDING 2 "$SLIDING_MOVES"         # solves it
# The letters drop in for 24 frames of 65 ms, then ripple in rows 190 to 270
# of the window: they have arrived when the part above stays the same while
# the whole picture moves.
deadline=$((SECONDS + 8))
while :; do
  sleep 0.3
  shot level-completed
  sleep 0.3
  shot level-completed-later
  diff=$(compare -metric AE "$OUT/level-completed.png" "$OUT/level-completed-later.png" null: 2>&1 || true)
  top=$(compare -metric AE "$OUT/level-completed.png[640x180+0+0]" "$OUT/level-completed-later.png[640x180+0+0]" null: 2>&1 || true)
  [ "$diff" = 0 ] || [ "$top" != 0 ] || break
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the level-completed letters do not ripple in place (picture: $diff pixels changed, above the letters: $top)"
done
rm "$OUT/level-completed-later.png"
keys Return                              # the letters fall for 32 frames of 65 ms,
wait_still                               # then the selector opens on the next custom level

keys Escape Escape Right Return          # the game-type menu: slide & rotate
keys Right Right Right Right Return      # custom levels
keys Right Right Return                  # play level 3
play $SLIDING_ROTATING 1 2
shot play-sliding-rotating

keys Escape Escape Escape Escape         # the selector, the level-type and game-type menus, the title
shot title-again
xdotool key Escape                       # quits from the title
e2e_wait_exit
[ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS: $(cat "$WORK/stdout.txt")"
e2e_expect_startup_lines
[ -s "$WORK/settings.dat" ] || e2e_fail "settings.dat was not written"

# Each picture is the whole window and shows a real screen, not a blank one.
for name in "${PICTURES[@]}"; do
  size=$(identify -format '%wx%h' "$OUT/$name.png" 2>/dev/null) || e2e_fail "$name.png is not a picture"
  [ "$size" = "640x480" ] || e2e_fail "$name.png is $size, not the window's 640x480"
  colours=$(convert "$OUT/$name.png" -format %k info:)
  [ "$colours" -gt 16 ] || e2e_fail "$name.png shows only $colours colours"
done
# The way back ends on the title menu as it was first shown, and the six
# pictures all differ: every step reached the screen it was meant to.
diff=$(compare -metric AE "$OUT/title.png" "$OUT/title-again.png" null: 2>&1 || true)
[ "$diff" = 0 ] || e2e_fail "the title menu on the way back differs in $diff pixels"
rm "$OUT/title-again.png"
for ((i = 0; i < ${#PICTURES[@]}; i++)); do
  for ((j = i + 1; j < ${#PICTURES[@]}; j++)); do
    diff=$(compare -metric AE "$OUT/${PICTURES[i]}.png" "$OUT/${PICTURES[j]}.png" null: 2>&1 || true)
    [ "$diff" != 0 ] || e2e_fail "${PICTURES[j]}.png looks like ${PICTURES[i]}.png"
  done
done
echo "screenshots: ${#PICTURES[@]} pictures of 640x480 in $OUT"
