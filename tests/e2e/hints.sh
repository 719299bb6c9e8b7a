#!/usr/bin/env bash
# Hints alone in a real X window: the rotating game's tutorial levels 1 and
# 2 solved by pressing G and nothing else, each within its par. The first
# hint marks the tile it turned for a moment; each solve opens the next
# level as any solve does, and keeps no record (no records.dat is written).
# Usage: hints.sh RUN_DIR OUTPUT_DIR
set -euo pipefail
RUN_DIR=$1
OUT=$2
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/lib/xgame.sh"

e2e_copy_run_dir "$RUN_DIR"
rm -f "$WORK/records.dat"
rm -rf "$OUT"
mkdir -p "$OUT"
par() { sed -n "s|^rotating/tutorial/$1=||p" "$WORK/levels/par.dat"; }
PAR1=$(par 1)
PAR2=$(par 2)
[ -n "$PAR1" ] && [ -n "$PAR2" ] || e2e_fail "no par for the rotating tutorial's levels 1 and 2"

e2e_start_x
e2e_start_game
e2e_wait_window >/dev/null
sleep 0.5

shot() {
  sleep 0.6
  e2e_shot "$1"
}
differs() {
  [ "$(compare -metric AE "$OUT/$1.png" "$OUT/$2.png" null: 2>&1 || true)" != 0 ] || e2e_fail "$2 looks like $1"
}
same_as() {
  [ "$(compare -metric AE "$OUT/$1.png" "$OUT/$2.png" null: 2>&1 || true)" = 0 ] || e2e_fail "$2 is not $1"
}
e2e_key Return; shot 01-title               # skips the intro
e2e_key Return; shot 02-game-type-menu      # Play
e2e_key Return; shot 03-level-type-menu     # rotating
e2e_key Return; shot 04-level-select        # tutorial
e2e_key Return; shot 05-level1              # level 1

# The first hint: one tile turned and marked (xdotool's own pace, well
# inside the mark's 0.7 s), then the mark gone.
xdotool key g
sleep 0.2
e2e_shot 06-first-hint-marked
sleep 1
e2e_shot 07-first-hint-unmarked
differs 05-level1 06-first-hint-marked
differs 06-first-hint-marked 07-first-hint-unmarked
# G alone until "Level Completed": at most the par.
presses=1
while [ "$presses" -lt "$PAR1" ]; do e2e_key g; presses=$((presses + 1)); done
shot 08-level1-completed
differs 07-first-hint-unmarked 08-level1-completed
sleep 0.5
e2e_key Return                              # acknowledges "Level Completed"
sleep 5                                     # the letters fall away
shot 09-selector-level2
e2e_key Return; shot 10-level2
for _ in $(seq 1 "$PAR2"); do e2e_key g; done
shot 11-level2-completed
sleep 0.5
e2e_key Return
sleep 5
shot 12-selector-level3
differs 09-selector-level2 12-selector-level3
e2e_key Escape Escape Escape Escape         # selector, menus, title: quits
e2e_wait_exit
[ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS"
[ ! -e "$WORK/records.dat" ] || e2e_fail "a solve with hints kept a record: $(cat "$WORK/records.dat")"
grep -qx "03=3" "$WORK/settings.dat" || e2e_fail "the tutorial's progress is not level 3: $(cat "$WORK/settings.dat")"
echo "hints: tutorial levels 1 and 2 solved with G alone in $PAR1 and $PAR2 hints; no record kept, level 3 open"
