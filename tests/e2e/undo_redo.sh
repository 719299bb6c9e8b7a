#!/usr/bin/env bash
# Undo and redo in a real X window, on the keyboard: tutorial level 1 of the
# rotating game, first a wrong turn, taken back with Backspace, made again
# with Ctrl+Y, taken back with Ctrl+Z, then the shipped solution. The
# level-completed screen shows the count of the line that solved it, and
# records.dat keeps that count as the level's record, byte for byte, and the
# solve's time beside it.
# Usage: undo_redo.sh RUN_DIR OUTPUT_DIR
set -euo pipefail
RUN_DIR=$1
OUT=$2
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/lib/xgame.sh"

LEVEL=levels/rotating/tutorial/level1.lev
SOLUTION_FILE=$HERE/../../data/solutions/rotating/tutorial/level1.sol

e2e_copy_run_dir "$RUN_DIR"
rm -f "$WORK/records.dat"
rm -rf "$OUT"
mkdir -p "$OUT"
[ -f "$WORK/$LEVEL" ] && [ -f "$SOLUTION_FILE" ] || e2e_fail "no shipped tutorial level 1 and solution"

# The keys: from the source, where the cursor starts, to each move's cell;
# z turns counter-clockwise, x clockwise. The wrong turn is the opposite of
# the first move, on its cell.
python3 - "$WORK/$LEVEL" "$SOLUTION_FILE" >"$OUT/keys.txt" <<'PY'
import sys
numbers = [int(v) for v in open(sys.argv[1]).read().replace("\n", "").split(",") if v.strip()]
source = [i for i, t in enumerate(numbers) if 1 <= t <= 10 or t == 26][-1]
x, y = source % 10, source // 10
moves = [line.split() for line in open(sys.argv[2]) if line.strip()]
def go(tx, ty):
    global x, y
    keys = []
    keys += ["Right"] * ((tx - x) % 10) if (tx - x) % 10 <= 5 else ["Left"] * ((x - tx) % 10)
    keys += ["Down"] * ((ty - y) % 10) if (ty - y) % 10 <= 5 else ["Up"] * ((y - ty) % 10)
    x, y = tx, ty
    return keys
first = moves[0]
print(" ".join(go(int(first[1]), int(first[2]))))
print("x" if first[0] == "ccw" else "z")  # the wrong turn
play = []
for kind, mx, my in moves:
    play += go(int(mx), int(my)) + ["z" if kind == "ccw" else "x"]
print(" ".join(play))
print(len(moves))
PY
mapfile -t LINES <"$OUT/keys.txt"
read -r -a TO_FIRST <<<"${LINES[0]}"
WRONG=${LINES[1]}
read -r -a SOLVE <<<"${LINES[2]}"
COUNT=${LINES[3]}

e2e_start_x
e2e_start_game
e2e_wait_window >/dev/null
sleep 0.5

n=0
shot() {
  n=$((n + 1))
  sleep 0.6
  e2e_shot "$(printf '%02d' "$n")-$1"
}
e2e_key Return; shot title                 # skips the intro
e2e_key Return; shot game-type-menu        # Play
e2e_key Return; shot level-type-menu       # rotating
e2e_key Return; shot level-select          # tutorial
e2e_key Return; shot play                  # level 1
[ "${#TO_FIRST[@]}" -gt 0 ] && e2e_key "${TO_FIRST[@]}"
e2e_key "$WRONG"; shot wrong-turn-1-move
e2e_key BackSpace; shot undone-0-moves
e2e_key ctrl+y; shot redone-1-move
e2e_key ctrl+z; shot undone-again-0-moves
e2e_key "${SOLVE[@]}"; shot level-completed
same_as() {
  [ "$(compare -metric AE "$OUT/$1.png" "$OUT/$2.png" null: 2>&1 || true)" = 0 ] || e2e_fail "$2 is not $1 again"
}
differs() {
  [ "$(compare -metric AE "$OUT/$1.png" "$OUT/$2.png" null: 2>&1 || true)" != 0 ] || e2e_fail "$2 looks like $1"
}
# Undo brings back the very picture of the level as it began (count 0, the
# cursor where the player left it), redo the one after the wrong turn.
differs 06-wrong-turn-1-move 07-undone-0-moves
same_as 06-wrong-turn-1-move 08-redone-1-move
same_as 07-undone-0-moves 09-undone-again-0-moves

sleep 0.5
e2e_key Return                             # acknowledges "Level Completed"
sleep 5                                    # the letters fall away (about 4 s)
e2e_key Escape Escape Escape Escape        # selector, menus, title: quits
e2e_wait_exit
[ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS"
[ -f "$WORK/records.dat" ] || e2e_fail "records.dat was not written"
expected="rotating/tutorial/1=$COUNT"
# The count's line, then the solve's time (milliseconds) on a line of its own.
[ "$(head -n 1 "$WORK/records.dat")" = "$expected" ] && [ "$(wc -l <"$WORK/records.dat")" = 2 ] &&
  tail -n 1 "$WORK/records.dat" | grep -qxE 'time/rotating/tutorial/1=[1-9][0-9]*' ||
  e2e_fail "records.dat holds '$(cat "$WORK/records.dat")', not '$expected' and the time"
cp "$WORK/records.dat" "$OUT/records.dat"
echo "undo_redo: a wrong turn undone, redone and undone again; solved in $COUNT, kept in records.dat"
