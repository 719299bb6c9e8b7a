#!/usr/bin/env python3
"""Packs one language's pictures with words into one file for the web page:
python3 pagepictures.py RUN_DIR LANGUAGE OUTPUT

The asset tool draws each language's pictures with words into the run
directory's locale/LANG/graphics/ and locale/LANG/skins/SKIN/ (about 1.3 MB
a language). The page's data package carries none of them, so that a first
visit does not fetch every language's; the page fetches this file for the
language in use only and writes its pictures into the game's files, where
the game's own loading finds them.

The file (pictures-LANG.bin in the site):

    PLUMBIX-PICTURES 1\\n
    SIZE PATH\\n            one line a picture: its size in bytes (decimal)
    ...                     and its path in the run directory
    \\n                      an empty line ends the index
    BYTES                   every picture's bytes, in the index's order

PATH is locale/LANG/graphics/NAME.png or locale/LANG/skins/SKIN/NAME.png (or letters.dat,
where the title's letters are placed, beside them)
(letters, digits, '_', '-' and '.' in its names); the index is ASCII and
sorted by path, so that the same pictures give the same bytes. A file whose
length is not the index's and its sizes' is not one (page.js refuses it)."""
import os
import re
import sys

MAGIC = b"PLUMBIX-PICTURES 1\n"
NAME = re.compile(r"^[A-Za-z0-9_.-]+$")


def pictures(run_dir, language):
    """The paths (relative to run_dir) of a language's pictures, sorted."""
    found = []
    base = os.path.join("locale", language)
    for top in ("graphics", "skins"):
        root = os.path.join(run_dir, base, top)
        for folder, dirs, files in os.walk(root):
            dirs.sort()
            for name in files:
                # the pictures, and the title's letters' places (letters.dat)
                if not name.lower().endswith(".png") and name != "letters.dat":
                    continue
                path = os.path.relpath(os.path.join(folder, name), run_dir).replace(os.sep, "/")
                parts = path.split("/")
                depth_ok = len(parts) == 4 if top == "graphics" else len(parts) == 5
                if not depth_ok or not all(NAME.match(p) and p not in (".", "..") for p in parts):
                    raise SystemExit(f"pagepictures: {path}: not a picture path the page takes")
                found.append(path)
    return sorted(found)


def main():
    if len(sys.argv) != 4:
        raise SystemExit("usage: pagepictures.py RUN_DIR LANGUAGE OUTPUT")
    run_dir, language, output = sys.argv[1:]
    if not NAME.match(language):
        raise SystemExit(f"pagepictures: {language}: not a language name")
    paths = pictures(run_dir, language)
    if not paths:
        raise SystemExit(f"pagepictures: {run_dir}/locale/{language} holds no pictures")
    blobs = []
    index = [MAGIC]
    for path in paths:
        with open(os.path.join(run_dir, path), "rb") as f:
            data = f.read()
        blobs.append(data)
        index.append(f"{len(data)} {path}\n".encode("ascii"))
    index.append(b"\n")
    temporary = output + ".part"
    with open(temporary, "wb") as f:
        f.write(b"".join(index))
        for data in blobs:
            f.write(data)
    os.replace(temporary, output)


if __name__ == "__main__":
    main()
