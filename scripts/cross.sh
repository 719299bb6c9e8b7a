#!/usr/bin/env bash
# Cross-builds Plumbix for an ARM handheld on Debian 12 and runs the unit
# suite under qemu-user:
#   bash scripts/cross.sh arm64|armhf
# Installs what is missing (scripts/cross-setup.sh) and builds into
# build-<arch>/. Exits non-zero on any failure. The port for handhelds, both
# architectures in one zip for older systems, is scripts/port.sh.
# The end-to-end tests (a real X window) and the benchmarks stay native.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
# Other work trees compile the same sources: ccache shares their objects.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$ROOT")}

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
  -DPLUMBIX_BENCHMARKS=OFF \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
nice -n 5 cmake --build "$build" -j2
report "building"

echo "== $arch: the unit suite under $qemu"
(cd "$build" && ctest -j2 --output-on-failure --timeout 900)
report "testing"
