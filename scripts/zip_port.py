#!/usr/bin/env python3
"""Zips a folder the same way every time:  zip_port.py FOLDER OUT.zip EPOCH

Every entry below FOLDER, folders included, by name in byte order, dated
EPOCH (seconds, as UTC), with its Unix permissions and nothing else of the
file system (no owners, no extra time fields): the same files make the same
bytes. Links are refused: a handheld's card (FAT, exFAT) cannot hold them.
"""
import os
import stat
import sys
import time
import zipfile


def entries(top):
    found = []
    for folder, dirs, files in os.walk(top):
        for name in dirs + files:
            path = os.path.join(folder, name)
            if os.path.islink(path):
                sys.exit(f"zip_port: {path} is a link")
            found.append(os.path.relpath(path, top).replace(os.sep, "/"))
    return sorted(found, key=lambda name: name.encode())


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    top, out, epoch = argv[1], argv[2], int(argv[3])
    # Zip dates start in 1980 and have two-second steps.
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    new = out + ".new"
    with zipfile.ZipFile(new, "w") as archive:
        for name in entries(top):
            path = os.path.join(top, name)
            mode = os.stat(path).st_mode
            if stat.S_ISDIR(mode):
                info = zipfile.ZipInfo(name + "/", stamp)
                info.external_attr = (stat.S_IFDIR | 0o755) << 16 | 0x10
                archive.writestr(info, b"")
                continue
            info = zipfile.ZipInfo(name, stamp)
            info.create_system = 3
            executable = mode & stat.S_IXUSR
            info.external_attr = (stat.S_IFREG | (0o755 if executable else 0o644)) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as source:
                archive.writestr(info, source.read(), compresslevel=9)
    os.replace(new, out)


if __name__ == "__main__":
    main(sys.argv)
