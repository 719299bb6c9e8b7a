#!/bin/sh
# Plumbix on a Linux handheld (ArkOS, ROCKNIX, muOS, Knulli and the like).
#
# This script sits beside the folder plumbix/, which holds the game (built
# for aarch64 and for armhf: the script starts the one for this system), its
# data and the libraries the handheld's own system lacks. It starts the game in
# that folder, where it keeps everything it writes (settings.dat with the
# settings and the progress in every set, your levels in
# levels/<type>/custom/, your skins in skins/), fullscreen, the picture as
# large as the screen allows. It works by itself (sh Plumbix.sh, from any
# folder, through a link) and from PortMaster's list of ports: when
# PortMaster's control.txt is there, it takes the pad's layout from it, lets
# its gptokeyb watch for the quit combination and writes what the game
# prints into plumbix/log.txt.

# The screen's size as the device reports it, "WIDTHxHEIGHT"; nothing when
# it cannot be found. PLUMBIX_SCREEN overrides it (e.g. PLUMBIX_SCREEN=720x720),
# PLUMBIX_SYSFS stands for /sys.
plumbix_screen_size() {
    if [ -n "${PLUMBIX_SCREEN:-}" ]; then
        echo "$PLUMBIX_SCREEN"
        return
    fi
    # PortMaster's own answer (its device_info), when it runs us.
    if [ -n "${DISPLAY_WIDTH:-}" ] && [ -n "${DISPLAY_HEIGHT:-}" ]; then
        echo "${DISPLAY_WIDTH}x${DISPLAY_HEIGHT}"
        return
    fi
    sys=${PLUMBIX_SYSFS:-/sys}
    # The panel's mode on a KMS system: the first line of a connected
    # connector's modes, "720x720".
    for connector in "$sys"/class/drm/card*-*; do
        [ -r "$connector/status" ] && [ -r "$connector/modes" ] || continue
        read -r status <"$connector/status" || continue
        [ "$status" = connected ] || continue
        read -r mode <"$connector/modes" || continue
        mode=${mode%%[!0-9x]*}
        case $mode in [1-9]*x[1-9]*) echo "$mode"; return ;; esac
    done
    # The frame buffer's mode, "U:640x480p-60".
    if read -r mode 2>/dev/null <"$sys/class/graphics/fb0/modes"; then
        mode=${mode#*:}
        mode=${mode%%[!0-9x]*}
        case $mode in [1-9]*x[1-9]*) echo "$mode"; return ;; esac
    fi
    # The frame buffer's size, "640,480"; a firmware that flips between two
    # buffers reports them stacked ("640,960"), and no landscape panel is
    # taller than wide. (Three stacked are not told apart from two: 1280,2160
    # could be either; the modes above say which.)
    if read -r size 2>/dev/null <"$sys/class/graphics/fb0/virtual_size"; then
        width=${size%%,*}
        height=${size#*,}
        case "$width,$height" in
        [1-9]*,[1-9]*)
            for buffers in 1 2; do
                [ $((height % buffers)) -eq 0 ] && [ $((height / buffers)) -le "$width" ] && break
            done
            echo "${width}x$((height / buffers))"
            ;;
        esac
    fi
}

# How the game's 320x240 picture fills a WIDTH x HEIGHT screen. Prints
# "SCALING PICTURE": SCALING, the largest whole multiple of 320x240 that fits
# (at least 1), is the window's size where a system keeps windows; PICTURE,
# "WIDTHxHEIGHT", is the picture fullscreen: as large as fits, 4:3 kept
# (sdl12-compat centres it, black around).
plumbix_fit() {
    width=$1
    height=$2
    scaling=$((width / 320))
    [ $((height / 240)) -lt "$scaling" ] && scaling=$((height / 240))
    [ "$scaling" -lt 1 ] && scaling=1
    if [ $((width * 3)) -le $((height * 4)) ]; then
        echo "$scaling ${width}x$((width * 3 / 4))"
    else
        echo "$scaling $((height * 4 / 3))x$height"
    fi
}

