#!/usr/bin/env bash
# Runs tests/handheld/png_only.c against the port's own libraries on a
# stand-in for the handheld's system (scripts/device-root.sh), under qemu
# inside the root:
#   bash tests/handheld/png_only.sh PORT_ZIP arm64|armhf QEMU DEVICE_ROOT SYSROOT
# SYSROOT is the port's build root (scripts/port-sysroot.sh), for the headers.
set -euo pipefail
usage="usage: png_only.sh PORT_ZIP ARCH QEMU DEVICE_ROOT SYSROOT"
zip=${1:?$usage}
arch=${2:?$usage}
qemu=${3:?$usage}
root=$(cd "${4:?$usage}" && pwd)
sysroot=$(cd "${5:?$usage}" && pwd)
case "$arch" in
arm64) triple=aarch64-linux-gnu name=aarch64 flags="" ;;
armhf) triple=arm-linux-gnueabihf name=armhf flags="-march=armv7-a -mfpu=vfpv3-d16 -mfloat-abi=hard -mthumb" ;;
*) echo "png_only: unknown architecture $arch" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
test=$root/tmp/png-only
rm -rf "$test"
trap 'rm -rf "$test"' EXIT
mkdir -p "$test/work"
unzip -q "$zip" 'plumbix/libs.*' 'plumbix/graphics/*' -d "$test"
# shellcheck disable=SC2086
clang --target="$triple" --sysroot="$sysroot" --gcc-toolchain="$sysroot/usr" -fuse-ld=lld $flags \
  -Wall -Wextra -Werror -I"$sysroot/usr/include/SDL" -o "$test/png_only" "$here/png_only.c" \
  -L"$test/plumbix/libs.$name" -l:libSDL_image-1.2.so.0 -l:libSDL-1.2.so.0
png=$(cd "$test" && find plumbix/graphics -name '*.png' | sort | head -n 1)
cp "$(command -v "$qemu")" "$test/qemu"
env -i LD_LIBRARY_PATH="/tmp/png-only/plumbix/libs.$name" \
  unshare --root="$root" --wd=/tmp/png-only /tmp/png-only/qemu ./png_only "$png" work
