#!/usr/bin/env bash
# Packs a cross build as a port for Linux handhelds, in PortMaster's layout:
#   bash scripts/pack-port.sh BUILD_DIR arm64|armhf
# makes BUILD_DIR/plumbix-port-<arch>.zip: the launcher Plumbix.sh at the top
# and the folder plumbix/ with the game, its data, libs.<arch>/ with every
# shared library it needs that the handheld's own system (the C library,
# libgcc, zlib, SDL2 and what SDL2 needs: scripts/device-root.sh) lacks,
# licenses/ and README.txt. The same build gives the same bytes: fixed
# order, permissions and times.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:?usage: pack-port.sh BUILD_DIR arm64|armhf}
arch=${2:?usage: pack-port.sh BUILD_DIR arm64|armhf}
case "$arch" in
arm64) triple=aarch64-linux-gnu libs=libs.aarch64 ;;
armhf) triple=arm-linux-gnueabihf libs=libs.armhf ;;
*) echo "pack-port: unknown architecture $arch (arm64 or armhf)" >&2; exit 2 ;;
esac

game=$build/game
stage=$build/port
port=$stage/plumbix
rm -rf "$stage"
mkdir -p "$port/$libs" "$port/licenses"

# What the game reads; nothing a test run may have left in the run directory.
for item in font.ttf graphics skins sound music levels; do
  if [ ! -e "$game/$item" ]; then
    echo "pack-port: $game/$item is missing: build with the asset tools first" >&2
    exit 1
  fi
  cp -R "$game/$item" "$port/"
done
# Debugging information is of no use on the handheld's card.
"$triple-strip" -o "$port/plumbix" "$game/plumbix"
install -m 755 dist/handheld/Plumbix.sh "$stage/Plumbix.sh"

# The libraries: whatever the game needs, and they in turn, that the
# device's system lacks, from the target's Debian packages on this machine,
# each under the name the loader looks for (a card holds no links).
bash scripts/device-root.sh "$arch" "$build"
needs=$(python3 scripts/port_elf.py bundle "$triple-readelf" "$build/device-root" "$triple" "$port/plumbix")
licence() { # FILE NAME: the Debian copyright file of the package that holds FILE
  local package
  # On a merged /usr, dpkg may know the file under /lib instead.
  package=$({ dpkg -S "$1" 2>/dev/null || dpkg -S "${1#/usr}"; } | head -n 1 | cut -d: -f1)
  cp -L "/usr/share/doc/$package/copyright" "$port/licenses/$package.copyright"
}
bundled=()
while IFS=$'\t' read -r kind soname path; do
  [ "$kind" = bundle ] || continue
  cp "$path" "$port/$libs/$soname"
  licence "$path"
  bundled+=("$soname")
done <<<"$needs"
device_libs=$(printf '%s\n' "$needs" | awk -F'\t' '$1 == "device" { print $2 }')
# The C++ runtime is linked into the game, the font is DejaVu's.
licence "$(realpath "$("$triple-g++" -print-file-name=libstdc++.a)")"
licence "$(realpath /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf)"
install -m 644 dist/handheld/licenses-plumbix.txt "$port/licenses/plumbix.txt"

# The oldest C library it runs on: the newest version any of its files asks for.
glibc=$(python3 scripts/port_elf.py glibc "$triple-readelf" "$port/plumbix" "$port/$libs"/*)
{
  sed -e "s/@GLIBC@/$glibc/g" -e "s/@ARCH@/$arch/g" -e "s/@LIBS@/$libs/g" dist/handheld/README.txt
  echo
  echo "In $libs/, from Debian 12's $arch packages (their licences in licenses/):"
  printf '%s\n' "${bundled[@]}" | fmt -w 78 | sed 's/^/    /'
  echo
  echo "Taken from the handheld's system (SDL2 and what it was built with):"
  printf '%s\n' "$device_libs" | fmt -w 78 | sed 's/^/    /'
} >"$port/README.txt"

# Files as the owner unpacks them: readable by all, the two programs executable.
find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f -exec chmod 644 {} +
chmod 755 "$stage/Plumbix.sh" "$port/plumbix"

mtime=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 0)}
rm -f "$build/plumbix-$arch.tar.gz"
python3 scripts/zip_port.py "$stage" "$build/plumbix-port-$arch.zip" "$mtime"
echo "pack-port: $build/plumbix-port-$arch.zip ($(du -k "$build/plumbix-port-$arch.zip" | cut -f1) KB," \
  "${#bundled[@]} libraries, glibc $glibc or newer)"
