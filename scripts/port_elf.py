#!/usr/bin/env python3
"""What the handheld port's programs need from a system, read from their ELF files.

  port_elf.py bundle READELF SYSTEM FOLDER[:FOLDER...] FILE...
      Follows the shared libraries the FILEs name (DT_NEEDED), and theirs in
      turn, and prints "SONAME<TAB>PATH" for every one that is not among the
      SYSTEM's (a comma-separated list of names: what the device has), PATH
      being where the first FOLDER that has it keeps it, sorted by name.
      Fails naming any library no FOLDER has.
  port_elf.py glibc READELF FILE...
      Prints the highest GLIBC_ symbol version any FILE needs, e.g. 2.34.

  port_elf.py lower FILE FROM TO
      Rewrites FILE's needs of the C library's symbol version FROM (e.g.
      GLIBC_2.34) into needs of TO (e.g. GLIBC_2.17), a version the same
      file already needs: for a library whose only needs of FROM are
      symbols that older C libraries provide under TO (dlopen, dlsym and
      dlclose moved from libdl into libc in 2.34, and libc keeps them under
      the old version too). Fails when FILE does not need FROM.

READELF is the target's readelf (TRIPLE-readelf, or llvm-readelf).
"""
import os
import re
import struct
import subprocess
import sys

NEEDED = re.compile(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]")
GLIBC = re.compile(r"\bGLIBC_(\d+(?:\.\d+)+)\b")


def readelf(tool, args, path):
    return subprocess.run([tool, "-W", *args, path], check=True, capture_output=True, text=True).stdout


def needed(tool, path):
    return NEEDED.findall(readelf(tool, ["-d"], path))


def bundle(tool, system, folders, files):
    system = set(system.split(","))
    folders = folders.split(":")
    wanted = {}
    missing = []
    queue = list(files)
    seen = set()
    while queue:
        path = queue.pop()
        for soname in needed(tool, path):
            if soname in seen or soname in system:
                continue
            seen.add(soname)
            found = next((os.path.join(f, soname) for f in folders if os.path.lexists(os.path.join(f, soname))), None)
            if not found:
                missing.append(f"{soname} (needed by {os.path.basename(path)})")
                continue
            wanted[soname] = os.path.realpath(found)
            queue.append(wanted[soname])
    if missing:
        sys.exit("port_elf: no folder has " + ", ".join(sorted(missing)))
    for soname in sorted(wanted):
        print(f"{soname}\t{wanted[soname]}")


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


def elf_hash(name):
    h = 0
    for c in name.encode():
        h = ((h << 4) + c) & 0xFFFFFFFF
        g = h & 0xF0000000
        if g:
            h ^= g >> 24
        h &= ~g & 0xFFFFFFFF
    return h


def lower(path, old, new):
    with open(path, "rb") as f:
        data = bytearray(f.read())
    if data[:4] != b"\x7fELF" or data[5] != 1:
        sys.exit(f"port_elf: {path} is no little-endian ELF file")
    wide = data[4] == 2
    if wide:
        shoff, = struct.unpack_from("<Q", data, 0x28)
        shentsize, shnum = struct.unpack_from("<HH", data, 0x3A)
    else:
        shoff, = struct.unpack_from("<I", data, 0x20)
        shentsize, shnum = struct.unpack_from("<HH", data, 0x2E)
    sections = []
    for i in range(shnum):
        at = shoff + i * shentsize
        if wide:
            _, kind, _, _, offset, size, link, _, _, _ = struct.unpack_from("<IIQQQQIIQQ", data, at)
        else:
            _, kind, _, _, offset, size, link, _, _, _ = struct.unpack_from("<IIIIIIIIII", data, at)
        sections.append((kind, offset, size, link))
    SHT_GNU_VERNEED = 0x6FFFFFFE
    verneed = [s for s in sections if s[0] == SHT_GNU_VERNEED]
    if not verneed:
        sys.exit(f"port_elf: {path} needs no symbol versions")
    _, offset, _, link = verneed[0]
    strings = sections[link][1]

    def name_at(where):
        end = data.index(b"\0", strings + where)
        return data[strings + where:end].decode()

    needs = []  # (offset of the vernaux entry, its name)
    entry = offset
    while True:
        _, count, _, aux, following = struct.unpack_from("<HHIII", data, entry)
        at = entry + aux
        for _ in range(count):
            _, _, _, name, next_aux = struct.unpack_from("<IHHII", data, at)
            needs.append((at, name, name_at(name)))
            if not next_aux:
                break
            at += next_aux
        if not following:
            break
        entry += following
    targets = [n for n in needs if n[2] == old]
    replacement = [n for n in needs if n[2] == new]
    if not targets:
        sys.exit(f"port_elf: {path} does not need {old}")
    if not replacement:
        sys.exit(f"port_elf: {path} needs no {new} to stand for {old}")
    for at, _, _ in targets:
        struct.pack_into("<I", data, at, elf_hash(new))
        struct.pack_into("<I", data, at + 8, replacement[0][1])
    with open(path, "wb") as f:
        f.write(data)


def main(argv):
    if len(argv) >= 6 and argv[1] == "bundle":
        bundle(argv[2], argv[3], argv[4], argv[5:])
    elif len(argv) == 5 and argv[1] == "lower":
        lower(argv[2], argv[3], argv[4])
    elif len(argv) >= 4 and argv[1] == "glibc":
        glibc(argv[2], argv[3:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
