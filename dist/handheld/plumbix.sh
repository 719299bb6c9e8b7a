#!/bin/sh
# Starts Plumbix on an ARM handheld, from wherever its folder was unpacked.
#
# The game reads and writes everything in the folder it runs in, so it runs
# in this one: its pictures, sounds, music and levels, and what you make of
# them: settings.dat (settings and progress), your own levels in
# levels/<type>/custom/ and your own skins in skins/.
set -eu

# Found through any link to this script, as a menu of ports may make one.
self=$(readlink -f "$0" 2>/dev/null || printf '%s' "$0")
here=$(cd "$(dirname "$self")" && pwd)
cd "$here"

# Libraries the handheld's system lacks may be put into lib/ beside the game.
if [ -d "$here/lib" ]; then
    LD_LIBRARY_PATH="$here/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
    export LD_LIBRARY_PATH
fi

# The 320x240 picture twice as large fills a 640x480 screen, pixels kept
# sharp and paced to the display; the built-in pad (and any pad SDL knows)
# in one standard layout, which the game turns into its buttons. Each only
# when not already set, so a larger screen can ask for 3 or 4.
export SDL12COMPAT_WINDOW_SCALING="${SDL12COMPAT_WINDOW_SCALING:-2}"
export SDL12COMPAT_SCALE_METHOD="${SDL12COMPAT_SCALE_METHOD:-nearest}"
export SDL12COMPAT_SYNC_TO_VBLANK="${SDL12COMPAT_SYNC_TO_VBLANK:-1}"
export SDL12COMPAT_USE_GAME_CONTROLLERS="${SDL12COMPAT_USE_GAME_CONTROLLERS:-1}"

exec ./plumbix "$@"
