#!/usr/bin/env bash
# Packs a cross build for handheld owners:
#   bash scripts/pack-handheld.sh BUILD_DIR arm64|armhf
# makes BUILD_DIR/plumbix-<arch>.tar.gz, one folder plumbix-<arch>/ with the
# game, its data, plumbix.sh that starts it, and README.txt. The same build
# gives the same bytes: fixed order, owners and times.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:?usage: pack-handheld.sh BUILD_DIR arm64|armhf}
arch=${2:?usage: pack-handheld.sh BUILD_DIR arm64|armhf}
case "$arch" in
arm64) triple=aarch64-linux-gnu ;;
armhf) triple=arm-linux-gnueabihf ;;
*) echo "pack-handheld: unknown architecture $arch (arm64 or armhf)" >&2; exit 2 ;;
esac

game=$build/game
name=plumbix-$arch
stage=$build/pack
rm -rf "$stage"
mkdir -p "$stage/$name"

# What the game reads; nothing a test run may have left in the run directory.
for item in font.ttf graphics skins sound music levels; do
  if [ ! -e "$game/$item" ]; then
    echo "pack-handheld: $game/$item is missing: build with the asset tools first" >&2
    exit 1
  fi
  cp -R "$game/$item" "$stage/$name/"
done
# Debugging information is of no use on the handheld's card.
"$triple-strip" -o "$stage/$name/plumbix" "$game/plumbix"
install -m 755 dist/handheld/plumbix.sh "$stage/$name/plumbix.sh"
install -m 644 dist/handheld/README.txt "$stage/$name/README.txt"

# Files as the owner unpacks them: readable by all, the two programs executable.
find "$stage/$name" -type d -exec chmod 755 {} +
find "$stage/$name" -type f ! -name plumbix ! -name plumbix.sh -exec chmod 644 {} +

mtime=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 0)}
tar --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$mtime" \
  -C "$stage" -cf - "$name" | gzip -n -9 >"$build/$name.tar.gz.new"
mv "$build/$name.tar.gz.new" "$build/$name.tar.gz"
echo "pack-handheld: $build/$name.tar.gz ($(du -k "$build/$name.tar.gz" | cut -f1) KB)"
