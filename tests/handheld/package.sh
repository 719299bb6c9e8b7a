#!/usr/bin/env bash
# Checks a handheld package the way its owner uses it:
#   bash tests/handheld/package.sh plumbix-<arch>.tar.gz arm64|armhf QEMU RUN_DIR
# unpacks it, checks that it holds the build's run directory RUN_DIR (the
# game's data, byte for byte), starts it through its own plumbix.sh, from
# another folder and through a link (the game under QEMU, its drivers the
# dummy ones), asks it to end the way the system does (SIGTERM) and checks
# that it started with all its data, ran in its own folder with the settings
# for a 640x480 screen and pads, found its skins, and saved settings.dat there.
set -euo pipefail

usage="usage: package.sh TARBALL ARCH QEMU RUN_DIR"
tarball=${1:?$usage}
arch=${2:?$usage}
qemu=${3:?$usage}
run_dir=${4:?$usage}
case "$arch" in
arm64) machine=AArch64 triple=aarch64-linux-gnu ;;
armhf) machine=ARM triple=arm-linux-gnueabihf ;;
*) echo "package: unknown architecture $arch" >&2; exit 2 ;;
esac

failures=0
fail() {
  echo "package: FAILED: $*" >&2
  failures=$((failures + 1))
}

work=$(mktemp -d)
game_pid=
cleanup() {
  if [ -n "$game_pid" ]; then kill -KILL "$game_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

tar -C "$work" -xzf "$tarball"
top=$(ls -A "$work")
[ "$top" = "plumbix-$arch" ] || fail "the package holds '$top' instead of one folder plumbix-$arch"
dir=$work/plumbix-$arch
[ -d "$dir" ] || exit 1

# --- what it holds ---
[ -x "$dir/plumbix.sh" ] || fail "plumbix.sh is missing or not executable"
[ -x "$dir/plumbix" ] || fail "the game is missing or not executable"
"$triple-readelf" -h "$dir/plumbix" | grep -q "Machine: *$machine" || fail "the game is not built for $machine"
if "$triple-readelf" -S "$dir/plumbix" | grep -q '\.debug_info'; then fail "the game still carries its debugging information"; fi
[ -s "$dir/README.txt" ] || fail "README.txt is missing"
for item in font.ttf graphics skins sound music levels; do
  diff -r "$run_dir/$item" "$dir/$item" >&2 || fail "$item differs from the build's"
done
extra=$(cd "$dir" && ls -A | grep -vxE 'plumbix|plumbix\.sh|README\.txt|font\.ttf|graphics|skins|sound|music|levels' || true)
[ -z "$extra" ] || fail "the package also holds: $extra"
count() { find "$dir/$1" -type f -name "$2" 2>/dev/null | wc -l; }
[ "$(count graphics '*.png')" -gt 0 ] || fail "no pictures in graphics/"
[ "$(count sound '*.wav')" -eq 6 ] || fail "sound/ does not hold the 6 sounds"
[ "$(count music '*.ogg')" -eq 2 ] || fail "music/ does not hold the 2 tunes"
skins=$(find "$dir/skins" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
[ -n "$skins" ] || fail "no skins in skins/"
for type in rotating sliding slidingrotating; do
  for set in tutorial easy medium hard custom; do
    [ "$(count "levels/$type/$set" '*.lev')" -gt 0 ] || fail "no levels in levels/$type/$set"
  done
done

# --- started as its owner starts it ---
# The game becomes a small stand-in that notes where and how plumbix.sh
# started it and then runs the real one under QEMU.
mv "$dir/plumbix" "$dir/plumbix.$arch"
cat >"$dir/plumbix" <<EOF
#!/bin/sh
{ pwd; echo "args=\$*"; env | grep '^SDL12COMPAT_' | sort; } >"$work/started"
exec $qemu ./plumbix.$arch "\$@"
EOF
chmod +x "$dir/plumbix"

# The last skin by name, so that finding it proves the game read skins/; the
# game ignores the last line, and writes the file afresh when it ends.
skin=$(printf '%s\n' "$skins" | tail -n 1)
printf 'Volume=100\nStartScreenX=20\nStartScreenY=24\n00=1\n01=1\n02=1\n03=1\n10=1\n11=3\n12=1\n13=1\n20=1\n21=1\n22=1\n23=1\nSkin=%s\nwritten by the test\n' \
  "$skin" >"$dir/settings.dat"

# Started from another folder through a link, as a menu of ports may do.
mkdir "$work/elsewhere"
ln -s "$dir/plumbix.sh" "$work/elsewhere/start-plumbix"
(
  cd "$work/elsewhere"
  unset SDL12COMPAT_WINDOW_SCALING SDL12COMPAT_SCALE_METHOD SDL12COMPAT_SYNC_TO_VBLANK \
    SDL12COMPAT_USE_GAME_CONTROLLERS
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec sh ./start-plumbix >"$work/out" 2>"$work/err"
) &
game_pid=$!

# Once SDL is up (the game says so before loading its fonts) SIGTERM reaches
# the game as a request to end; under a busy QEMU that may take a while.
for _ in $(seq 1 600); do
  grep -q "Succesfully Loaded fonts" "$work/out" 2>/dev/null && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.2
done
kill -TERM "$game_pid" 2>/dev/null || true
status=0
for _ in $(seq 1 600); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$game_pid" 2>/dev/null; then
  fail "the game did not end within two minutes of SIGTERM"
else
  wait "$game_pid" || status=$?
fi
game_pid=

[ "$status" -eq 0 ] || fail "the game ended with status $status"
grep -q "Succesfully Loaded fonts" "$work/out" || fail "the game did not get as far as its fonts"
if grep -E "^(Failed to (load picture|Load fonts|Set Videomode)|Couldn't)" "$work/out"; then
  fail "the game could not start with the packed data"
fi
if [ -s "$work/err" ]; then
  fail "the game wrote to stderr:"
  cat "$work/err" >&2
fi

expected_start="$dir
args=
SDL12COMPAT_SCALE_METHOD=nearest
SDL12COMPAT_SYNC_TO_VBLANK=1
SDL12COMPAT_USE_GAME_CONTROLLERS=1
SDL12COMPAT_WINDOW_SCALING=2"
if [ "$(cat "$work/started" 2>/dev/null)" != "$expected_start" ]; then
  fail "plumbix.sh started the game otherwise than expected:"
  cat "$work/started" >&2 || true
fi

if grep -q "written by the test" "$dir/settings.dat"; then fail "the game did not save settings.dat"; fi
grep -qx "Volume=100" "$dir/settings.dat" && grep -qx "11=3" "$dir/settings.dat" ||
  fail "the game did not keep its settings and progress in its own folder"
grep -qx "Skin=$skin" "$dir/settings.dat" || fail "the game did not find the skin '$skin' in skins/"
if [ -e "$work/elsewhere/settings.dat" ]; then fail "the game saved into the folder it was started from"; fi

if [ "$failures" -gt 0 ]; then
  echo "package: $failures check(s) failed for $tarball" >&2
  exit 1
fi
echo "package: $tarball unpacks, holds the game and its data, and starts"
