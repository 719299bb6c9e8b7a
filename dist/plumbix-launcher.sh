#!/bin/sh
# Starts Plumbix for the player who runs it.
#
# The game reads and writes everything relative to its working directory, so
# every player gets a folder of their own, $XDG_DATA_HOME/plumbix
# (~/.local/share/plumbix by default), holding:
#   settings.dat                    the player's settings and progress (the game writes it)
#   levels/<type>/custom/           a real folder for the player's own levels
#   skins/                          a real folder for the player's own skins
#   desktop.dat                     whether the window was fullscreen (the game writes it)
#   locale/LANG/                    links to each language's installed catalogue and pictures with words
#   graphics, sound, music, font.ttf, icon.png, levels/<type>/<tutorial|easy|medium|hard>
#                                   links to the installed data
# The custom levels and skins that come with the game are put into the real
# folders once (recorded in .shipped), so the player may change or delete
# them; the player's own files are never overwritten. Running this again
# changes nothing; after an upgrade the links lead to the new data and newly
# shipped levels and skins are added.
set -eu

# --- the display (a copy of need-display.sh) ---
@PLUMBIX_DISPLAY_CHECK@
# ---

# Where the game is installed, found from this script's own place so that
# the whole installation can be moved.
self=$(readlink -f "$0")
prefix=$(cd "$(dirname "$self")/@PLUMBIX_BIN_TO_PREFIX@" && pwd)
game="$prefix/@PLUMBIX_INSTALL_GAMEDIR@/plumbix"
data_rel="@PLUMBIX_INSTALL_DATADIR@"
shipped="$prefix/$data_rel"

if [ ! -x "$game" ]; then
    echo "plumbix: the game is not installed at $game" >&2
    exit 1
fi

# The player's folder (a relative XDG_DATA_HOME counts as unset).
case "${XDG_DATA_HOME:-}" in
/*) data_home=$XDG_DATA_HOME ;;
*)
    if [ -z "${HOME:-}" ]; then
        echo "plumbix: neither XDG_DATA_HOME nor HOME is set: no place for the player's folder" >&2
        exit 1
    fi
    data_home=$HOME/.local/share
    ;;
esac
home=$data_home/plumbix
record=$home/.shipped
mkdir -p "$home"

# ours LINK NAME: true when LINK leads into an installation of this game, at
# NAME within its data (this or an earlier one, wherever it was).
ours() {
    case "$(readlink "$1")" in
    */"$data_rel/$2") return 0 ;;
    *) return 1 ;;
    esac
}

# link NAME: NAME in the player's folder becomes a link to the installed
# NAME. Whatever the player has put there instead is left alone.
link() {
    if [ -L "$home/$1" ]; then
        ours "$home/$1" "$1" || return 0
        [ "$(readlink "$home/$1")" = "$shipped/$1" ] && [ -e "$shipped/$1" ] && return 0
        rm -f "$home/$1"
    elif [ -e "$home/$1" ]; then
        return 0
    fi
    if [ -e "$shipped/$1" ]; then
        ln -s "$shipped/$1" "$home/$1"
    fi
}

# Drops links of ours whose installed data is gone (a skin an upgrade removed).
drop_stale() {
    for entry in "$home/$1"/*; do
        if [ -L "$entry" ] && [ ! -e "$entry" ] && ours "$entry" "$1/${entry##*/}"; then
            rm -f "$entry"
        fi
    done
}

seeded() {
    [ -f "$record" ] && grep -qxF "$1" "$record"
}

# seed NAME copy|link: puts the installed NAME (a custom level, a skin) into
# the player's real folder once, never over a file of the player's.
seed() {
    seeded "$1" && return 0
    if [ ! -e "$home/$1" ] && [ ! -L "$home/$1" ]; then
        if [ "$2" = copy ]; then
            cp -R "$shipped/$1" "$home/$1"
        else
            ln -s "$shipped/$1" "$home/$1"
        fi
    fi
    printf '%s\n' "$1" >>"$record"
}

for name in graphics sound music font.ttf icon.png; do
    link "$name"
done

# Each language's catalogue lives where the system keeps every program's
# (PREFIX/share/locale/LANG/LC_MESSAGES/plumbix.mo), its pictures with words
# in the game's data (locale/LANG/graphics, skins): the player's folder's
# locale/LANG joins the two, as the game reads them
# (./locale/LANG/LC_MESSAGES/plumbix.mo, ./locale/LANG/graphics/...).
locales="$prefix/@PLUMBIX_INSTALL_LOCALEDIR@"
# A link left by an earlier version of this script for the whole folder.
if [ -L "$home/locale" ]; then
    case "$(readlink "$home/locale")" in
    */@PLUMBIX_INSTALL_LOCALEDIR@) rm -f "$home/locale" ;;
    esac
fi
if [ ! -L "$home/locale" ]; then
    for catalogue in "$locales"/*/LC_MESSAGES/plumbix.mo; do
        [ -e "$catalogue" ] || continue
        messages=${catalogue%/plumbix.mo}
        language=${messages%/LC_MESSAGES}
        language=${language##*/}
        mkdir -p "$home/locale/$language"
        if [ -L "$home/locale/$language/LC_MESSAGES" ]; then
            [ "$(readlink "$home/locale/$language/LC_MESSAGES")" = "$messages" ] ||
                rm -f "$home/locale/$language/LC_MESSAGES"
        fi
        [ -e "$home/locale/$language/LC_MESSAGES" ] || ln -s "$messages" "$home/locale/$language/LC_MESSAGES"
    done
    for pictures in "$shipped/locale"/*/graphics "$shipped/locale"/*/skins; do
        [ -e "$pictures" ] || continue
        name=locale/${pictures#"$shipped/locale/"}
        mkdir -p "$home/${name%/*}"
        link "$name"
    done
fi

for type in rotating sliding slidingrotating; do
    mkdir -p "$home/levels/$type/custom"
    for set in tutorial easy medium hard; do
        link "levels/$type/$set"
    done
    for level in "$shipped/levels/$type/custom"/*; do
        [ -e "$level" ] && seed "levels/$type/custom/${level##*/}" copy
    done
done

mkdir -p "$home/skins"
drop_stale skins
for skin in "$shipped/skins"/*; do
    [ -e "$skin" ] && seed "skins/${skin##*/}" link
done

# A crisp window three times the handheld's size, paced to the display, and
# any pad SDL knows in one standard layout; each only when not already set.
export SDL12COMPAT_WINDOW_SCALING="${SDL12COMPAT_WINDOW_SCALING:-3}"
export SDL12COMPAT_SCALE_METHOD="${SDL12COMPAT_SCALE_METHOD:-nearest}"
export SDL12COMPAT_SYNC_TO_VBLANK="${SDL12COMPAT_SYNC_TO_VBLANK:-1}"
export SDL12COMPAT_USE_GAME_CONTROLLERS="${SDL12COMPAT_USE_GAME_CONTROLLERS:-1}"

cd "$home"
exec "$game" "$@"
