#!/usr/bin/env bash
# Builds the libraries of the handheld port that Debian's own builds would
# not serve, for one architecture, into the system root of
# scripts/port-sysroot.sh:  bash scripts/port-libs.sh arm64|armhf FOLDER
#  - SDL_mixer 1.2 from Debian 12's source package, with the two kinds of
#    sound the game plays only (WAV effects, Ogg Vorbis music): Debian's
#    build links FLAC, MikMod, ModPlug, libmad and FluidSynth (with JACK,
#    glib, readline...) that the game never loads;
#  - FreeType (for SDL_ttf) from Debian 12's source package without brotli,
#    bzip2, PNG or HarfBuzz: TrueType outlines only;
#  - sdl12-compat as Debian 12 built it, its C library floor lowered: it
#    asks glibc 2.34 for dlopen, dlsym and dlclose only, which older
#    systems have in libdl.so.2 under the architecture's first version.
# Sources are fetched once into build-port/src/ (apt-get source); each build
# lives in FOLDER/build-<library>/ and is made again only when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
arch=${1:?usage: port-libs.sh arm64|armhf FOLDER}
folder=$(cd "${2:?usage: port-libs.sh arm64|armhf FOLDER}" && pwd)
case "$arch" in
arm64) triple=aarch64-linux-gnu archflags="" base=2.17 ;;
armhf) triple=arm-linux-gnueabihf archflags="-march=armv7-a -mfpu=vfpv3-d16 -mfloat-abi=hard -mthumb" base=2.4 ;;
*) echo "port-libs: unknown architecture $arch" >&2; exit 2 ;;
esac
root=$folder/sysroot
lib=$root/usr/lib/$triple
# shellcheck source=scripts/port-apt.sh
source scripts/port-apt.sh

# --- the sources, once ---
src=$ROOT/build-port/src
mkdir -p "$src"
source_of() { # PACKAGE FOLDER: unpacked with Debian's patches applied
  if [ ! -d "$src/$2" ]; then
    port_apt_init "$ROOT/build-port/apt-bookworm" bookworm
    (cd "$src" && port_apt source -qq --download-only "$1" &&
      dpkg-source -x --no-check "$(ls -t "$1"_*.dsc | head -n 1)" "$2.new" >/dev/null && mv "$2.new" "$2")
  fi
}
source_of sdl-mixer1.2 sdl-mixer
source_of freetype freetype
# SDL_mixer's config.sub predates aarch64: Debian's build takes autotools-dev's.
cp /usr/share/misc/config.sub /usr/share/misc/config.guess "$src/sdl-mixer/build-scripts/"

# Every path of this machine out of what is compiled, the same bytes from
# any build folder.
flags="-O2 -g0 $archflags -ffile-prefix-map=$src=. -ffile-prefix-map=$folder=."
# lld in the compiler's own words: libtool drops linker flags it does not know.
CC="clang --target=$triple --sysroot=$root --gcc-toolchain=$root/usr -fuse-ld=lld"
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 0)}

# --- FreeType: TrueType fonts, nothing else it can link ---
if [ ! -f "$folder/build-freetype/done" ]; then
  echo "port-libs: FreeType for $arch"
  rm -rf "$folder/build-freetype"
  cmake -S "$src/freetype" -B "$folder/build-freetype" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchains/bullseye-$([ "$arch" = arm64 ] && echo aarch64 || echo armhf).cmake" \
    -DCMAKE_SYSROOT="$root" -DCMAKE_C_FLAGS_RELEASE="$flags -DNDEBUG" \
    -DBUILD_SHARED_LIBS=ON -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR="lib/$triple" \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_REQUIRE_ZLIB=ON >"$folder/build-freetype.log" 2>&1 ||
    { cat "$folder/build-freetype.log" >&2; exit 1; }
  nice -n 5 cmake --build "$folder/build-freetype" -j2 >>"$folder/build-freetype.log" 2>&1 ||
    { tail -n 40 "$folder/build-freetype.log" >&2; exit 1; }
  touch "$folder/build-freetype/done"
