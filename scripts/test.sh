#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite:
# the normal build, the same suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, a bounded fuzzing run of the file readers, the
# web build played in headless Chromium, the Debian package (built, checked
# by lintian, installed with apt, played, purged), the 32-bit ARM (armhf)
# cross build with its unit suite under qemu-user
# (PLUMBIX_CROSS_ARCHS="armhf arm64" adds 64-bit ARM), and the port for
# handhelds (aarch64 and armhf in one zip, down to glibc 2.30), started on
# stand-ins for the handhelds' systems made of Debian 11's and 12's packages.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
bash scripts/setup.sh

echo "== the layers of src/ include only the layers below them"
bash scripts/check_layers.sh

echo "== the game and its tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2
(cd build && ctest -j2 --output-on-failure --timeout 600)

echo "== the same suite, built with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DPLUMBIX_SANITIZE=ON -DPLUMBIX_BENCHMARKS=OFF >/dev/null
# The asset tools run during the build; leaks of the drawing libraries they
# use at build time are not the game's.
ASAN_OPTIONS=detect_leaks=0 cmake --build build-asan -j2
(
  cd build-asan
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  LSAN_OPTIONS=suppressions=$ROOT/tests/lsan.supp:print_suppressions=0 \
    ctest -j2 --output-on-failure --timeout 900 -E '^e2e_'
  # On a real X display the leak checker's unwinder can hang inside the X
  # libraries: the window tests check everything else.
  ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure --timeout 900 -R '^e2e_'
)

echo "== the file readers, fuzzed"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DPLUMBIX_FUZZ=ON -DPLUMBIX_TESTS=OFF \
  -DPLUMBIX_BENCHMARKS=OFF -DPLUMBIX_TOOLS=OFF >/dev/null
cmake --build build-fuzz -j2
bash tests/fuzz/run.sh build-fuzz "${PLUMBIX_FUZZ_SECONDS:-45}"

echo "== the web build, played in headless Chromium"
bash scripts/web.sh test

echo "== the Debian package: built and checked, installed with apt, played from PATH, purged"
deb=$(bash scripts/package.sh | tail -n 1)
bash tests/debian/install.sh "$deb" build-deb/test-output

# The 32-bit build is the one that finds what 64-bit machines hide.
for arch in ${PLUMBIX_CROSS_ARCHS:-armhf}; do
  echo "== the $arch cross build: the unit suite under qemu-user"
  bash scripts/cross.sh "$arch"
done

echo "== the port for handhelds: aarch64 and armhf, built against Debian 11, started on Debian 11 and 12 stand-ins"
bash scripts/port.sh
