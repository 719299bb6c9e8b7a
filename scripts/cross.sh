#!/usr/bin/env bash
# Cross-builds Plumbix for an ARM handheld on Debian 12, runs the unit suite
# under qemu-user and packs what a handheld owner unpacks and runs:
#   bash scripts/cross.sh arm64|armhf
# Installs what is missing (scripts/cross-setup.sh), builds into build-<arch>/
# and leaves build-<arch>/plumbix-<arch>.tar.gz. Exits non-zero on any failure.
# The end-to-end tests (a real X window) and the benchmarks stay native.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

arch=${1:-}
case "$arch" in
arm64) triple=aarch64-linux-gnu qemu=qemu-aarch64-static ;;
armhf) triple=arm-linux-gnueabihf qemu=qemu-arm-static ;;
armel)
  echo "cross: armel cannot be installed through multiarch on Debian 12 (its libc lags the other architectures'); build arm64 or armhf" >&2
  exit 2
  ;;
*)
  echo "usage: bash scripts/cross.sh arm64|armhf" >&2
  exit 2
  ;;
esac
build=build-$arch

stage_start=$SECONDS
report() {
  echo "cross $arch: $1 took $((SECONDS - stage_start)) s"
  stage_start=$SECONDS
}

echo "== $arch: installing what the cross build needs"
bash scripts/cross-setup.sh "$arch" "$build"
report "installing"

echo "== $arch: building"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchains/$triple.cmake" \
  -DCMAKE_PREFIX_PATH="$ROOT/$build/sdl-mixer-dev/usr" \
  -DPLUMBIX_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j2
report "building"

echo "== $arch: the unit suite under $qemu"
(cd "$build" && ctest -j2 --output-on-failure --timeout 900)
report "testing"

echo "== $arch: packing"
bash scripts/pack-handheld.sh "$build" "$arch"
bash tests/handheld/package.sh "$build/plumbix-$arch.tar.gz" "$arch" "$qemu" "$build/game"
report "packing"
