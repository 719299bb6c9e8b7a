#!/usr/bin/env bash
# Installs what is missing, builds, assembles the run directory and starts
# the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2
# Built; the window needs a display to appear on.
sh dist/need-display.sh || exit 1
cd build/game
# A crisp 960x720 window paced to the display instead of a tiny one spinning
# at thousands of frames a second, and any pad SDL knows in one standard
# layout, which the game turns into the handheld's buttons.
export SDL12COMPAT_WINDOW_SCALING=${SDL12COMPAT_WINDOW_SCALING:-3}
export SDL12COMPAT_SCALE_METHOD=${SDL12COMPAT_SCALE_METHOD:-nearest}
export SDL12COMPAT_SYNC_TO_VBLANK=${SDL12COMPAT_SYNC_TO_VBLANK:-1}
export SDL12COMPAT_USE_GAME_CONTROLLERS=${SDL12COMPAT_USE_GAME_CONTROLLERS:-1}
exec ./plumbix
