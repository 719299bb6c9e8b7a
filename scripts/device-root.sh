#!/usr/bin/env bash
# Makes a stand-in for a Linux handheld's own system out of Debian's packages:
#   bash scripts/device-root.sh arm64|armhf BUILD_DIR
# leaves BUILD_DIR/device-root/ holding the C library, libgcc, zlib and SDL2
# with everything SDL2 itself depends on, for the target, and nothing else:
# what the firmwares of those handhelds ship for a port (their own drivers
# aside). The packing reads it to know what the port must bring along; the
# port's test runs the game inside it.
#
# The packages are kept in BUILD_DIR/device-debs/ and the root is made again
# only when the list of packages (names and versions) changes.
set -euo pipefail

arch=${1:?usage: device-root.sh arm64|armhf BUILD_DIR}
build=${2:?usage: device-root.sh arm64|armhf BUILD_DIR}
case "$arch" in arm64 | armhf) ;; *) echo "device-root: unknown architecture $arch" >&2; exit 2 ;; esac

APT=(-o DPkg::Lock::Timeout=900 -o APT::Sandbox::User="$(id -un)")
debs=$build/device-debs
root=$build/device-root
mkdir -p "$debs"
debs=$(cd "$debs" && pwd)

# Nothing to do while apt's package lists have not changed since the root was made.
if [ -d "$root" ] && [ -f "$root.stamp" ] &&
  [ -z "$(find /var/lib/apt/lists -maxdepth 1 -name '*_Packages*' -newer "$root.stamp" -print -quit)" ]; then
  exit 0
fi

# The device's system: these four and what they depend on, all the way down
# (alternatives included: which one a firmware took is not known).
packages=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts \
  --no-breaks --no-replaces --no-enhances \
  "libc6:$arch" "libgcc-s1:$arch" "zlib1g:$arch" "libsdl2-2.0-0:$arch" |
  grep -v '^ ' | grep -v '^<' | sort -u)

# Their files as the archive names them, without downloading anything yet
# (from an empty folder: apt names no file it finds already downloaded). The
# build machine's own architecture comes in through packages for all
# architectures (x11-common needs lsb-base): a handheld has none of those.
uris=$(cd "$(mktemp -d)" && apt-get "${APT[@]}" download --print-uris $packages && rmdir "$PWD")
wanted=$(printf '%s\n' "$uris" | awk '{ print $2 }' | grep -E "_($arch|all)\.deb\$" | sort)
if [ -z "$wanted" ]; then
  echo "device-root: apt finds none of the device's packages for $arch (apt-get update?)" >&2
  exit 1
fi

missing=()
for file in $wanted; do
  [ -f "$debs/$file" ] || missing+=("$file")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "device-root: downloading ${#missing[@]} of $(printf '%s\n' "$wanted" | wc -l) packages for $arch"
  # apt passes over what is already there; the build machine's own are dropped.
  (cd "$debs" && apt-get "${APT[@]}" download -qq $packages && find . -name '*.deb' ! -name "*_${arch}.deb" ! -name '*_all.deb' -delete)
fi

if [ -f "$root.stamp" ] && [ "$(cat "$root.stamp")" = "$wanted" ] && [ -d "$root" ]; then
  touch "$root.stamp"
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
