#!/usr/bin/env bash
# Checks how the port's launcher sizes the picture on the usual handheld
# panels, each told the ways a device tells it (KMS connector, frame buffer
# mode, stacked frame buffers, PortMaster's device info, the override):
#   bash tests/handheld/launcher_screens.sh dist/handheld/Plumbix.sh
# Runs the launcher's own functions under sh; the game is not started.
set -euo pipefail
launcher=${1:?usage: launcher_screens.sh LAUNCHER}
launcher=$(cd "$(dirname "$launcher")" && pwd)/$(basename "$launcher")

failures=0
fail() {
  echo "launcher_screens: FAILED: $*" >&2
  failures=$((failures + 1))
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What the launcher answers, asked through sh the way a device runs it.
ask() { # ENV... -- prints "SIZE|SCALING PICTURE"
  env -i PATH="$PATH" PLUMBIX_LAUNCHER_FUNCTIONS_ONLY=1 "$@" sh -c \
    '. "$0"; size=$(plumbix_screen_size); echo "$size|$(plumbix_fit "${size%x*}" "${size#*x}")"' "$launcher"
}

# panel, whole scale for a window, the picture fullscreen (4:3 as large as fits)
while read -r panel scaling picture; do
  width=${panel%x*}
  height=${panel#*x}
  expected="$panel|$scaling $picture"

  sys=$work/$panel-drm
  mkdir -p "$sys/class/drm/card0-DPI-1" "$sys/class/drm/card0-DSI-1"
  # A connector with nothing on it comes first and is passed over.
  echo disconnected >"$sys/class/drm/card0-DPI-1/status"
  echo 1920x1080 >"$sys/class/drm/card0-DPI-1/modes"
  echo connected >"$sys/class/drm/card0-DSI-1/status"
  printf '%s\n%s\n' "$panel" 320x240 >"$sys/class/drm/card0-DSI-1/modes"
  got=$(ask PLUMBIX_SYSFS="$sys")
  [ "$got" = "$expected" ] || fail "$panel told by its KMS connector: got '$got', expected '$expected'"

  sys=$work/$panel-fbmode
  mkdir -p "$sys/class/graphics/fb0"
  echo "U:${panel}p-60" >"$sys/class/graphics/fb0/modes"
  echo "$width,$((height * 2))" >"$sys/class/graphics/fb0/virtual_size"
  got=$(ask PLUMBIX_SYSFS="$sys")
  [ "$got" = "$expected" ] || fail "$panel told by the frame buffer's mode: got '$got', expected '$expected'"

  for buffers in 1 2; do
    sys=$work/$panel-fb$buffers
    mkdir -p "$sys/class/graphics/fb0"
    echo "$width,$((height * buffers))" >"$sys/class/graphics/fb0/virtual_size"
    got=$(ask PLUMBIX_SYSFS="$sys")
    [ "$got" = "$expected" ] ||
      fail "$panel told by a frame buffer of $buffers screen(s): got '$got', expected '$expected'"
  done

  got=$(ask PLUMBIX_SYSFS="$work/nothing" DISPLAY_WIDTH="$width" DISPLAY_HEIGHT="$height")
  [ "$got" = "$expected" ] || fail "$panel told by PortMaster: got '$got', expected '$expected'"
  # The override beats what the device says.
  got=$(ask PLUMBIX_SYSFS="$work/$panel-drm" DISPLAY_WIDTH=1 DISPLAY_HEIGHT=1 PLUMBIX_SCREEN="$panel")
  [ "$got" = "$expected" ] || fail "$panel given by PLUMBIX_SCREEN: got '$got', expected '$expected'"
done <<'PANELS'
640x480 2 640x480
720x720 2 720x540
1280x720 3 960x720
854x480 2 640x480
480x320 1 426x320
PANELS

# A device that tells nothing: no size; the launcher then takes 640x480.
got=$(env -i PATH="$PATH" PLUMBIX_LAUNCHER_FUNCTIONS_ONLY=1 PLUMBIX_SYSFS="$work/nothing" \
  sh -c '. "$0"; plumbix_screen_size' "$launcher")
[ -z "$got" ] || fail "a device that tells nothing: got '$got' instead of no size"

# Which build the launcher starts: PortMaster's word first, then the
# kernel's machine, and on a 64-bit kernel the system's own loader (a 32-bit
# system on it runs the armhf build; one whose /lib holds neither loader,
# which then lives elsewhere (/lib64, /usr/lib), is taken as 64-bit).
mkdir -p "$work/root64/lib" "$work/root32/lib" "$work/rootboth/lib" "$work/rootnone/lib"
touch "$work/root64/lib/ld-linux-aarch64.so.1" "$work/root32/lib/ld-linux-armhf.so.3" \
  "$work/rootboth/lib/ld-linux-aarch64.so.1" "$work/rootboth/lib/ld-linux-armhf.so.3"
while read -r device machine root expected; do
  got=$(env -i PATH="$PATH" PLUMBIX_LAUNCHER_FUNCTIONS_ONLY=1 DEVICE_ARCH="${device#-}" PLUMBIX_MACHINE="$machine" \
    PLUMBIX_ROOT="$work/$root" sh -c '. "$0"; plumbix_arch' "$launcher")
  [ "$got" = "$expected" ] ||
    fail "DEVICE_ARCH '${device#-}', machine $machine, system $root: got '$got', expected '$expected'"
done <<'ARCHES'
- aarch64 root64 aarch64
- aarch64 rootboth aarch64
- aarch64 rootnone aarch64
- aarch64 root32 armhf
- armv7l root32 armhf
- armv8l root32 armhf
armhf aarch64 root64 armhf
aarch64 armv7l root32 aarch64
- x86_64 root64 x86_64
ARCHES

# The device's language: the override, Batocera's and Knulli's batocera.conf,
# then EmulationStation's settings; nothing where the firmware sets none, and
# nothing that is not a plain language name.
lang_root() { # NAME BATOCERA_LINE ES_VALUE: a stand-in root and home
  local root=$work/lang-$1
  mkdir -p "$root/userdata/system" "$root/home/.emulationstation"
  [ -z "$2" ] || printf '# the system\n%s\naudio.volume=80\n' "$2" >"$root/userdata/system/batocera.conf"
  [ -z "$3" ] || printf '<?xml version="1.0"?>\n<config>\n<string name="Language" value="%s" />\n</config>\n' "$3" \
    >"$root/home/.emulationstation/es_settings.cfg"
}
while read -r name override batocera es expected; do
  [ "$override" = - ] && override=
  [ "$batocera" = - ] && batocera=
  [ "$es" = - ] && es=
  [ "$expected" = - ] && expected=
  lang_root "$name" "$batocera" "$es"
  got=$(env -i PATH="$PATH" PLUMBIX_LAUNCHER_FUNCTIONS_ONLY=1 PLUMBIX_ROOT="$work/lang-$name" \
    HOME="$work/lang-$name/home" ${override:+PLUMBIX_LANGUAGE="$override"} sh -c '. "$0"; plumbix_language' "$launcher")
  [ "$got" = "$expected" ] || fail "language ($name): got '$got', expected '$expected'"
done <<'LANGUAGES'
batocera - system.language=fr_FR - fr_FR
es - - de_DE.UTF-8 de_DE
both - system.language=pt_BR ru_RU pt_BR
override es - ru_RU es
none - - - -
unsafe - system.language=../../x - -
LANGUAGES

if [ "$failures" -gt 0 ]; then
  echo "launcher_screens: $failures check(s) failed" >&2
  exit 1
fi
echo "launcher_screens: the picture fits 640x480, 720x720, 1280x720, 854x480 and 480x320; the build fits the system; the device's language is read"
