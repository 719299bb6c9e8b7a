#!/usr/bin/env bash
# Makes the port for Linux handhelds, aarch64 and armhf in one zip, and
# checks it on stand-ins for the handhelds' systems:
#   bash scripts/port.sh [build|test]      (both when not told)
# build: build-port/plumbix-port.zip, in the ports catalogue's layout: the
#   launcher Plumbix.sh at the top; plumbix/ with plumbix.aarch64 and
#   plumbix.armhf (the game, built with clang against Debian 11's C library:
#   scripts/port-sysroot.sh), libs.aarch64/ and libs.armhf/ (the SDL 1.2
#   family and what it needs beyond the C library, libgcc, zlib and SDL2:
#   scripts/port-libs.sh), the data once for both, licenses/, README.md,
#   port.json, gameinfo.xml and screenshot.png. The data comes from the
#   run directory of the native build (build/game, PLUMBIX_PORT_DATA for
#   another), made first when missing. The same sources give the same bytes.
# test: the launcher's choices, port.json against the zip
#   (tests/handheld/port_json.py), tests/handheld/port.sh for each
#   architecture on Debian 11 and Debian 12 stand-ins (scripts/device-root.sh),
#   and SDL_image's PNG-only stand-ins on the Debian 11 ones.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
out=build-port
what=${1:-all}
case "$what" in build | test | all) ;; *) echo "usage: bash scripts/port.sh [build|test]" >&2; exit 2 ;; esac

stage_start=$SECONDS
report() {
  echo "port: $1 took $((SECONDS - stage_start)) s"
  stage_start=$SECONDS
}

# The port's own tools: clang and lld, qemu-user, patchelf, zip and the
# rest (scripts/cross-setup.sh installs them; nothing for a target arch).
bash scripts/cross-setup.sh port "$out"

if [ "$what" != test ]; then
  data=${PLUMBIX_PORT_DATA:-build/game}
  if [ -z "${PLUMBIX_PORT_DATA:-}" ]; then
    echo "== the port's data: the native build's asset tools (nothing to do when built)"
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    nice -n 5 cmake --build build -j2 --target plumbix_art plumbix_sounds plumbix_font plumbix_font_subset plumbix_levels plumbix_catalogues
    # The pars read the copied levels.
    nice -n 5 cmake --build build -j2 --target plumbix_par
  fi
  for arch in arm64 armhf; do
    echo "== the port: $arch, against Debian 11"
    bash scripts/port-sysroot.sh "$arch" "$out/$arch"
    bash scripts/port-libs.sh "$arch" "$out/$arch"
    toolchain=$ROOT/cmake/toolchains/bullseye-$([ "$arch" = arm64 ] && echo aarch64 || echo armhf).cmake
    cmake -S . -B "$out/$arch/game-build" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_SYSROOT="$ROOT/$out/$arch/sysroot" \
      -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$ROOT=." \
      -DPLUMBIX_TESTS=OFF -DPLUMBIX_TOOLS=OFF -DPLUMBIX_BENCHMARKS=OFF >/dev/null
    nice -n 5 cmake --build "$out/$arch/game-build" -j2 --target plumbix
    report "building $arch"
  done
  bash scripts/pack-port.sh "$data" "$out"
  # The same build packs the same bytes.
  cp "$out/plumbix-port.zip" "$out/port-first.zip"
  bash scripts/pack-port.sh "$data" "$out" >/dev/null
  cmp "$out/port-first.zip" "$out/plumbix-port.zip" || { echo "port: packing twice gave two different zips" >&2; exit 1; }
  rm "$out/port-first.zip"
  report "packing"
fi

if [ "$what" != build ]; then
  data=${PLUMBIX_PORT_DATA:-build/game}
  bash tests/handheld/launcher_screens.sh dist/handheld/Plumbix.sh
  python3 tests/handheld/port_json.py "$out/plumbix-port.zip"
  # The launcher's shell there: a static busybox for this machine, unpacked once.
  shell=$out/host-shell
  if [ ! -x "$shell/bin/busybox" ]; then
    rm -rf "$shell"
    mkdir -p "$shell"
    (cd "$shell" && apt-get -o APT::Sandbox::User="$(id -un)" download -qq busybox-static &&
      dpkg-deb -x busybox-static_*.deb .)
  fi
  for suite in bullseye bookworm; do
    for arch in arm64 armhf; do
      qemu=$([ "$arch" = arm64 ] && echo qemu-aarch64-static || echo qemu-arm-static)
      bash scripts/device-root.sh "$suite" "$arch" "$out/device-$suite-$arch"
      PLUMBIX_TEST_BUSYBOX=$shell/bin/busybox \
        bash tests/handheld/port.sh "$out/plumbix-port.zip" "$arch" "$qemu" "$data" "$out/device-$suite-$arch/root"
      if [ "$suite" = bullseye ]; then
        bash tests/handheld/png_only.sh "$out/plumbix-port.zip" "$arch" "$qemu" "$out/device-$suite-$arch/root" \
          "$out/$arch/sysroot"
      fi
      report "checking $arch on Debian's $suite"
    done
  done
fi
