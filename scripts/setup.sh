#!/usr/bin/env bash
# Installs what building, playing and testing Plumbix needs on Debian 12.
# Idempotent: refreshes the package lists once, then installs only what is missing.
# Further package names given as arguments are installed the same way.
set -euo pipefail

PACKAGES=(
  # the game: SDL 1.2 API over SDL2, and its companion libraries
  libsdl1.2-compat-dev libsdl-image1.2-dev libsdl-mixer1.2-dev
  libsdl-ttf2.0-dev libsdl-gfx1.2-dev
  # build and tests
  cmake g++ make pkg-config libgtest-dev libbenchmark-dev
  # "./font.ttf" is DejaVu Sans Condensed; the asset tool draws titles with DejaVu too
  fonts-dejavu-core fonts-dejavu-extra
  # ... cut to the characters the game draws for the web page and the port
  python3-fonttools
  # the catalogues of the game's words in other languages: xgettext, msgfmt
  gettext
  # the asset tool: pictures with cairo, sound and music with libsndfile
  libcairo2-dev libsndfile1-dev
  # the end-to-end test: a real X window, real key presses, screenshots
  xvfb xdotool imagemagick python3 python3-xlib
  # ... and fullscreen there: a window manager that honours it, and xprop to see it
  openbox x11-utils
  # fuzzing the file readers with libFuzzer
  clang libclang-rt-14-dev
)
# Packages a caller needs besides (scripts/web.sh: emscripten, chromium).
PACKAGES+=("$@")

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
