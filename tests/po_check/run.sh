#!/bin/bash
# plumbix-po-check on a small template: whole.po (Russian, three plural
# forms, Cyrillic measured) passes, faults.po names each planted fault in
# one line and nothing else, and a language whose file is gone is named.
# Usage: run.sh PO_CHECK FONT FIXTURE_DIR; PLUMBIX_EMULATOR runs a check
# built for another machine (qemu-user in a cross build).
set -u
check=$1 font=$2 dir=$3
run() { ${PLUMBIX_EMULATOR:-} "$check" "$@"; }
fail() { echo "FAIL: $*"; exit 1; }

out=$(run "$font" "$dir/template.pot" "$dir/whole.po"); status=$?
[ $status -eq 0 ] || fail "whole.po: status $status: $out"
[ -z "$out" ] || fail "whole.po: said $out"

out=$(run "$font" "$dir/template.pot" "$dir/faults.po"); status=$?
echo "$out"
[ $status -eq 1 ] || fail "faults.po: status $status"
expect() {
    grep -qxE "$1" <<<"$out" || fail "no line matching: $1"
}
expect 'faults: too wide: "Game Type:" line "Type de jeu choisi :" is [0-9]+ px, room 77 px \(panel line\)'
expect 'faults: directives differ: "Coups : %s" has %s, the English %d'
expect 'faults: missing: "%d day"'
expect 'faults: too wide: "Hints" line "Indices pris" is [0-9]+ px, room 30 px \(column head\)'
expect 'faults: missing: "New best"'
expect 'faults: too many lines: "Levels finished!\\nCongratulations !" has 3 lines, room for 2'
[ "$(wc -l <<<"$out")" -eq 6 ] || fail "faults.po: expected 6 lines"

out=$(run "$font" "$dir/template.pot" "$dir/gone.po"); status=$?
[ $status -eq 1 ] || fail "gone.po: status $status"
grep -q '^gone: cannot read' <<<"$out" || fail "gone.po: said $out"
echo "po check: every planted fault named"