fi
# Into the root each time: scripts/port-sysroot.sh may have made it afresh.
DESTDIR=$root cmake --install "$folder/build-freetype" >>"$folder/build-freetype.log"

# --- sdl12-compat: Debian 12's, down to the older C library ---
compat=$lib/sdl12-compat/libSDL-1.2.so.1.2.60
if ! llvm-readelf -dW "$compat" 2>/dev/null | grep -q 'Shared library: \[libdl.so.2\]'; then
  echo "port-libs: sdl12-compat for $arch, glibc $base's dlopen"
  python3 scripts/port_elf.py lower "$compat" GLIBC_2.34 "GLIBC_$base"
  patchelf --add-needed libdl.so.2 "$compat"
fi

# --- SDL_mixer: WAV and Ogg Vorbis only ---
if [ ! -f "$folder/build-sdl-mixer/done" ]; then
  echo "port-libs: SDL_mixer for $arch"
  rm -rf "$folder/build-sdl-mixer"
  mkdir -p "$folder/build-sdl-mixer"
  # sdl12-compat's own sdl-config names this machine's /usr; this one the root's.
  cat >"$folder/build-sdl-mixer/sdl-config" <<SDLCONFIG
#!/bin/sh
case "\$1" in
--version) echo 1.2.60 ;;
--cflags) echo "-I$root/usr/include/SDL -D_GNU_SOURCE=1 -D_REENTRANT" ;;
--libs) echo "-L$lib -lSDL" ;;
esac
SDLCONFIG
  chmod 755 "$folder/build-sdl-mixer/sdl-config"
  (
    cd "$folder/build-sdl-mixer"
    # SDL's own .pc file, inside the root, before this machine's.
    export PKG_CONFIG_LIBDIR=$lib/pkgconfig PKG_CONFIG_SYSROOT_DIR=$root
    "$src/sdl-mixer/configure" --host="$triple" --prefix=/usr --libdir="/usr/lib/$triple" \
      --disable-static --enable-shared --disable-sdltest \
      --enable-music-wave --enable-music-ogg --disable-music-ogg-shared --disable-music-ogg-tremor \
      --disable-music-cmd --disable-music-mod --disable-music-mod-modplug --disable-music-mod-mikmod \
      --disable-music-midi --disable-music-timidity-midi --disable-music-native-midi \
      --disable-music-fluidsynth-midi --disable-music-mp3 --disable-music-mp3-mad-gpl \
      --disable-music-flac --disable-smpegtest \
      SDL_CONFIG="$folder/build-sdl-mixer/sdl-config" CC="$CC" CFLAGS="$flags" \
      LDFLAGS="-Wl,--as-needed -Wl,--no-undefined" >../build-sdl-mixer.log 2>&1 ||
      { cat ../build-sdl-mixer.log config.log >&2; exit 1; }
    nice -n 5 make -j2 >>../build-sdl-mixer.log 2>&1 || { tail -n 40 ../build-sdl-mixer.log >&2; exit 1; }
  )
  touch "$folder/build-sdl-mixer/done"
fi
make -C "$folder/build-sdl-mixer" install DESTDIR="$root" >>"$folder/build-sdl-mixer.log" 2>&1
rm -f "$lib/libSDL_mixer.la"

# --- the stand-ins for SDL_image's JPEG, TIFF and WebP libraries ---
# (dist/handheld/png-only/README says why.)
stubs=$folder/png-only
mkdir -p "$stubs"
for stub in jpeg:libjpeg.so.62 tiff:libtiff.so.5 webp:libwebp.so.6; do
  name=${stub%%:*}
  soname=${stub#*:}
  map=$ROOT/dist/handheld/png-only/$name.map
  $CC $flags -ffile-prefix-map="$ROOT"=. -shared -fPIC -Wall -Wextra -Werror -o "$stubs/$soname" \
    -Wl,-soname,"$soname" -Wl,--hash-style=both ${map:+$([ -f "$map" ] && echo "-Wl,--version-script=$map")} \
    "$ROOT/dist/handheld/png-only/$name.c"
done
