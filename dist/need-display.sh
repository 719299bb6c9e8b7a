#!/bin/sh
# Plumbix opens a window. Without a graphical display SDL would quietly fall
# back to drawing into an invisible one and the game would seem to hang, so
# say so in one line and stop. A video driver chosen by hand (SDL_VIDEODRIVER,
# for example kmsdrm on a console) is left to SDL.
# Run it (`sh need-display.sh || exit 1`); the launcher carries a copy.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
    echo "plumbix: the game needs a graphical display, but neither DISPLAY nor WAYLAND_DISPLAY is set" >&2
    exit 1
fi