# Which of the port's two builds this system runs: "aarch64" or "armhf",
# from the architecture PortMaster names (DEVICE_ARCH), else the machine's
# (uname -m) with its C library's loader: a 64-bit kernel may run a 32-bit
# system. PLUMBIX_MACHINE stands for uname -m, PLUMBIX_ROOT for / (the
# tests' stand-ins).
plumbix_arch() {
    case ${DEVICE_ARCH:-} in
    aarch64 | armhf) echo "$DEVICE_ARCH"; return ;;
    esac
    machine=${PLUMBIX_MACHINE:-$(uname -m 2>/dev/null)}
    case $machine in
    aarch64 | arm64 | armv8*)
        if [ -e "${PLUMBIX_ROOT:-}/lib/ld-linux-aarch64.so.1" ] || [ ! -e "${PLUMBIX_ROOT:-}/lib/ld-linux-armhf.so.3" ]; then
            echo aarch64
        else
            echo armhf
        fi
        ;;
    arm*) echo armhf ;;
    *) echo "$machine" ;;
    esac
}

# The language the device's own menus are set to, "fr_FR" or "de": nothing
# when the firmware sets none (the game then follows LANG and LANGUAGE, and
# speaks English without them). PLUMBIX_LANGUAGE overrides it; Batocera and
# Knulli keep it in batocera.conf ("system.language=fr_FR"), the systems with
# EmulationStation in its es_settings.cfg (<string name="Language" value="fr_FR" />).
# PLUMBIX_ROOT stands for / and HOME for the player's folder (the tests'
# stand-ins). Only letters, digits and "_" are passed on.
plumbix_language() {
    if [ -n "${PLUMBIX_LANGUAGE:-}" ]; then
        found=$PLUMBIX_LANGUAGE
    else
        found=
        for conf in "${PLUMBIX_ROOT:-}/userdata/system/batocera.conf"; do
            [ -r "$conf" ] || continue
            found=$(sed -n 's/^[[:space:]]*system\.language[[:space:]]*=[[:space:]]*\([^[:space:]]*\).*/\1/p' "$conf" | tail -n 1)
            [ -n "$found" ] && break
        done
        if [ -z "$found" ]; then
            for settings in "${HOME:-/root}/.emulationstation/es_settings.cfg" \
                "${PLUMBIX_ROOT:-}/storage/.emulationstation/es_settings.cfg" \
                "${PLUMBIX_ROOT:-}/userdata/system/.emulationstation/es_settings.cfg"; do
                [ -r "$settings" ] || continue
                found=$(sed -n 's/.*<string[[:space:]]*name="Language"[[:space:]]*value="\([^"]*\)".*/\1/p' "$settings" | tail -n 1)
                [ -n "$found" ] && break
            done
        fi
    fi
    found=${found%%[.@]*}
    case $found in
    "" | *[!A-Za-z0-9_]*) ;;
    *) echo "$found" ;;
    esac
}

# PortMaster's folder, where its control.txt is; fails without one.
plumbix_portmaster() {
    for folder in /opt/system/Tools/PortMaster /opt/tools/PortMaster \
        "${XDG_DATA_HOME:-${HOME:-/root}/.local/share}/PortMaster" /roms/ports/PortMaster; do
        if [ -f "$folder/control.txt" ]; then
            echo "$folder"
            return 0
        fi
    done
    return 1
}

