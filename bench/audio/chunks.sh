#!/usr/bin/env bash
# The figures of BENCHMARKS.md, "Audio chunk": chunk_probe built for this
# machine and for armhf (run under qemu-arm, the cross stage's packages
# installed by scripts/cross-setup.sh), each chunk size RUNS times, SDL's disk
# audio driver writing to /dev/null. Needs a build's run directory for the
# music and an effect.
# Usage: bash bench/audio/chunks.sh [RUN_DIR] [RUNS] [SECONDS]
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
RUN_DIR=${1:-$HERE/../../build/game}
RUNS=${2:-3}
SECONDS_EACH=${3:-10}
OUT=$(mktemp -d /tmp/plumbix-chunks-XXXXXX)
trap 'rm -rf "$OUT"' EXIT

gcc -O2 "$HERE/chunk_probe.c" -o "$OUT/probe-native" $(pkg-config --cflags --libs sdl) -lSDL_mixer
arm-linux-gnueabihf-gcc -O2 "$HERE/chunk_probe.c" -o "$OUT/probe-armhf" $(pkg-config --cflags sdl) \
  /usr/lib/arm-linux-gnueabihf/libSDL-1.2.so.0 /usr/lib/arm-linux-gnueabihf/libSDL_mixer-1.2.so.0

for run in $(seq 1 "$RUNS"); do
  for samples in 64 256 512 1024; do
    for probe in native armhf; do
      runner=""
      [ "$probe" = armhf ] && runner=qemu-arm-static
      printf '%s, run %s, load %s: ' "$probe" "$run" "$(cut -d' ' -f1 /proc/loadavg)"
      SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null $runner "$OUT/probe-$probe" "$samples" "$SECONDS_EACH" \
        "$RUN_DIR/music/title.ogg" "$RUN_DIR/sound/rotate.wav" 2>/dev/null
    done
  done
done
