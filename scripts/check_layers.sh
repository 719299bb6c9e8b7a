#!/usr/bin/env bash
# The layers of src/ stand on each other: each folder may include only the
# folders below it (and itself). Prints every include that breaks the rule,
# with its file and line, and exits non-zero when there is one.
#
#   puzzle     the model: the board, its rules, level files, the generator,
#              progress and the records' rules; no SDL, nothing else
#   platform   SDL and the machine: buttons, keyboard, pads, TV-out, time
#   display    the surfaces, sizes and fonts, the presented frame
#   assets     pictures, skins, text, sound
#   screens    one function per screen, the menus, the board's drawing
#   app        start-up, the state loop, settings
#
# screens and app are the top layer together: the state loop calls the
# screens, and the screens hand their choices on through app's globals.
# puzzle stands apart at the bottom: it includes no other folder and no
# SDL header (the library it builds into links none either, and calls
# nothing that opens a file, which scripts/check_model_links.sh checks on
# the built files).
# platform/web is the web page's program: its main and its stand-ins for
# the desktop's pieces stand on top of everything, like app's main.
set -euo pipefail
cd "$(dirname "$0")/../src"

allowed() {
  case "$1" in
    platform) echo "platform" ;;
    display) echo "display platform" ;;
    assets) echo "assets display platform" ;;
    puzzle) echo "puzzle" ;;
    screens) echo "screens app puzzle assets display platform" ;;
    app) echo "app screens puzzle assets display platform" ;;
    *) echo "" ;;
  esac
}

status=0
for dir in */; do
  layer=${dir%/}
  ok=$(allowed "$layer")
  if [ -z "$ok" ]; then
    echo "src/$layer: a folder the layer rule does not name (add it to scripts/check_layers.sh)"
    status=1
    continue
  fi
  while IFS=: read -r file line text; do
    target=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$text")
    if ! grep -qw -- "$target" <<<"$ok"; then
      echo "src/$file:$line: $layer may not include $target: $text"
      status=1
    fi
  done < <(grep -rnE --exclude-dir=web '^\s*#\s*include "[^/"]+/' "$layer" || true)
done
while IFS=: read -r file line text; do
  echo "src/$file:$line: the model includes no SDL: $text"
  status=1
done < <(grep -rnE '^\s*#\s*include\s*[<"]SDL' puzzle || true)
exit $status