plumbix_main() {
    self=$(readlink -f "$0" 2>/dev/null) || self=$0
    top=$(cd "$(dirname "$self")" && pwd) || exit 1
    game=$top/plumbix
    if [ ! -d "$game" ]; then
        echo "Plumbix: $game is missing: unpack the whole zip beside this script" >&2
        exit 1
    fi

    controlfolder=$(plumbix_portmaster) || controlfolder=
    if [ -n "$controlfolder" ]; then
        # PortMaster's files are written for bash.
        if [ -z "${BASH_VERSION:-}" ] && command -v bash >/dev/null 2>&1; then
            exec bash "$self" "$@"
        fi
        . "$controlfolder/control.txt"
        if [ -n "${CFW_NAME:-}" ] && [ -f "$controlfolder/mod_$CFW_NAME.txt" ]; then
            . "$controlfolder/mod_$CFW_NAME.txt"
        fi
        if command -v get_controls >/dev/null 2>&1; then get_controls; fi
        exec >"$game/log.txt" 2>&1
        # The pad's layout as PortMaster knows it; without one, whatever
        # layout we were given passes on to SDL.
        if [ -n "${sdl_controllerconfig:-}" ]; then
            SDL_GAMECONTROLLERCONFIG=$sdl_controllerconfig
            export SDL_GAMECONTROLLERCONFIG
        fi
    fi

    # The game built for this system, and the libraries its system lacks
    # (sdl12-compat, SDL_image, SDL_mixer, SDL_ttf, SDL_gfx and what they
    # need) for the same architecture.
    arch=$(plumbix_arch)
    if [ ! -x "$game/plumbix.$arch" ]; then
        echo "Plumbix: no build for this system ($arch): the port runs on aarch64 and armhf" >&2
        exit 1
    fi
    LD_LIBRARY_PATH=$game/libs.$arch${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
    export LD_LIBRARY_PATH

    # Fullscreen, the picture as large as it fits, its pixels kept sharp;
    # the built-in pad (and any pad SDL knows) in the one standard layout
    # the game translates into the handheld's buttons. A value given in the
    # environment stays.
    size=$(plumbix_screen_size)
    case $size in [1-9]*x[1-9]*) ;; *) size=640x480 ;; esac
    fit=$(plumbix_fit "${size%x*}" "${size#*x}")
    echo "Plumbix: $arch, screen $size, picture ${fit#* } fullscreen"
    export SDL12COMPAT_WINDOW_SCALING="${SDL12COMPAT_WINDOW_SCALING:-${fit%% *}}"
    export SDL12COMPAT_SCALE_METHOD="${SDL12COMPAT_SCALE_METHOD:-nearest}"
    export SDL12COMPAT_SYNC_TO_VBLANK="${SDL12COMPAT_SYNC_TO_VBLANK:-1}"
    export SDL12COMPAT_USE_GAME_CONTROLLERS="${SDL12COMPAT_USE_GAME_CONTROLLERS:-1}"
    # A system without a udev daemon: SDL2 finds the pads in /dev/input by
    # itself. (SDL2 2.0.14, Debian 11's and its generation's, tries udev
    # there all the same and crashes as the game ends, on quitting its
    # joysticks.)
    if [ ! -e "${PLUMBIX_ROOT:-}/run/udev/control" ]; then
        export SDL_JOYSTICK_DISABLE_UDEV="${SDL_JOYSTICK_DISABLE_UDEV:-1}"
    fi

    cd "$game" || exit 1
    # The game's own preference file (F11 on a keyboard switches and keeps
    # it): fullscreen unless a player chose otherwise.
    [ -e desktop.dat ] || echo "Fullscreen=1" >desktop.dat

    # The device's language, where its firmware sets one, before the
    # player's own arguments (a --language given by hand comes later and wins).
    language=$(plumbix_language)
    if [ -n "$language" ]; then
        echo "Plumbix: the device's language is $language"
        set -- --language "$language" "$@"
    fi

    # --buttons: the player holds the handheld's pad, whose buttons the
    # panels name from the first frame on, not a keyboard's.
    if [ -z "$controlfolder" ]; then
        exec "./plumbix.$arch" --buttons "$@"
    fi

    # Under PortMaster: its gptokeyb ends the game on the quit combination;
    # a request to end this script reaches the game, which then saves.
    if [ -n "${GPTOKEYB:-}" ]; then
        $GPTOKEYB "plumbix.$arch" &
        watcher=$!
    fi
    if command -v pm_platform_helper >/dev/null 2>&1; then pm_platform_helper "$game/plumbix.$arch"; fi
    "./plumbix.$arch" --buttons "$@" &
    pid=$!
    trap 'kill -TERM "$pid" 2>/dev/null' TERM INT HUP
    status=0
    wait "$pid" || status=$?
    while kill -0 "$pid" 2>/dev/null; do
        status=0
        wait "$pid" || status=$?
    done
    trap - TERM INT HUP
    if command -v pm_finish >/dev/null 2>&1; then
        pm_finish
    elif [ -n "${watcher:-}" ]; then
        kill "$watcher" 2>/dev/null
    fi
    exit "$status"
}

if [ -z "${PLUMBIX_LAUNCHER_FUNCTIONS_ONLY:-}" ]; then
    plumbix_main "$@"
fi
