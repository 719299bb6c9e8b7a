#!/usr/bin/env bash
# Plumbix in a web page.
#   bash scripts/web.sh         installs what is missing, builds build-web/site/
#                               and serves it on 127.0.0.1, printing the address
#   bash scripts/web.sh build   only installs and builds
#   bash scripts/web.sh test    builds, then plays the page in headless Chromium
#                               (tests/web/, screenshots in build-web/test-output/)
#                               and prints what a still screen costs the browser
# build-web/site/ is static files (index.html, load.js, page.js, plumbix.js,
# plumbix.wasm, plumbix.data, each language's pictures pictures-LANG.bin, the
# icons, manifest.webmanifest and the service worker sw.js) that any web
# server can host.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
MODE=${1:-serve}
case $MODE in
  build | serve | test) ;;
  *)
    echo "usage: bash scripts/web.sh [build|serve|test]" >&2
    exit 2
    ;;
esac

# Debian's emscripten 3.1.6 with its own SDL 1.2 layer, clang and binaryen;
# the test adds Debian's Chromium.
extra=(emscripten)
[ "$MODE" = test ] && extra+=(chromium)
bash scripts/setup.sh "${extra[@]}"

# emcc runs its JavaScript tools with the node first on PATH; they find the
# modules Debian ships for them (acorn) only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

echo "== the game's data (native build in build/)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target plumbix_art plumbix_sounds plumbix_font plumbix_font_subset plumbix_levels plumbix_catalogues \
  plumbix-page-check

echo "== the page (build-web/)"
emcmake cmake -S src/platform/web -B build-web/wasm \
  -DPLUMBIX_RUN_DIR="$ROOT/build/game" -DPLUMBIX_SITE_DIR="$ROOT/build-web/site" >/dev/null
cmake --build build-web/wasm -j2
echo "web: built $ROOT/build-web/site"

case $MODE in
  build) ;;
  serve)
    port=${PLUMBIX_WEB_PORT:-8080}
    echo "web: open http://127.0.0.1:$port/ in a browser (Ctrl+C stops the server)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
    ;;
  test)
    # puppeteer-core drives the Chromium installed above; it downloads no
    # browser of its own.
    if ! command -v npm >/dev/null; then bash scripts/setup.sh npm; fi
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
    rm -rf build-web/test-output
    # Bounded: every wait in the tests has its own limit, and the whole run
    # is stopped after seven minutes.
    started=$SECONDS
    timeout 420 node --test --test-concurrency=1 tests/web/
    # A figure for BENCHMARKS.md, not a test.
    timeout 120 node tests/web/idle_cpu.mjs
    echo "web: the browser tests and the figures took $((SECONDS - started)) s"
    ;;
esac
