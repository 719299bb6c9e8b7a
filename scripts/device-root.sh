#!/usr/bin/env bash
# Makes a stand-in for a Linux handheld's own system out of Debian's packages:
#   bash scripts/device-root.sh bullseye|bookworm arm64|armhf FOLDER
# leaves FOLDER/root/ holding the C library, libgcc, zlib and SDL2 with
# everything SDL2 itself depends on, of Debian 11 (glibc 2.31, SDL2 2.0.14:
# the older handhelds' generation) or Debian 12, for the target, and nothing
# else: what the firmwares of those handhelds ship for a port (their own
# drivers aside). The port's test runs the game inside it.
#
# The packages are kept in FOLDER/debs/ and the root is made again only when
# the list of packages (names and versions) changes.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
usage="usage: device-root.sh bullseye|bookworm arm64|armhf FOLDER"
suite=${1:?$usage}
arch=${2:?$usage}
folder=${3:?$usage}
case "$arch" in arm64 | armhf) ;; *) echo "device-root: unknown architecture $arch" >&2; exit 2 ;; esac
# shellcheck source=scripts/port-apt.sh
source scripts/port-apt.sh
export PORT_APT_ARCH=$arch
port_apt_init "$ROOT/build-port/apt-$suite" "$suite"

debs=$folder/debs
root=$folder/root
mkdir -p "$debs"
debs=$(cd "$debs" && pwd)

# The device's system: these four and what they depend on, all the way down
# (alternatives included: which one a firmware took is not known).
packages=$(port_apt_cache depends --recurse --no-recommends --no-suggests --no-conflicts \
  --no-breaks --no-replaces --no-enhances libc6 libgcc-s1 zlib1g libsdl2-2.0-0 |
  grep -v '^ ' | grep -v '^<' | sed 's/:.*//' | sort -u)

# Their files as the archive names them, without downloading anything yet
# (from an empty folder: apt names no file it finds already downloaded).
uris=$(cd "$(mktemp -d)" && port_apt download --print-uris $packages && rmdir "$PWD")
wanted=$(printf '%s\n' "$uris" | awk '{ print $2 }' | grep -E "_($arch|all)\.deb\$" | sort)
if [ -z "$wanted" ]; then
  echo "device-root: apt finds none of the device's packages for $arch in $suite" >&2
  exit 1
fi
missing=0
for file in $wanted; do
  [ -f "$debs/$file" ] || missing=$((missing + 1))
done
if [ "$missing" -gt 0 ]; then
  echo "device-root: downloading $missing of $(printf '%s\n' "$wanted" | wc -l) packages of $suite for $arch"
  (cd "$debs" && port_apt download -qq $packages)
fi

if [ -f "$root.stamp" ] && [ "$(cat "$root.stamp")" = "$wanted" ] && [ -d "$root" ]; then
  exit 0
fi
echo "device-root: unpacking $(printf '%s\n' "$wanted" | wc -l) packages into $root"
rm -rf "$root" "$root.stamp"
mkdir -p "$root"
for file in $wanted; do
  dpkg-deb -x "$debs/$file" "$root"
done
# What a system has in any case: places to write and to find devices in.
mkdir -p "$root/tmp" "$root/dev" "$root/proc"
chmod 1777 "$root/tmp"
printf '%s\n' "$wanted" >"$root.stamp"
