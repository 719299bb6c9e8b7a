#!/usr/bin/env python3
"""What the handheld port's programs need from a system, read from their ELF files.

  port_elf.py bundle READELF DEVICE_ROOT TRIPLE FILE...
      Follows the shared libraries the FILEs name (DT_NEEDED), and theirs in
      turn, and prints "bundle<TAB>SONAME<TAB>PATH" for every one the device's
      own system (DEVICE_ROOT, a root made of its packages) lacks, PATH being
      where the build machine has it for the target (/usr/lib/TRIPLE,
      /lib/TRIPLE), then "device<TAB>SONAME" for every one taken from the
      device. Each sorted by name. Fails naming any library found in neither
      place.
  port_elf.py glibc READELF FILE...
      Prints the highest GLIBC_ symbol version any FILE needs, e.g. 2.34.

READELF is the target's readelf (TRIPLE-readelf).
"""
import os
import re
import subprocess
import sys

NEEDED = re.compile(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]")
GLIBC = re.compile(r"\bGLIBC_(\d+(?:\.\d+)+)\b")


def readelf(tool, args, path):
    return subprocess.run([tool, "-W", *args, path], check=True, capture_output=True, text=True).stdout


def needed(tool, path):
    return NEEDED.findall(readelf(tool, ["-d"], path))


def library_folders(root, triple):
    return [os.path.join(root, sub) for sub in (f"lib/{triple}", f"usr/lib/{triple}", "lib", "usr/lib")]


def find(folders, soname):
    for folder in folders:
        candidate = os.path.join(folder, soname)
        # lexists: a device root made with dpkg -x keeps links absolute to its own /.
        if os.path.lexists(candidate):
            return candidate
    return None


def bundle(tool, root, triple, files):
    device = library_folders(root, triple)
    build = library_folders("/", triple)[:2]
    wanted = {}
    on_device = set()
    missing = []
    queue = list(files)
    seen = set()
    while queue:
        path = queue.pop()
        for soname in needed(tool, path):
            if soname in seen:
                continue
            seen.add(soname)
            if find(device, soname):
                on_device.add(soname)
                continue
            found = find(build, soname)
            if not found:
                missing.append(f"{soname} (needed by {os.path.basename(path)})")
                continue
            wanted[soname] = os.path.realpath(found)
            queue.append(wanted[soname])
    if missing:
        sys.exit("port_elf: neither the device nor the build machine has " + ", ".join(sorted(missing)))
    for soname in sorted(wanted):
        print(f"bundle\t{soname}\t{wanted[soname]}")
    for soname in sorted(on_device):
        print(f"device\t{soname}")


def glibc(tool, files):
    versions = set()
    for path in files:
        # The version needs (.gnu.version_r) only: what the file asks of the C library.
        text = readelf(tool, ["-V"], path)
        needs = text.split("Version needs section", 1)
        if len(needs) == 2:
            versions.update(GLIBC.findall(needs[1]))
    if not versions:
        sys.exit("port_elf: no file needs a GLIBC_ version")
    print(max(versions, key=lambda v: tuple(int(p) for p in v.split("."))))


def main(argv):
    if len(argv) >= 5 and argv[1] == "bundle":
        bundle(argv[2], argv[3], argv[4], argv[5:])
    elif len(argv) >= 4 and argv[1] == "glibc":
        glibc(argv[2], argv[3:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
