#!/usr/bin/env bash
# The Debian package as a player gets it: installed with apt, the game started
# as `plumbix` from a player's PATH in a real X window with a fresh home (the
# window appears, closing it the way a window manager does leaves settings.dat
# in ~/.local/share/plumbix), `plumbix-level` from PATH on a shipped level,
# then purged, and no file of the package left behind.
# Usage: install.sh PACKAGE.deb OUTPUT_DIR (as root: it installs and purges)
set -euo pipefail
DEB=$(readlink -f "$1")
mkdir -p "$2"
OUT=$(cd "$2" && pwd)
source "$(dirname "$0")/../e2e/lib/xgame.sh"

TMP=$(mktemp -d /tmp/plumbix-deb-test-XXXXXX)
# apt waits for the package database when another apt holds it.
APT=(apt-get -o DPkg::Lock::Timeout=600 -y -qq)
purge() {
  DEBIAN_FRONTEND=noninteractive "${APT[@]}" purge plumbix >"$OUT/purge.log" 2>&1
}
# A failed run leaves no package behind either.
trap 'set +e; e2e_cleanup; dpkg-query -W plumbix >/dev/null 2>&1 && purge; rm -rf "$TMP"' EXIT
rm -f "$OUT"/*.png

# What a player's login shell has on Debian (root's PATH lacks /usr/games).
PLAYER_PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games

# Left installed by an interrupted run: start from nothing.
if dpkg-query -W plumbix >/dev/null 2>&1; then purge; fi

# --- 1. Installed with apt ------------------------------------------------------
DEBIAN_FRONTEND=noninteractive "${APT[@]}" install "$DEB" >"$OUT/install.log" 2>&1 ||
  e2e_fail "apt-get install: $(tail -n 5 "$OUT/install.log")"
[ "$(dpkg-query -W -f='${Status}' plumbix)" = "install ok installed" ] || e2e_fail "plumbix is not installed"
# The libraries' packages come from the binaries (dpkg-shlibdeps), the font by name.
depends=$(dpkg-query -W -f='${Depends}' plumbix)
for needed in 'libc6 (>=' 'libsdl-image1.2 (>=' 'libsdl-mixer1.2 (>=' libsdl-ttf2.0-0 'libcairo2 (>=' fonts-dejavu-extra; do
  grep -qF "$needed" <<<"$depends" || e2e_fail "Depends lacks $needed: $depends"
done
dpkg -L plumbix >"$OUT/files.txt"
for f in /usr/games/plumbix /usr/games/plumbix-level /usr/lib/games/plumbix/plumbix \
  /usr/share/games/plumbix/graphics/back.png /usr/share/games/plumbix/levels/rotating/tutorial/level1.lev \
  /usr/share/applications/plumbix.desktop /usr/share/icons/hicolor/16x16/apps/plumbix.png \
  /usr/share/icons/hicolor/256x256/apps/plumbix.png /usr/share/icons/hicolor/scalable/apps/plumbix.svg \
  /usr/share/man/man6/plumbix.6.gz /usr/share/man/man6/plumbix-level.6.gz \
  /usr/share/doc/plumbix/copyright /usr/share/doc/plumbix/changelog.gz \
  /usr/share/locale/fr/LC_MESSAGES/plumbix.mo /usr/share/locale/ru/LC_MESSAGES/plumbix.mo; do
  grep -qxF "$f" "$OUT/files.txt" || e2e_fail "the package does not hold $f"
done
ls /usr/share/metainfo/*.metainfo.xml >/dev/null 2>&1 || e2e_fail "no AppStream file installed"
# The font is Debian's own file, reached through a link.
[ "$(readlink -f /usr/share/games/plumbix/font.ttf)" = /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf ] ||
  e2e_fail "font.ttf leads to $(readlink -f /usr/share/games/plumbix/font.ttf)"

AS_PLAYER=(env -u XDG_DATA_HOME -u SDL_VIDEODRIVER -u SDL12COMPAT_WINDOW_SCALING PATH="$PLAYER_PATH")
as_player() {
  "${AS_PLAYER[@]}" "$@"
}
[ "$(as_player sh -c 'command -v plumbix')" = /usr/games/plumbix ] || e2e_fail "plumbix is not on a player's PATH"
[ "$(as_player sh -c 'command -v plumbix-level')" = /usr/games/plumbix-level ] || e2e_fail "plumbix-level is not on a player's PATH"

# --- 2. The level tool from PATH on a shipped level -----------------------------
level=/usr/share/games/plumbix/levels/rotating/tutorial/level1.lev
(cd "$TMP" && as_player plumbix-level check "$level" >"$OUT/check.txt" 2>&1) ||
  e2e_fail "plumbix-level check: $(cat "$OUT/check.txt")"
grep -qxF "$level: ok" "$OUT/check.txt" || e2e_fail "plumbix-level check: $(cat "$OUT/check.txt")"
# Drawn with the installed pictures, away from any run directory.
(cd "$TMP" && as_player plumbix-level render "$level" level1.png >"$OUT/render.txt" 2>&1) ||
  e2e_fail "plumbix-level render: $(cat "$OUT/render.txt")"
[ "$(identify -format '%m %wx%h' "$TMP/level1.png" 2>/dev/null)" = "PNG 320x240" ] ||
  e2e_fail "render: $(identify "$TMP/level1.png" 2>&1)"

# --- 3. The game from PATH, in an X window, with a fresh home -------------------
e2e_start_x
HOME_DIR=$TMP/home
PLAYER=$HOME_DIR/.local/share/plumbix
mkdir -p "$HOME_DIR"
(cd "$HOME_DIR" && exec "${AS_PLAYER[@]}" HOME="$HOME_DIR" SDL_AUDIODRIVER=dummy plumbix >"$OUT/stdout.txt" 2>"$OUT/stderr.txt") &
GAME_PID=$!
win=$(e2e_wait_window)
[ "$(readlink "/proc/$GAME_PID/exe")" = /usr/lib/games/plumbix/plumbix ] ||
  e2e_fail "the game runs as $(readlink "/proc/$GAME_PID/exe")"
[ "$(readlink "/proc/$GAME_PID/cwd")" = "$PLAYER" ] || e2e_fail "the game runs in $(readlink "/proc/$GAME_PID/cwd")"
geometry=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "960x720" ] || e2e_fail "window size $geometry"
sleep 1
e2e_shot package-first-run
e2e_close
e2e_wait_exit
[ "$GAME_STATUS" = 0 ] || e2e_fail "the game ended with status $GAME_STATUS: $(cat "$OUT/stderr.txt")"
[ -s "$PLAYER/settings.dat" ] || e2e_fail "no settings.dat in $PLAYER: $(ls -la "$PLAYER")"
[ "$(readlink "$PLAYER/graphics")" = /usr/share/games/plumbix/graphics ] ||
  e2e_fail "graphics in the player's folder: $(readlink "$PLAYER/graphics")"

# --- 3b. The same player in French: the installed catalogue is found ---------
(cd "$HOME_DIR" && exec "${AS_PLAYER[@]}" HOME="$HOME_DIR" SDL_AUDIODRIVER=dummy LANGUAGE=fr LANG=fr_FR.UTF-8 \
  plumbix >"$OUT/stdout-fr.txt" 2>"$OUT/stderr-fr.txt") &
GAME_PID=$!
e2e_wait_window >/dev/null
sleep 1
e2e_shot package-french
e2e_close
e2e_wait_exit
[ "$GAME_STATUS" = 0 ] || e2e_fail "the French game ended with status $GAME_STATUS: $(cat "$OUT/stderr-fr.txt")"
[ "$(readlink "$PLAYER/locale/fr/LC_MESSAGES")" = /usr/share/locale/fr/LC_MESSAGES ] ||
  e2e_fail "the French catalogue in the player's folder: $(ls -la "$PLAYER/locale/fr" 2>&1)"
[ "$(readlink "$PLAYER/locale/fr/graphics")" = /usr/share/games/plumbix/locale/fr/graphics ] ||
  e2e_fail "the French pictures in the player's folder: $(ls -la "$PLAYER/locale/fr" 2>&1)"
# The intro's words are the French pictures'.
differ=$(compare -metric AE "$OUT/package-first-run.png" "$OUT/package-french.png" null: 2>&1 || true)
[ "${differ%% *}" != 0 ] || e2e_fail "the French intro looks like the English one"
grep -qxF "Speaking fr: ./locale/fr/LC_MESSAGES/plumbix.mo" "$OUT/stdout-fr.txt" ||
  e2e_fail "the installed game did not take the French catalogue: $(cat "$OUT/stdout-fr.txt")"
! grep -q "^Speaking" "$OUT/stdout.txt" || e2e_fail "the English game named a catalogue: $(cat "$OUT/stdout.txt")"

# --- 4. Purged: nothing of the package is left ----------------------------------
purge || e2e_fail "apt-get purge: $(tail -n 5 "$OUT/purge.log")"
! dpkg-query -W plumbix >/dev/null 2>&1 || e2e_fail "dpkg still knows plumbix: $(dpkg-query -W -f='${Status}' plumbix)"
left=()
while read -r path; do
  [ "$path" = "/." ] && continue
  if [ -L "$path" ] || [ -f "$path" ]; then
    left+=("$path")
  elif [ -d "$path" ] && ! dpkg-query -S "$path" >/dev/null 2>&1; then
    left+=("$path/")  # a folder no other package holds
  fi
done <"$OUT/files.txt"
[ ${#left[@]} = 0 ] || e2e_fail "left after the purge: ${left[*]}"
# The player's own folder stays (apt never touches homes).
[ -s "$PLAYER/settings.dat" ] || e2e_fail "the purge touched the player's settings"

echo "debian: installed with apt ($(wc -l <"$OUT/files.txt") paths), plumbix and plumbix-level from PATH, window closed with settings.dat kept, the French catalogue found, purged clean"
