#!/usr/bin/env bash
# Checks the handheld port the way its owner uses it, on a stand-in for the
# handheld's own system:
#   bash tests/handheld/port.sh PORT_ZIP arm64|armhf QEMU RUN_DIR DEVICE_ROOT
# Unzips it, checks what it holds for ARCH (the build's run directory RUN_DIR
# byte for byte, the game, the libraries and their licences, the newest C
# library version any file of the zip asks for, at most 2.30; the README),
# puts it into
# DEVICE_ROOT (scripts/device-root.sh: the C library, libgcc, zlib, SDL2 and
# what SDL2 needs, nothing else) and starts it there through Plumbix.sh, the
# game under QEMU run inside that root (unshare --root), so that a library
# the port lacks cannot come from this machine: once by itself from another
# folder through a link, once as PortMaster starts it. Each run must print
# the game's six start-up lines, show the title, end through the game's own
# shutdown on SIGTERM with status 0 and leave settings.dat in the port's
# folder.
set -euo pipefail

usage="usage: port.sh PORT_ZIP ARCH QEMU RUN_DIR DEVICE_ROOT"
zip=${1:?$usage}
arch=${2:?$usage}
qemu=${3:?$usage}
run_dir=${4:?$usage}
root=${5:?$usage}
case "$arch" in
arm64) machine=AArch64 name=aarch64 uname=aarch64 triple=aarch64-linux-gnu ;;
armhf) machine=ARM name=armhf uname=armv7l triple=arm-linux-gnueabihf ;;
*) echo "port: unknown architecture $arch" >&2; exit 2 ;;
esac
root=$(cd "$root" && pwd)
libs=libs.$name
readelf=llvm-readelf
# The oldest C library the port is for: ArkOS's, the oldest of the
# firmwares in use.
FLOOR=2.30

failures=0
fail() {
  echo "port: FAILED: $*" >&2
  failures=$((failures + 1))
}

# (Read whole: grep -q would end the pipe early, which pipefail counts as failing.)
machine_of() { "$readelf" -h "$1" | sed -n 's/^ *Machine: *//p'; }

work=$(mktemp -d)
ports=$root/roms/ports
cleanup() {
  rm -rf "$work" "$root/roms" "$root/sys" "$root/tmp/plumbix-test"
}
trap cleanup EXIT

# --- what it holds ---
unzip -q "$zip" -d "$work/port"
top=$(cd "$work/port" && ls -A | tr '\n' ' ')
[ "$top" = "Plumbix.sh plumbix " ] || fail "the zip holds '$top' instead of Plumbix.sh and plumbix/"
dir=$work/port/plumbix
[ -d "$dir" ] || exit 1
[ -x "$work/port/Plumbix.sh" ] || fail "Plumbix.sh is missing or not executable"
game=$dir/plumbix.$name
[ -x "$game" ] || fail "the game for $name is missing or not executable"
[ "$(machine_of "$game")" = "$machine" ] || fail "the game for $name is not built for $machine"
if "$readelf" -S "$game" | grep '\.debug_info' >/dev/null; then fail "the game still carries its debugging information"; fi
for item in graphics skins sound music levels locale; do
  diff -r "$run_dir/$item" "$dir/$item" >&2 || fail "$item differs from the build's"
done
# The port carries the font cut to the characters the game draws, as packed.
cut_font=${PLUMBIX_PORT_FONT:-$run_dir/../font-subset/font.ttf}
cmp "$cut_font" "$dir/font.ttf" >&2 || fail "font.ttf is not the build's cut font"
extra=$(cd "$dir" && ls -A | grep -vxE "plumbix\.(aarch64|armhf)|libs\.(aarch64|armhf)|README\.md|port\.json|gameinfo\.xml|screenshot\.png|licenses|font\.ttf|graphics|skins|sound|music|levels|locale" || true)
[ -z "$extra" ] || fail "plumbix/ also holds: $extra"
if [ -n "$(find "$work/port" -type l)" ]; then fail "the zip holds links, which a FAT card cannot"; fi

