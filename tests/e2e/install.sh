#!/usr/bin/env bash
# Installing for desktop players: `cmake --install` into a fresh prefix, the
# launcher's per-player folder (first run, second run, a moved installation,
# an upgrade, the player's own files), the real game started by the launcher
# in an X window and quit with the keyboard, and the one-line message when
# there is no display at all.
# Usage: install.sh RUN_DIR OUTPUT_DIR
set -euo pipefail
RUN_DIR=$(cd "$1" && pwd)
OUT=$2
BUILD=$(cd "$RUN_DIR/.." && pwd)
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/lib/xgame.sh"

TMP=$(mktemp -d /tmp/plumbix-install-XXXXXX)
trap 'set +e; e2e_cleanup; rm -rf "$TMP"' EXIT
PREFIX=$TMP/prefix
mkdir -p "$OUT"

# listing DIR: every entry under DIR with its kind, link target or checksum.
listing() {
  (cd "$1" && find . -mindepth 1 | LC_ALL=C sort | while read -r p; do
    if [ -L "$p" ]; then echo "$p -> $(readlink "$p")"
    elif [ -d "$p" ]; then echo "$p/"
    else echo "$p $(md5sum <"$p" | cut -d' ' -f1)"
    fi
  done)
}

# A level of the custom set: a source feeding one straight tube.
level_file() {
  for y in 0 1 2 3 4 5 6 7 8 9; do
    for x in 0 1 2 3 4 5 6 7 8 9; do
      case "$x,$y" in
        4,4) printf '1,' ;;
        5,4) printf '%s,' "${1:-12}" ;;
        *) printf '0,' ;;
      esac
    done
    printf '\n'
  done
}

# --- 1. No display: one line, non-zero, nothing started or prepared ---------
no_display() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@"
}
check_no_display_message() {  # NAME STATUS STDOUT_FILE STDERR_FILE
  [ "$2" != 0 ] || e2e_fail "$1 without a display exited 0"
  [ ! -s "$3" ] || e2e_fail "$1 without a display wrote to stdout: $(cat "$3")"
  [ "$(wc -l <"$4")" = 1 ] || e2e_fail "$1 without a display: not one line: $(cat "$4")"
  grep -q "needs a graphical display" "$4" || e2e_fail "$1 without a display: $(cat "$4")"
}
status=0
no_display sh "$SOURCE/dist/need-display.sh" >"$TMP/out" 2>"$TMP/err" || status=$?
check_no_display_message need-display.sh "$status" "$TMP/out" "$TMP/err"
for display in DISPLAY=:7 WAYLAND_DISPLAY=wayland-0 SDL_VIDEODRIVER=kmsdrm; do
  no_display env "$display" sh "$SOURCE/dist/need-display.sh" >"$TMP/out" 2>&1 ||
    e2e_fail "need-display.sh refused $display: $(cat "$TMP/out")"
  [ ! -s "$TMP/out" ] || e2e_fail "need-display.sh spoke with $display: $(cat "$TMP/out")"
done
# The play command builds first, then checks, then starts the game.
build_line=$(grep -n 'cmake --build' "$SOURCE/scripts/play.sh" | cut -d: -f1)
check_line=$(grep -n 'need-display.sh' "$SOURCE/scripts/play.sh" | cut -d: -f1)
start_line=$(grep -n 'exec ./plumbix' "$SOURCE/scripts/play.sh" | cut -d: -f1)
[ -n "$build_line" ] && [ -n "$check_line" ] && [ -n "$start_line" ] &&
  [ "$build_line" -lt "$check_line" ] && [ "$check_line" -lt "$start_line" ] ||
  e2e_fail "scripts/play.sh does not check for a display between building and starting"

# --- 2. The installed tree ----------------------------------------------------
cmake --install "$BUILD" --prefix "$PREFIX" >"$OUT/install.log" 2>&1 || e2e_fail "cmake --install: $(tail "$OUT/install.log")"
for f in bin/plumbix bin/plumbix-level lib/plumbix/plumbix; do
  [ -x "$PREFIX/$f" ] || e2e_fail "$f is not installed as a program"
done
for f in share/man/man6/plumbix.6.gz share/man/man6/plumbix-level.6.gz share/icons/hicolor/scalable/apps/plumbix.svg; do
  [ -s "$PREFIX/$f" ] || e2e_fail "$f is not installed"
