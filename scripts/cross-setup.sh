#!/usr/bin/env bash
# Installs what cross-building Plumbix for an ARM handheld needs on Debian 12:
#   bash scripts/cross-setup.sh arm64|armhf BUILD_DIR
#   bash scripts/cross-setup.sh port BUILD_DIR    (what scripts/port.sh needs:
#     clang, lld, qemu-user and the tools that build the SDL 1.2 family from
#     Debian's sources; no target architecture is added, its packages come
#     from private package lists)
# Debian's multiarch: the cross compiler, qemu-user to run the build-time
# tools and the tests, and the target's own -dev packages beside the native
# ones. Idempotent: refreshes the package lists once, then installs only what
# is missing.
#
# SDL_mixer's -dev package cannot go beside the native one: it pulls in
# libmad0-dev for the target, which apt will only install by removing the
# native libmad0-dev and with it the native mixer -dev. So only the target's
# runtime mixer is installed, and its -dev package is unpacked into
# BUILD_DIR/sdl-mixer-dev, with its pkg-config file pointed there.
set -euo pipefail

arch=${1:?usage: cross-setup.sh arm64|armhf|port BUILD_DIR}
build=${2:?usage: cross-setup.sh arm64|armhf|port BUILD_DIR}
case "$arch" in
arm64) triple=aarch64-linux-gnu ;;
armhf) triple=arm-linux-gnueabihf ;;
port) ;;
*) echo "cross-setup: unknown architecture $arch (arm64, armhf or port)" >&2; exit 2 ;;
esac

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
# Other builds on the machine may be installing at the same moment.
APT=(apt-get -o DPkg::Lock::Timeout=900)

if [ "$arch" = port ]; then
  PACKAGES=(
    # the game and the SDL 1.2 family, against Debian 11's C library
    cmake make clang lld llvm pkgconf patchelf
    # the sources: apt-get source unpacks with dpkg-source; SDL_mixer's
    # configure needs a config.sub that knows aarch64
    dpkg-dev autotools-dev
    # the stand-ins run the game under qemu-user; the zip is made by python3
    qemu-user-static python3 unzip
    # the data (the native build's asset tools) and the font's licence
    fonts-dejavu-core fonts-dejavu-extra
  )
  missing=()
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "cross-setup: installing ${missing[*]}"
    $SUDO "${APT[@]}" update -qq
    $SUDO env DEBIAN_FRONTEND=noninteractive "${APT[@]}" install -y -qq --no-install-recommends \
      "${missing[@]}" >/dev/null
  fi
  exit 0
fi

PACKAGES=(
  # building: the native cmake, the cross compiler, qemu for everything that runs
  cmake make ccache crossbuild-essential-"$arch" qemu-user-static
  # the port: packed by python3, checked unpacked by unzip
  python3 unzip
  # "./font.ttf" and the titles the asset tool draws
  fonts-dejavu-core fonts-dejavu-extra
  # <triple>-pkg-config, reading the target's .pc files
  pkgconf:"$arch"
  # the game, its tests and the asset tools, for the target
  libsdl1.2-compat-dev:"$arch" libsdl-image1.2-dev:"$arch" libsdl-ttf2.0-dev:"$arch"
  libsdl-gfx1.2-dev:"$arch" libsdl-mixer1.2:"$arch"
  libgtest-dev:"$arch" libcairo2-dev:"$arch" libsndfile1-dev:"$arch"
)

if ! { dpkg --print-architecture; dpkg --print-foreign-architectures; } | grep -qx "$arch"; then
  echo "cross-setup: adding the $arch architecture"
  $SUDO dpkg --add-architecture "$arch"
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

mkdir -p "$build"
mixer_dev=$build/sdl-mixer-dev
# The unpacked mixer -dev is stale when the runtime's version or its own place changed.
mixer_stamp() {
  printf '%s %s\n' "$(dpkg-query -W -f='${Version}' "libsdl-mixer1.2:$arch" 2>/dev/null || true)" \
    "$(cd "$build" && pwd)/sdl-mixer-dev"
}
mixer_fresh() {
  [ -f "$mixer_dev/stamp" ] && [ "$(cat "$mixer_dev/stamp")" = "$(mixer_stamp)" ]
}
if [ ${#missing[@]} -gt 0 ] || ! mixer_fresh; then
  $SUDO "${APT[@]}" update -qq
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "cross-setup: installing ${missing[*]}"
  # Installing the target's libraries may first bring native ones up to the
  # same version: multiarch libraries must match across architectures.
  $SUDO env DEBIAN_FRONTEND=noninteractive "${APT[@]}" install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

# The mixer's -dev package, unpacked privately, always the installed runtime's version.
if ! mixer_fresh; then
  mixer_version=$(dpkg-query -W -f='${Version}' "libsdl-mixer1.2:$arch")
  echo "cross-setup: unpacking libsdl-mixer1.2-dev:$arch $mixer_version into $mixer_dev"
  rm -rf "$mixer_dev"
  download=$(mktemp -d)
  # As root, apt would rather download as its own _apt user, who may not write here.
  (cd "$download" && "${APT[@]}" -o APT::Sandbox::User="$(id -un)" download -qq \
    "libsdl-mixer1.2-dev:$arch=$mixer_version")
  dpkg-deb -x "$download"/libsdl-mixer1.2-dev_*.deb "$mixer_dev"
  rm -rf "$download"
  # The .pc file moves to lib/pkgconfig, where CMake looks below the prefix
  # path of a cross build; it points at the unpacked headers.
  mkdir -p "$mixer_dev/usr/lib/pkgconfig"
  sed "s|^prefix=.*|prefix=$(cd "$mixer_dev" && pwd)/usr|" \
    "$mixer_dev/usr/lib/$triple/pkgconfig/SDL_mixer.pc" >"$mixer_dev/usr/lib/pkgconfig/SDL_mixer.pc"
  rm -r "$mixer_dev/usr/lib/$triple/pkgconfig"
  # The link the linker looks for, to the installed runtime library; no static copy.
  rm -f "$mixer_dev/usr/lib/$triple/libSDL_mixer.a"
  ln -sfn "/usr/lib/$triple/$(readlink "$mixer_dev/usr/lib/$triple/libSDL_mixer.so")" \
    "$mixer_dev/usr/lib/$triple/libSDL_mixer.so"
  mixer_stamp >"$mixer_dev/stamp"
fi
