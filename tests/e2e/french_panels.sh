#!/usr/bin/env bash
# The panels in French in a real X window: the game started with
# LANG=fr_FR.UTF-8 shows the play panel of the rotating tutorial's level 1
# and, once it is solved, the level-completed panel in po/fr.po's words; a
# second start with desktop.dat's Language=fr in the C locale shows the same
# play panel. Each screenshot's panel is compared, pixel for pixel in the
# game's 16-bit colours, with a panel made without the game: the background
# picture and the French lines, looked up in po/fr.po here and rendered with
# the shipped font (plumbix-e2e-panel-frame).
# Usage: french_panels.sh RUN_DIR OUTPUT_DIR
set -euo pipefail
RUN_DIR=$1
OUT=$2
HERE=$(cd "$(dirname "$0")" && pwd)
PO=$HERE/../../po/fr.po
PANEL_FRAME=$(cd "$RUN_DIR/.." && pwd)/tests/plumbix-e2e-panel-frame
source "$HERE/lib/xgame.sh"
[ -x "$PANEL_FRAME" ] || e2e_fail "no $PANEL_FRAME: build the target plumbix-e2e-panel-frame"

LEVEL=levels/rotating/tutorial/level1.lev
e2e_copy_run_dir "$RUN_DIR"
rm -rf "$OUT"
mkdir -p "$OUT"
[ -f "$WORK/$LEVEL" ] || e2e_fail "no $LEVEL in the run directory"
python3 "$HERE/solve_rotating.py" "$WORK/$LEVEL" >"$OUT/solution-keys.txt" 2>"$OUT/solution-turns.txt" ||
  e2e_fail "no solution for $LEVEL"
mapfile -t SOLUTION <"$OUT/solution-keys.txt"
TURNS=$(grep -c Return "$OUT/solution-keys.txt" || true)
PAR=$(sed -n 's|^rotating/tutorial/1=||p' "$WORK/levels/par.dat")

# fr MSGID: its French in po/fr.po (English where it has none).
fr() {
  python3 - "$PO" "$1" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
def unquote(block):
    return "".join(eval(s) for s in re.findall(r'"(?:[^"\\]|\\.)*"', block))
for entry in text.split("\n\n"):
    m = re.search(r'^msgid ((?:".*"\n?)+)msgstr ((?:".*"\n?)+)', entry, re.M)
    if m and unquote(m.group(1)) == sys.argv[2] and unquote(m.group(2)):
        print(unquote(m.group(2)).replace("%%", "%"))
        sys.exit(0)
print(sys.argv[2])
PY
}
# The play panel of a level without a record, on the keyboard.
play_lines() {
  local par
  par=$(fr "Par: %d")
  {
    fr "Game Type:"; fr "Rotating"; echo; fr "Level Type:"; fr "Tutorial"; echo
    fr "Level Number:"; echo 1; echo; fr "Turns:"; echo 0; printf '%s\n' "${par/\%d/$PAR}"
    echo; echo; echo; echo
    fr "Select with:"; fr "Arrow Keys"; echo; fr "To Rotate:"; fr "Space, Z or X"
  }
}
# The level-completed panel of the first solve, in SECONDS seconds.
completed_lines() {
  local moves time best par
  moves=$(fr "Moves: %d"); time=$(fr "Time: %s"); best=$(fr "Best: %d"); par=$(fr "Par: %d")
  {
    fr "Game Type:"; fr "Rotating"; echo; fr "Level Type:"; fr "Tutorial"; echo
    fr "Level Number:"; echo 1; echo; fr "Level Completed"; echo
    printf '%s\n' "${moves/\%d/$TURNS}" "${time/\%s/0:$(printf '%02d' "$1")}" "${best/\%d/$TURNS}" "${par/\%d/$PAR}"
  }
}
# same_panel SHOT LINES_FILE: true when the screenshot's panel (x 240 on)
# is the expected one in the game's 16-bit colours.
same_panel() {
  "$PANEL_FRAME" "$WORK/font.ttf" "$WORK/graphics/back.png" "$2" "$2.bmp" || e2e_fail "no expected panel"
  python3 - "$1" "$2.bmp" <<'PY'
import subprocess, sys
def pixels(path):
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return data
a, b = pixels(sys.argv[1]), pixels(sys.argv[2])
if len(a) != 320 * 240 * 3 or len(b) != len(a):
    sys.exit("sizes differ")
differ = 0
for y in range(240):
    for x in range(240, 320):
        i = (y * 320 + x) * 3
        pa = (a[i] >> 3, a[i + 1] >> 2, a[i + 2] >> 3)
        pb = (b[i] >> 3, b[i + 1] >> 2, b[i + 2] >> 3)
        differ += pa != pb
sys.exit(1 if differ else 0)
PY
}
# still NAME: waits until the window's picture holds still and keeps it.
still() {
  local deadline=$((SECONDS + 5))
  sleep 0.4
  import -window "$win" "$OUT/$1.png"
  while [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.3
    mv "$OUT/$1.png" "$OUT/previous.png"
    import -window "$win" "$OUT/$1.png"
    [ "$(compare -metric AE "$OUT/previous.png" "$OUT/$1.png" null: 2>&1 || true)" = 0 ] && break
  done
  rm -f "$OUT/previous.png"
}
to_play() {
  win=$(e2e_wait_window)
  sleep 0.5
  for screen in title game-type-menu level-type-menu level-select play; do
    e2e_key Return
    still "$1-$screen"
  done
}

e2e_start_x
play_lines >"$OUT/play-expected.txt"
grep -q "Type de jeu" "$OUT/play-expected.txt" || e2e_fail "po/fr.po has no \"Game Type:\""

# 1. The locale says French.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=fr_FR.UTF-8
started=$SECONDS
e2e_start_game
to_play lang
same_panel "$OUT/lang-play.png" "$OUT/play-expected.txt" || e2e_fail "the play panel under LANG=fr_FR.UTF-8 differs from po/fr.po's"
solve_start=$SECONDS
e2e_key "${SOLUTION[@]}"
sleep 2
import -window "$win" "$OUT/lang-completed.png"
found=""
for s in $(seq 0 $((SECONDS - solve_start + 2))); do
  completed_lines "$s" >"$OUT/completed-expected.txt"
  if same_panel "$OUT/lang-completed.png" "$OUT/completed-expected.txt"; then found=$s; break; fi
done
[ -n "$found" ] || e2e_fail "the level-completed panel differs from po/fr.po's (moves $TURNS, par $PAR)"
e2e_close
e2e_wait_exit
[ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS"

# 2. desktop.dat chooses French in the C locale.
export LANG=C
rm -f "$WORK/settings.dat" "$WORK/records.dat"
printf 'Fullscreen=0\nLanguage=fr\n' >"$WORK/desktop.dat"
e2e_start_game
to_play desktop
same_panel "$OUT/desktop-play.png" "$OUT/play-expected.txt" || e2e_fail "the play panel with desktop.dat's Language=fr differs from po/fr.po's"
e2e_close
e2e_wait_exit
[ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS"
echo "french_panels: the play and level-completed panels show po/fr.po's words (solved in ${found}s), by LANG and by desktop.dat"
