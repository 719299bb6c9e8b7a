#!/usr/bin/env bash
# The figures of BENCHMARKS.md's idle section on the mixer's rate: what the
# device is given (SDL's disk audio driver, the left channel) when the title
# music plays with the mixer as the game opens it (22,050 Hz, 512 samples),
# at 44,100 Hz with the Vorbis file (SDL_mixer then converts each decoded
# piece of it), and at 44,100 Hz with the music converted whole beforehand.
# For each: the largest jump between neighbouring samples (second
# difference: a click shows as a jump far above the music's own) and the
# largest difference from the game's own output.
# Usage: bash bench/audio/music_rate.sh [RUN_DIR] [MS]
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
RUN_DIR=${1:-$HERE/../../build/game}
MS=${2:-4000}
OUT=$(mktemp -d /tmp/plumbix-music-rate-XXXXXX)
trap 'rm -rf "$OUT"' EXIT

gcc -O2 "$HERE/music_rate_probe.c" -o "$OUT/probe" $(pkg-config --cflags --libs sdl) -lSDL_mixer
export SDL_AUDIODRIVER=disk
SDL_DISKAUDIOFILE="$OUT/game.raw" "$OUT/probe" play 22050 512 "$RUN_DIR/music/title.ogg" "$MS" 2>/dev/null
SDL_DISKAUDIOFILE="$OUT/ogg44.raw" "$OUT/probe" play 44100 1024 "$RUN_DIR/music/title.ogg" "$MS" 2>/dev/null
SDL_DISKAUDIOFILE=/dev/null "$OUT/probe" convert 44100 "$RUN_DIR/music/title.ogg" "$OUT/title44.wav" 2>/dev/null
SDL_DISKAUDIOFILE="$OUT/wav44.raw" "$OUT/probe" play 44100 1024 "$OUT/title44.wav" "$MS" 2>/dev/null

python3 - "$OUT" <<'PY'
import array, os, sys
out = sys.argv[1]
def left(name):
    a = array.array('h')
    a.frombytes(open(os.path.join(out, name), 'rb').read())
    a = a[0::2]
    first = next(i for i, v in enumerate(a) if v)  # where the music starts
    return a[first:]
game = left('game.raw')
for name, label in (('game.raw', "the game's mixer, 22,050 Hz"), ('ogg44.raw', '44,100 Hz, Vorbis converted piece by piece'),
                    ('wav44.raw', '44,100 Hz, music converted whole')):
    a = left(name)
    n = min(len(a), len(game)) - 2
    jump = max(abs(a[i + 1] - 2 * a[i] + a[i - 1]) for i in range(1, n))
    diff = max(abs(a[i] - game[i]) for i in range(n))
    print(f'{label}: {n} samples, largest jump {jump}, largest difference from the game {diff}')
PY