done
ls "$PREFIX"/share/metainfo/*.metainfo.xml >/dev/null 2>&1 || e2e_fail "no AppStream file installed"
for size in 16 22 24 32 48 64 128 256; do
  icon=$PREFIX/share/icons/hicolor/${size}x$size/apps/plumbix.png
  [ "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG ${size}x$size" ] || e2e_fail "icon: $(identify "$icon" 2>&1)"
done
for f in font.ttf icon.png graphics/back.png graphics/tubes.png sound/select.wav music/title.ogg levels; do
  [ -e "$PREFIX/share/plumbix/$f" ] || e2e_fail "share/plumbix/$f is not installed"
done
desktop=$PREFIX/share/applications/plumbix.desktop
grep -qx 'Categories=Game;LogicGame;' "$desktop" || e2e_fail "menu entry: $(cat "$desktop")"
grep -qx 'Exec=plumbix' "$desktop" && grep -qx 'Icon=plumbix' "$desktop" || e2e_fail "menu entry: $(cat "$desktop")"

status=0
no_display HOME="$TMP/nohome" "$PREFIX/bin/plumbix" >"$TMP/out" 2>"$TMP/err" || status=$?
check_no_display_message "the launcher" "$status" "$TMP/out" "$TMP/err"
[ ! -e "$TMP/nohome" ] || e2e_fail "the launcher prepared a folder without a display"

# --- 3. The launcher's folder, with a stand-in for the game -------------------
# A moved copy of the installation whose game only reports where it was
# started and with which window options.
MOVED=$TMP/moved
cp -a "$PREFIX" "$MOVED"
cat >"$MOVED/lib/plumbix/plumbix" <<'EOF'
#!/bin/sh
{ pwd; env | grep '^SDL12COMPAT_' | LC_ALL=C sort; } >"$REPORT"
EOF
shipped=$MOVED/share/plumbix
mkdir -p "$shipped/skins/ocean" "$shipped/levels/rotating/custom"
for type in rotating sliding slidingrotating; do
  for set in tutorial easy medium hard; do
    mkdir -p "$shipped/levels/$type/$set"
  done
done
echo "R=0" >"$shipped/skins/ocean/color.txt"
level_file >"$shipped/levels/rotating/custom/level1.lev"

run_stub() {  # HOME [VAR=VALUE...]
  local home=$1
  shift
  env -u XDG_DATA_HOME -u SDL12COMPAT_WINDOW_SCALING -u SDL12COMPAT_SCALE_METHOD \
    -u SDL12COMPAT_SYNC_TO_VBLANK -u SDL12COMPAT_USE_GAME_CONTROLLERS \
    HOME="$home" DISPLAY=:7 REPORT="$TMP/report" "$@" "$MOVED/bin/plumbix" ||
    e2e_fail "the launcher failed"
}
H=$TMP/stubhome
P=$H/.local/share/plumbix
run_stub "$H"
[ "$(head -n 1 "$TMP/report")" = "$P" ] || e2e_fail "the game did not start in $P: $(cat "$TMP/report")"
expected_env="SDL12COMPAT_SCALE_METHOD=nearest
SDL12COMPAT_SYNC_TO_VBLANK=1
SDL12COMPAT_USE_GAME_CONTROLLERS=1
SDL12COMPAT_WINDOW_SCALING=3"
[ "$(tail -n +2 "$TMP/report")" = "$expected_env" ] || e2e_fail "window options: $(cat "$TMP/report")"
for name in graphics sound music font.ttf icon.png levels/rotating/tutorial levels/sliding/easy \
  levels/slidingrotating/hard skins/ocean; do
  [ "$(readlink "$P/$name")" = "$shipped/$name" ] || e2e_fail "$name is not a link to the moved installation: $(readlink "$P/$name")"
done
for dir in levels levels/rotating/custom levels/sliding/custom levels/slidingrotating/custom skins; do
  [ -d "$P/$dir" ] && [ ! -L "$P/$dir" ] || e2e_fail "$dir is not a real folder"
done
[ -f "$P/levels/rotating/custom/level1.lev" ] && [ ! -L "$P/levels/rotating/custom/level1.lev" ] ||
  e2e_fail "the shipped custom level was not copied"

# The player's own files, a change to a shipped custom level, a deleted skin.
level_file 13 >"$P/levels/rotating/custom/level1.lev"
level_file >"$P/levels/rotating/custom/level2.lev"
mkdir -p "$P/skins/mine"
echo "G=255" >"$P/skins/mine/color.txt"
rm "$P/skins/ocean"
echo "Volume=64" >"$P/settings.dat"
before=$(listing "$P")
run_stub "$H" SDL12COMPAT_WINDOW_SCALING=2
[ "$(listing "$P")" = "$before" ] || e2e_fail "a second run changed the folder: $(diff <(echo "$before") <(listing "$P"))"
grep -qx SDL12COMPAT_WINDOW_SCALING=2 "$TMP/report" || e2e_fail "a window option set by the player was replaced"

# An upgrade: new data, a new skin and a new custom level.
echo new >"$shipped/graphics/upgrade.txt"
mkdir -p "$shipped/skins/forest" "$shipped/levels/sliding/custom"
echo "R=9" >"$shipped/skins/forest/color.txt"
level_file >"$shipped/levels/sliding/custom/level1.lev"
level_file 14 >"$shipped/levels/rotating/custom/level2.lev"
run_stub "$H"
[ -f "$P/graphics/upgrade.txt" ] || e2e_fail "the new data is not seen"
[ "$(readlink "$P/skins/forest")" = "$shipped/skins/forest" ] || e2e_fail "the new skin was not added"
[ -f "$P/levels/sliding/custom/level1.lev" ] || e2e_fail "the new custom level was not added"
[ ! -e "$P/skins/ocean" ] || e2e_fail "a skin the player deleted came back"
after=$(listing "$P")
for kept in "./levels/rotating/custom/level1.lev" "./levels/rotating/custom/level2.lev" \
  "./skins/mine/color.txt" "./settings.dat"; do
  [ "$(grep "^$kept " <<<"$before")" = "$(grep "^$kept " <<<"$after")" ] || e2e_fail "the upgrade changed the player's $kept"
done

# XDG_DATA_HOME decides where the folder is; a relative one does not count.
run_stub "$TMP/xdg-home" XDG_DATA_HOME="$TMP/xdg-data"
[ "$(head -n 1 "$TMP/report")" = "$TMP/xdg-data/plumbix" ] || e2e_fail "XDG_DATA_HOME was not used: $(head -n 1 "$TMP/report")"
(cd "$TMP" && run_stub "$TMP/xdg-home" XDG_DATA_HOME=relative)
[ "$(head -n 1 "$TMP/report")" = "$TMP/xdg-home/.local/share/plumbix" ] || e2e_fail "a relative XDG_DATA_HOME was used"

# --- 4. The real game through the launcher, in an X window --------------------
e2e_start_x
HOME_DIR=$TMP/home
PLAYER=$HOME_DIR/.local/share/plumbix

start_launcher() {
  env -u XDG_DATA_HOME -u SDL_VIDEODRIVER -u SDL12COMPAT_WINDOW_SCALING HOME="$HOME_DIR" SDL_AUDIODRIVER=dummy \
    "$PREFIX/bin/plumbix" >"$OUT/stdout-$1.txt" 2>"$OUT/stderr-$1.txt" &
  GAME_PID=$!
}

# Escape skips the intro, steps back through the menus and quits from the title.
quit_with_escape() {
  for _ in $(seq 1 60); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    xdotool key Escape 2>/dev/null || true
    sleep 0.25
  done
  kill -0 "$GAME_PID" 2>/dev/null && e2e_fail "Escape did not end the game"
  local status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  [ "$status" = 0 ] || e2e_fail "the game ended with status $status: $(cat "$OUT"/stdout-*.txt)"
}

start_launcher first
win=$(e2e_wait_window)
[ "$(readlink "/proc/$GAME_PID/exe")" = "$PREFIX/lib/plumbix/plumbix" ] || e2e_fail "the launcher did not become the game"
# The launcher's window options reach the game: three times the handheld's screen.
geometry=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "960x720" ] || e2e_fail "window size $geometry"
sleep 0.5
e2e_shot install-first-run
quit_with_escape
[ -s "$PLAYER/settings.dat" ] || e2e_fail "no settings.dat in the player's folder: $(ls -la "$PLAYER")"

# A custom level of the player's own; the game runs in the player's folder.
level_file >"$PLAYER/levels/rotating/custom/level1.lev"
ls "$PLAYER/levels/rotating/custom/level1.lev" >/dev/null || e2e_fail "the custom level is not there"
first=$(listing "$PLAYER")
start_launcher second
win=$(e2e_wait_window)
[ "$(readlink "/proc/$GAME_PID/cwd")" = "$PLAYER" ] || e2e_fail "the game runs in $(readlink "/proc/$GAME_PID/cwd")"
ls "/proc/$GAME_PID/cwd/levels/rotating/custom/level1.lev" >/dev/null || e2e_fail "the game does not see the custom level"
quit_with_escape
second=$(listing "$PLAYER")
[ "$first" = "$second" ] || e2e_fail "a second run changed the player's folder: $(diff <(echo "$first") <(echo "$second"))"
echo "$second" >"$OUT/player-folder.txt"

echo "install: installed tree, launcher folder (moved, twice, upgrade), real game in the player's folder, no-display message"
