#!/usr/bin/env bash
# Builds the Debian package of Plumbix on Debian 12:
#   bash scripts/package.sh
# Installs what is missing (scripts/setup.sh, and Debian's packaging tools),
# builds build-deb/ in Debian's games layout with Debian's compiler and
# linker flags (dpkg-buildflags), makes build-deb/plumbix_<version>_amd64.deb
# with CPack (dependencies from the binaries, through dpkg-shlibdeps), checks
# the menu entry (desktop-file-validate), the AppStream file (appstreamcli)
# and the whole package (lintian: no error; warnings are printed), and prints
# the package's path as its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
# file: CPack finds the programs to strip and to hand to dpkg-shlibdeps with it.
bash scripts/setup.sh dpkg-dev file lintian desktop-file-utils appstream >&2

# Debian's flags, with all hardening (here: binding at load time as well);
# CMake does not read CPPFLAGS, so they go with the compiler's.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-deb -DPLUMBIX_DEBIAN=ON -DCMAKE_INSTALL_PREFIX=/usr \
  -DPLUMBIX_TESTS=OFF -DPLUMBIX_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CFLAGS) $cppflags" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $cppflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  "${launcher[@]}" >&2
nice -n 5 cmake --build build-deb -j2 >&2

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-deb/CMakeCache.txt)
arch=$(dpkg --print-architecture)
deb=$ROOT/build-deb/plumbix_${version}_${arch}.deb
rm -f build-deb/plumbix_*.deb
(cd build-deb && cpack -G DEB >&2)
[ -f "$deb" ] || { echo "package: CPack made no $deb" >&2; exit 1; }

# The menu entry and the AppStream file as the package holds them.
root=$(mktemp -d /tmp/plumbix-deb-XXXXXX)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/plumbix.desktop" >&2
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml >&2

# lintian exits non-zero on an error; it prints the warnings too.
echo "package: lintian" >&2
lintian --fail-on error --display-info "$deb" >&2

echo "$deb"
