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
# screens stand on app: the screens hand their choices on through app's
# globals and read the level in play there. app names no screen but in its
# state table (app/state.cpp, the one file of app that may include
# screens/). No two files of screens/ include each other's header: one of
# them is the lower, and the other stands on it.
# puzzle stands apart at the bottom: it includes no other folder and no
# SDL header (the library it builds into links none either, and calls
# nothing that opens a file, which scripts/check_model_links.sh checks on
# the built files).
# platform/web is the web page's program: its main and its stand-ins for
# the desktop's pieces stand on app and the layers under it, like app's main.
set -euo pipefail
cd "$(dirname "$0")/../src"

allowed() {
  case "$1" in
    platform) echo "platform" ;;
    display) echo "display platform" ;;
    assets) echo "assets display platform" ;;
    puzzle) echo "puzzle" ;;
    screens) echo "screens app puzzle assets display platform" ;;
    app) echo "app puzzle assets display platform" ;;
    platform/web) echo "platform app puzzle assets display" ;;
    *) echo "" ;;
  esac
}

status=0
for layer in */ platform/web/; do
  layer=${layer%/}
  ok=$(allowed "$layer")
  if [ -z "$ok" ]; then
    echo "src/$layer: a folder the layer rule does not name (add it to scripts/check_layers.sh)"
    status=1
    continue
  fi
  exclude=()
  [ "$layer" = platform ] && exclude=(--exclude-dir=web)
  while IFS=: read -r file line text; do
    target=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$text")
    # The state table calls the screens.
    [ "$file" = app/state.cpp ] && [ "$target" = screens ] && continue
    if ! grep -qw -- "$target" <<<"$ok"; then
      echo "src/$file:$line: $layer may not include $target: $text"
      status=1
    fi
  done < <(grep -rnE "${exclude[@]}" '^\s*#\s*include "[^/"]+/' "$layer" || true)
done
# Two files of screens/ that include each other's header.
for source in screens/*.cpp; do
  stem=${source%.cpp}
  while read -r other; do
    [ "$other" = "$stem" ] && continue
    if [ -f "$other.cpp" ] && grep -qE "^\s*#\s*include \"$stem\.h\"" "$other.cpp"; then
      [[ "$stem" < "$other" ]] && echo "src/$stem.cpp and src/$other.cpp include each other's header: one must stand on the other" && status=1
    fi
  done < <(sed -nE 's/^\s*#\s*include "(screens\/[^"]+)\.h".*/\1/p' "$source")
done
while IFS=: read -r file line text; do
  echo "src/$file:$line: the model includes no SDL: $text"
  status=1
done < <(grep -rnE '^\s*#\s*include\s*[<"]SDL' puzzle || true)
exit $status
