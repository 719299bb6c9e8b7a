#!/usr/bin/env bash
# Packs the handheld port, aarch64 and armhf in one zip, in the layout of the
# ports catalogue:  bash scripts/pack-port.sh RUN_DIR OUT
# takes the games scripts/port.sh built in OUT/<arch>/game-build/, the
# libraries of OUT/<arch>/ (scripts/port-sysroot.sh, scripts/port-libs.sh)
# and the data of RUN_DIR, and makes OUT/plumbix-port.zip: Plumbix.sh at the
# top, plumbix/ with plumbix.aarch64, plumbix.armhf, libs.aarch64/,
# libs.armhf/ (every shared library the game loads that a handheld's system,
# the C library, libgcc, zlib and SDL2, lacks), the data, licenses/,
# README.md, port.json, gameinfo.xml and screenshot.png. The same build gives
# the same bytes: fixed order, permissions and times.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
run_dir=${1:?usage: pack-port.sh RUN_DIR OUT}
out=${2:?usage: pack-port.sh RUN_DIR OUT}

stage=$out/stage
port=$stage/plumbix
rm -rf "$stage"
mkdir -p "$port/licenses"

# What the game reads; nothing a test run may have left in the run directory.
# locale: each language's catalogue and its pictures with words
# (locale/LANG/LC_MESSAGES, graphics, skins).
for item in font.ttf graphics skins sound music levels locale; do
  if [ ! -e "$run_dir/$item" ]; then
    echo "pack-port: $run_dir/$item is missing: build with the asset tools first" >&2
    exit 1
  fi
  cp -R "$run_dir/$item" "$port/"
done
# The font cut to the characters the game draws (the native build's
# plumbix_font_subset), in place of Debian's whole file.
font=${PLUMBIX_PORT_FONT:-$run_dir/../font-subset/font.ttf}
if [ ! -f "$font" ]; then
  echo "pack-port: $font is missing: build the target plumbix_font_subset first" >&2
  exit 1
fi
cp "$font" "$port/font.ttf"
install -m 755 dist/handheld/Plumbix.sh "$stage/Plumbix.sh"

# What a handheld's system has for a port, whatever its firmware: the C
# library, libgcc, zlib and SDL2 (with what SDL2 itself was built with).
SYSTEM=libc.so.6,libm.so.6,libdl.so.2,libpthread.so.0,librt.so.1,ld-linux-aarch64.so.1,ld-linux-armhf.so.3,libgcc_s.so.1,libz.so.1,libSDL2-2.0.so.0
# Each bundled library's licence: the Debian package it comes from, and
# where that package's copyright file is.
licence_of() { # SONAME ARCH_FOLDER -> "PACKAGE FILE", nothing for our own stand-ins
  local doc=$2/sysroot/usr/share/doc
  case $1 in
  libSDL-1.2.so.0) echo "libsdl1.2-compat $doc/libsdl1.2-compat/copyright" ;;
  libSDL_image-1.2.so.0) echo "libsdl-image1.2 $doc/libsdl-image1.2/copyright" ;;
  libSDL_ttf-2.0.so.0) echo "libsdl-ttf2.0-0 $doc/libsdl-ttf2.0-0/copyright" ;;
  libSDL_gfx.so.15) echo "libsdl-gfx1.2-5 $doc/libsdl-gfx1.2-5/copyright" ;;
  libSDL_mixer-1.2.so.0) echo "libsdl-mixer1.2 build-port/src/sdl-mixer/debian/copyright" ;;
  libfreetype.so.6) echo "libfreetype6 build-port/src/freetype/debian/copyright" ;;
  libpng16.so.16) echo "libpng16-16 $doc/libpng16-16/copyright" ;;
  libogg.so.0) echo "libogg0 $doc/libogg0/copyright" ;;
  libvorbis.so.0) echo "libvorbis0a $doc/libvorbis0a/copyright" ;;
  libvorbisfile.so.3) echo "libvorbisfile3 $doc/libvorbisfile3/copyright" ;;
  libjpeg.so.62 | libtiff.so.5 | libwebp.so.6) ;;
  *) echo "pack-port: no licence known for $1: name its package here" >&2; return 1 ;;
  esac
}

games=()
for arch in arm64 armhf; do
  case "$arch" in
  arm64) triple=aarch64-linux-gnu name=aarch64 ;;
  armhf) triple=arm-linux-gnueabihf name=armhf ;;
  esac
  folder=$out/$arch
  # Debugging information is of no use on the handheld's card.
  llvm-strip -o "$port/plumbix.$name" "$folder/game-build/game/plumbix"
  games+=("$port/plumbix.$name")
  mkdir -p "$port/libs.$name"
  # The libraries, each under the name the loader looks for (a card holds
  # no links): SDL_image's PNG-only stand-ins first, then the system root.
  # Debian's are stripped already, ours built without debugging information
  # (and stripping again breaks the segments patchelf moved in sdl12-compat).
  needs=$(python3 scripts/port_elf.py bundle llvm-readelf "$SYSTEM" \
    "$folder/png-only:$folder/sysroot/usr/lib/$triple:$folder/sysroot/lib/$triple" "$port/plumbix.$name")
  while IFS=$'\t' read -r soname path; do
    cp "$path" "$port/libs.$name/$soname"
    licence=$(licence_of "$soname" "$folder")
    if [ -n "$licence" ]; then cp -L "${licence#* }" "$port/licenses/${licence%% *}.copyright"; fi
  done <<<"$needs"
  # The C++ runtime and libgcc are linked into the game: GCC 10's.
  cp -L "$folder/sysroot/usr/share/doc/libstdc++6/copyright" "$port/licenses/libstdc++6.copyright"
done
cp -L "$(realpath /usr/share/doc/fonts-dejavu-core/copyright)" "$port/licenses/fonts-dejavu-core.copyright"
install -m 644 dist/handheld/licenses-plumbix.txt "$port/licenses/plumbix.txt"

# The oldest C library it runs on: the newest version any of its files asks for.
glibc=$(python3 scripts/port_elf.py glibc llvm-readelf "${games[@]}" "$port"/libs.*/*)
bundled=$(cd "$port/libs.aarch64" && ls | sort | fmt -w 74 | sed 's/^/    /')
{
  sed -e "s/@GLIBC@/$glibc/g" dist/handheld/README.md
  echo
  echo "In libs.aarch64/ and libs.armhf/ (their licences in licenses/):"
  echo
  echo "$bundled"
} >"$port/README.md"
sed -e "s/@GLIBC@/$glibc/g" dist/handheld/port.json >"$port/port.json"
install -m 644 dist/handheld/gameinfo.xml "$port/gameinfo.xml"
# A frame of the game itself, 640x480: a rotating level in play, as the
# end-to-end tests took it for the README.
install -m 644 docs/screenshots/play-rotating.png "$port/screenshot.png"

# Files as the owner unpacks them: readable by all, the programs executable.
find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f -exec chmod 644 {} +
chmod 755 "$stage/Plumbix.sh" "${games[@]}"

mtime=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 0)}
python3 scripts/zip_port.py "$stage" "$out/plumbix-port.zip" "$mtime"
echo "pack-port: $out/plumbix-port.zip ($(stat -c %s "$out/plumbix-port.zip") bytes," \
  "$(ls "$port/libs.aarch64" | wc -l) libraries each for aarch64 and armhf, glibc $glibc or newer)"
