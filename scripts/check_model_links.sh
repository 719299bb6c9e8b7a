#!/usr/bin/env bash
# The model (plumbix_model), its test programs and the level tool link no
# SDL library, directly or through another library. Prints each program
# that does, with the SDL libraries it loads, and exits non-zero then.
#
#   bash scripts/check_model_links.sh build/tests/test_puzzle build/tools/level/plumbix-level
set -euo pipefail
status=0
for program in "$@"; do
  if [ ! -x "$program" ]; then
    echo "$program: not built"
    status=1
    continue
  fi
  libs=$(ldd "$program") || { echo "$program: ldd failed"; status=1; continue; }
  if sdl=$(grep -iE 'libSDL' <<<"$libs"); then
    echo "$program links SDL:"
    echo "$sdl"
    status=1
  fi
done
exit $status