needed() { "$readelf" -dW "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
# The C++ runtime is in the game: the device's may be older.
if needed "$game" | grep '^libstdc++' >/dev/null; then fail "the game needs the system's C++ runtime"; fi
# The SDL 1.2 libraries the device lacks are there, nothing the device has.
for lib in libSDL-1.2.so.0 libSDL_image-1.2.so.0 libSDL_mixer-1.2.so.0 libSDL_ttf-2.0.so.0 libSDL_gfx.so.15; do
  [ -f "$dir/$libs/$lib" ] || fail "$libs/ lacks $lib"
done
for lib in libc.so.6 libm.so.6 libgcc_s.so.1 libz.so.1 libSDL2-2.0.so.0; do
  [ ! -e "$dir/$libs/$lib" ] || fail "$libs/ holds the system's own $lib"
done
# Nothing the game never loads: none of the codecs, sound servers and
# helpers Debian's builds of the SDL 1.2 family bring along. libjpeg,
# libtiff and libwebp are the PNG-only stand-ins (a few KB, needing the C
# library only).
for file in "$dir/$libs"/*; do
  lib=$(basename "$file")
  case $lib in
  *jack* | *fluidsynth* | *mikmod* | *mad* | *glib* | *readline* | libdb* | *openal* | *sndio* | *jbig* | *Lerc* | *gomp* | \
    *brotli* | *pcre* | *instpatch* | *FLAC* | *modplug* | *sndfile* | *pulse* | *asound* | *lzma* | *zstd* | *deflate*)
    fail "$libs/ holds $lib, which the game never loads" ;;
  libtiff* | libwebp* | libjpeg*)
    [ "$(stat -c %s "$file")" -lt 16384 ] && [ "$(needed "$file" | tr '\n' ' ')" = "libc.so.6 " ] ||
      fail "$libs/$lib is not the PNG-only stand-in" ;;
  esac
done
# Every library any file of the port needs is in libs/ or in the device's system.
for file in "$game" "$dir/$libs"/*; do
  [ "$(machine_of "$file")" = "$machine" ] || fail "$(basename "$file") is not built for $machine"
  for lib in $(needed "$file"); do
    [ -f "$dir/$libs/$lib" ] && continue
    found=
    for folder in lib/$triple usr/lib/$triple lib usr/lib; do
      if [ -e "$root/$folder/$lib" ] || [ -L "$root/$folder/$lib" ]; then found=1; fi
    done
    [ -n "$found" ] || fail "$(basename "$file") needs $lib, which neither the port nor the device has"
  done
done
# Licences: SDL's libraries, the image and sound libraries, the C++ runtime, the font, the game's.
for licence in libsdl1.2-compat libsdl-image1.2 libsdl-mixer1.2 libsdl-ttf2.0-0 libsdl-gfx1.2-5 \
  libpng16-16 libvorbisfile3 libfreetype6 plumbix.txt; do
  ls "$dir/licenses/$licence"* >/dev/null 2>&1 || fail "licenses/ has nothing for $licence"
done
ls "$dir"/licenses/libstdc++*.copyright >/dev/null 2>&1 || fail "licenses/ lacks the C++ runtime's"
ls "$dir"/licenses/fonts-dejavu-*.copyright >/dev/null 2>&1 || fail "licenses/ lacks the font's"
# The newest C library version any ELF file of the zip asks for (both
# architectures'): at most the floor, and named by the README.
newest=$(find "$dir" -type f -exec sh -c 'head -c 4 "$1" | grep -q ELF' _ {} \; -print |
  while read -r file; do "$readelf" -VW "$file" | sed -n '/Version needs/,$p'; done |
  grep -o 'GLIBC_[0-9][0-9.]*' | sed 's/GLIBC_//' | sort -t. -k1,1n -k2,2n -k3,3n | tail -n 1)
echo "port: the newest C library version any file of the zip needs: glibc $newest (the floor: $FLOOR)"
[ "$(printf '%s\n%s\n' "$newest" "$FLOOR" | sort -t. -k1,1n -k2,2n | tail -n 1)" = "$FLOOR" ] ||
  fail "a file of the zip needs glibc $newest, above the floor of $FLOOR"
grep -q "glibc $newest or newer" "$dir/README.md" || fail "README.md does not say glibc $newest or newer"
grep -q '^### Controls' "$dir/README.md" || fail "README.md does not tell the controls"

# --- started on the stand-in device ---
# A shell for the launcher: the host's static busybox, run natively (the
# device has its own shell; this one stands in for it, apart from the
# device's libraries). The emulator goes beside it; the game becomes a
# stand-in that notes how the launcher started it and runs the real one
# under the emulator, with the environment it was given.
busybox=${PLUMBIX_TEST_BUSYBOX:?set by scripts/cross.sh: a static busybox for this machine}
rm -rf "$root/host-shell"
mkdir -p "$root/host-shell"
cp "$busybox" "$root/host-shell/busybox"
for applet in $("$busybox" --list); do
  [ "$applet" = busybox ] || ln -sfn busybox "$root/host-shell/$applet"
done
cp "$(command -v "$qemu")" "$root/$qemu"

install_port() {
  rm -rf "$ports"
  mkdir -p "$ports"
  cp -R "$work/port/." "$ports/"
  mv "$ports/plumbix/plumbix.$name" "$ports/plumbix/plumbix.$name.real"
  cat >"$ports/plumbix/plumbix.$name" <<EOF
#!/host-shell/sh
{ pwd; echo "args=\$*"; env | grep -E '^(SDL|LD_LIBRARY_PATH)' | sort; } >/tmp/plumbix-test/started
exec /$qemu ./plumbix.$name.real "\$@"
EOF
  chmod 755 "$ports/plumbix/plumbix.$name"
  # The other architecture's game is there too and must not be the one started.
  other=$([ "$name" = aarch64 ] && echo armhf || echo aarch64)
  printf '#!/host-shell/sh\necho "the %s game was started" >&2\nexit 3\n' "$other" >"$ports/plumbix/plumbix.$other"
  # The last skin by name, so that finding it proves the game read skins/;
  # the game ignores the last line, and writes the file afresh when it ends.
  skin=$(find "$dir/skins" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort | tail -n 1)
  printf 'Volume=100\nStartScreenX=20\nStartScreenY=24\n00=1\n01=1\n02=1\n03=1\n10=1\n11=3\n12=1\n13=1\n20=1\n21=1\n22=1\n23=1\nSkin=%s\nwritten by the test\n' \
    "$skin" >"$ports/plumbix/settings.dat"
  rm -rf "$root/tmp/plumbix-test"
  mkdir -p "$root/tmp/plumbix-test/elsewhere"
  ln -s /roms/ports/Plumbix.sh "$root/tmp/plumbix-test/elsewhere/start-plumbix"
}

LINES='SDL Succesfully initialized
Succesfully Set 320x240x16
Succesfully Created Buffer
Audio Succesfully initialised!
Succesfully initialized TTF
Succesfully Loaded fonts'

# Starts the launcher inside the root as COMMAND... from DIR; once the game
# has shown its first frame (the title), asks it to end with SIGTERM, as a
# firmware does, through timeout. OUT gets stdout and stderr apart.
run() { # NAME DIR COMMAND...
  local name=$1 wd=$2
  shift 2
  # PLUMBIX_MACHINE: the machine as the device's kernel names it (the
  # launcher's shell runs here, on x86_64).
  env -i PATH=/host-shell HOME=/tmp SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PLUMBIX_MACHINE="$uname" \
    SDL_VIDEO_DUMMY_SAVE_FRAMES=1 SDL_GAMECONTROLLERCONFIG="${GIVEN_PAD:-}" \
    "$(command -v timeout)" --preserve-status -s TERM 300 \
    "$(command -v unshare)" --root="$root" --wd="$wd" "$@" >"$work/$name.out" 2>"$work/$name.err" &
  local pid=$! started
  started=$(date +%s%N)
  # The dummy driver saves every frame shown into the game's folder.
  for _ in $(seq 1 1200); do
    compgen -G "$ports/plumbix/SDL_window*.bmp" >/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if compgen -G "$ports/plumbix/SDL_window*.bmp" >/dev/null; then
    echo "port: $name: the first frame of the title after $((($(date +%s%N) - started) / 1000000)) ms under $qemu"
  else
    fail "$name: the game showed no frame"
  fi
  kill -TERM "$pid" 2>/dev/null || true
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "$name: the game ended with status $status on SIGTERM"
}

check_game() { # NAME OUTPUT_FILE
  local name=$1 output=$2
  local lines
  lines=$(grep -E '^(SDL |Succesfully|Audio )' "$output" || true)
  [ "$lines" = "$LINES" ] || { fail "$name: the start-up lines differ:"; cat "$output" >&2; }
  if grep -E "^(Failed|Couldn't)|error while loading|cannot open shared object" "$output" "$work/$name.err"; then
    fail "$name: the game could not start with the port's libraries and data"
  fi
  if grep -q "written by the test" "$ports/plumbix/settings.dat"; then fail "$name: the game did not save settings.dat"; fi
  grep -qx "Volume=100" "$ports/plumbix/settings.dat" && grep -qx "11=3" "$ports/plumbix/settings.dat" ||
    fail "$name: the game did not keep its settings and progress in its own folder"
  grep -qx "Skin=$skin" "$ports/plumbix/settings.dat" || fail "$name: the game did not find the skin '$skin'"
  if [ -n "$(find "$root/tmp/plumbix-test/elsewhere" "$ports" -maxdepth 1 -name settings.dat)" ]; then
    fail "$name: the game saved outside its folder"
  fi
  grep -qx "Fullscreen=1" "$ports/plumbix/desktop.dat" || fail "$name: the launcher did not ask for fullscreen"
}

started_has() { # NAME LINE
  grep -qxF -- "$2" "$root/tmp/plumbix-test/started" || {
    fail "$1: the game was not started with '$2':"
    cat "$root/tmp/plumbix-test/started" >&2 || true
  }
}

# By itself, from another folder, through a link: a 640x480 frame buffer.
install_port
mkdir -p "$root/sys/class/graphics/fb0"
echo "640,960" >"$root/sys/class/graphics/fb0/virtual_size"
GIVEN_PAD="03000000aaaa0000bbbb000000000000,Test pad,a:b1,b:b0,x:b3,y:b2,back:b8,start:b9,leftshoulder:b4,rightshoulder:b5,dpup:h0.1,dpdown:h0.4,dpleft:h0.8,dpright:h0.2,platform:Linux," \
  run alone /tmp/plumbix-test/elsewhere /host-shell/sh ./start-plumbix
cat "$work/alone.out"
check_game alone "$work/alone.out"
for line in /roms/ports/plumbix "args=--buttons" "LD_LIBRARY_PATH=/roms/ports/plumbix/$libs" \
  SDL12COMPAT_SCALE_METHOD=nearest SDL12COMPAT_USE_GAME_CONTROLLERS=1 SDL12COMPAT_WINDOW_SCALING=2 SDL_JOYSTICK_DISABLE_UDEV=1 \
  "SDL_GAMECONTROLLERCONFIG=03000000aaaa0000bbbb000000000000,Test pad,a:b1,b:b0,x:b3,y:b2,back:b8,start:b9,leftshoulder:b4,rightshoulder:b5,dpup:h0.1,dpdown:h0.4,dpleft:h0.8,dpright:h0.2,platform:Linux,"; do
  started_has alone "$line"
done
grep -q "^Plumbix: $name, screen 640x480, picture 640x480" "$work/alone.out" ||
  fail "alone: the launcher did not find the $name game and the 640x480 screen"
[ -s "$work/alone.err" ] && { fail "alone: the game wrote to stderr:"; cat "$work/alone.err" >&2; }
frame=$(compgen -G "$ports/plumbix/SDL_window*.bmp" | sort | tail -n 1)
# The title as the stand-in device showed it, kept beside the zip for a look.
[ -n "$frame" ] && cp "$frame" "$(dirname "$zip")/port-title.bmp"
rm -rf "$root/sys"

# From PortMaster's list: its control.txt (bash in real life, plain sh here),
# its pad layout, its gptokeyb watching for the quit combination, its
# device information (a 1280x720 screen) and its clean-up.
install_port
pm=$ports/PortMaster
mkdir -p "$pm"
cat >"$pm/control.txt" <<'EOF'
directory=roms
ESUDO=
CFW_NAME=Stand-in
DEVICE_ARCH=@ARCH@
DISPLAY_WIDTH=1280
DISPLAY_HEIGHT=720
GPTOKEYB="/roms/ports/PortMaster/gptokeyb"
get_controls() {
  sdl_controllerconfig="19000000010000000100000000010000,Stand-in pad,a:b0,b:b1,x:b2,y:b3,back:b8,start:b9,platform:Linux,"
}
pm_finish() { echo finished >/tmp/plumbix-test/pm_finish; }
EOF
sed -i "s/@ARCH@/$name/" "$pm/control.txt"
printf '#!/host-shell/sh\necho "$*" >/tmp/plumbix-test/gptokeyb\n' >"$pm/gptokeyb"
chmod 755 "$pm/gptokeyb"
GIVEN_PAD= run portmaster / /host-shell/sh /roms/ports/Plumbix.sh
check_game portmaster "$ports/plumbix/log.txt"
[ -s "$work/portmaster.out" ] && { fail "portmaster: output outside log.txt:"; cat "$work/portmaster.out" >&2; }
grep -q "^Plumbix: $name, screen 1280x720, picture 960x720" "$ports/plumbix/log.txt" ||
  fail "portmaster: the launcher did not take PortMaster's 1280x720 screen"
for line in /roms/ports/plumbix "args=--buttons" SDL12COMPAT_WINDOW_SCALING=3 "LD_LIBRARY_PATH=/roms/ports/plumbix/$libs" \
  "SDL_GAMECONTROLLERCONFIG=19000000010000000100000000010000,Stand-in pad,a:b0,b:b1,x:b2,y:b3,back:b8,start:b9,platform:Linux,"; do
  started_has portmaster "$line"
done
[ "$(cat "$root/tmp/plumbix-test/gptokeyb" 2>/dev/null)" = "plumbix.$name" ] ||
  fail "portmaster: gptokeyb was not set to watch plumbix.$name"
[ -f "$root/tmp/plumbix-test/pm_finish" ] || fail "portmaster: PortMaster's clean-up did not run"

# A device whose menus are set to French (Batocera's and Knulli's
# batocera.conf): the launcher passes the language on, and the game takes the
# French catalogue the zip carries.
install_port
mkdir -p "$root/userdata/system"
printf 'system.language=fr_FR\n' >"$root/userdata/system/batocera.conf"
run french / /host-shell/sh /roms/ports/Plumbix.sh
check_game french "$work/french.out"
grep -qx "Plumbix: the device's language is fr_FR" "$work/french.out" ||
  fail "french: the launcher did not read the device's language"
grep -qx "Speaking fr: ./locale/fr/LC_MESSAGES/plumbix.mo" "$work/french.out" ||
  fail "french: the game did not take the zip's French catalogue"
started_has french "args=--buttons --language fr_FR"
rm -rf "$root/userdata"

if [ "$failures" -gt 0 ]; then
  echo "port: $failures check(s) failed for $zip" >&2
  exit 1
fi
echo "port: $zip holds the $name game, its data and libraries, and starts on a system with only the C library, libgcc, zlib and SDL2"
