#!/usr/bin/env bash
# Makes the system root the handheld port is built against, for one
# architecture:  bash scripts/port-sysroot.sh arm64|armhf FOLDER
# FOLDER/sysroot/ gets Debian 11's (bullseye's) C library, C++ runtime and
# the libraries the SDL 1.2 family uses, so that nothing built against it
# asks for a C library newer than the older handhelds' (glibc 2.30 and up);
# and beside them the SDL 1.2 family's headers and the libraries of it that
# are taken as Debian builds them (sdl12-compat from Debian 12: bullseye has
# none). The packages stay in FOLDER/debs/; the root is made again only when
# their list changes.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
arch=${1:?usage: port-sysroot.sh arm64|armhf FOLDER}
folder=${2:?usage: port-sysroot.sh arm64|armhf FOLDER}
case "$arch" in
arm64) triple=aarch64-linux-gnu ;;
armhf) triple=arm-linux-gnueabihf ;;
*) echo "port-sysroot: unknown architecture $arch" >&2; exit 2 ;;
esac
# shellcheck source=scripts/port-apt.sh
source scripts/port-apt.sh
export PORT_APT_ARCH=$arch

# From bullseye: the C library and the compiler's runtime to link against,
# zlib, PNG, Ogg Vorbis (SDL_mixer is built here against them), SDL_image,
# SDL_ttf and SDL_gfx as Debian 11 built them, with what SDL_image was
# linked with.
BULLSEYE=(
  libc6 libc6-dev linux-libc-dev libcrypt1 libcrypt-dev gcc-10-base libgcc-s1 libgcc-10-dev libstdc++6 libstdc++-10-dev
  zlib1g zlib1g-dev libpng16-16 libpng-dev libogg0 libogg-dev libvorbis0a libvorbisfile3 libvorbisenc2 libvorbis-dev
  libsdl-image1.2 libsdl-image1.2-dev libsdl-ttf2.0-0 libsdl-ttf2.0-dev libsdl-gfx1.2-5 libsdl-gfx1.2-dev
  libjpeg62-turbo libtiff5 libwebp6 libjbig0 liblzma5 libzstd1 libdeflate0
)
# From bookworm: sdl12-compat, the SDL 1.2 layer over the device's SDL2.
BOOKWORM=(libsdl1.2-compat libsdl1.2-compat-dev libsdl1.2-compat-shim)

debs=$folder/debs
root=$folder/sysroot
mkdir -p "$debs"
debs=$(cd "$debs" && pwd)
fetch() { # SUITE PACKAGE...: downloads what is missing, prints the files' names
  local suite=$1
  shift
  port_apt_init "$ROOT/build-port/apt-$suite" "$suite"
  # From an empty folder: apt names no file it finds already downloaded.
  local names
  names=$(cd "$(mktemp -d)" && port_apt download --print-uris -qq "$@" && rmdir "$PWD")
  names=$(printf '%s\n' "$names" | awk '{ print $2 }')
  local file missing=
  for file in $names; do [ -f "$debs/$file" ] || missing=1; done
  if [ -n "$missing" ]; then (cd "$debs" && port_apt download -qq "$@"); fi
  printf '%s\n' "$names"
}
wanted=$( { fetch bullseye "${BULLSEYE[@]}"; fetch bookworm "${BOOKWORM[@]}"; } | sort)
if [ -d "$root" ] && [ "$(cat "$root.stamp" 2>/dev/null)" = "$wanted" ]; then
  exit 0
fi
echo "port-sysroot: unpacking $(printf '%s\n' "$wanted" | wc -l) packages into $root"
rm -rf "$root" "$root.stamp"
mkdir -p "$root"
for file in $wanted; do
  dpkg-deb -x "$debs/$file" "$root"
done
# Links that point at / would leave the root (libc.so's libraries, the
# -dev packages' links): without them the linker takes the static archives
# and fails. Each becomes relative, inside the root.
find "$root" -type l -lname '/*' | while read -r link; do
  target=$(readlink "$link")
  ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$root$target")" "$link"
done
# libc.so and libpthread.so are linker scripts naming absolute paths; the
# linker finds those inside the root by itself (--sysroot).
printf '%s\n' "$wanted" >"$root.stamp"
