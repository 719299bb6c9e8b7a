#!/usr/bin/env python3
"""Checks the handheld port's catalogue entry against what its zip holds:

  port_json.py PORT_ZIP [READELF]

port.json (in the port's folder) must be the catalogue's version 4 form:
its name the port folder's zip, its items at the zip's top, every attr the
catalogue reads, the puzzle genre, an arch list naming exactly the games the
zip holds (plumbix.<arch>, each an ELF file of that machine), a min_glibc
equal to the newest C library version any ELF file of the zip needs, and
an image that the zip holds. gameinfo.xml must name the launcher and the
screenshot, and the screenshot must be a PNG picture. Prints what it found;
exits non-zero naming every mismatch.
"""
import json
import re
import subprocess
import sys
import tempfile
import zipfile
import xml.etree.ElementTree as ElementTree

ATTR = ["title", "porter", "desc", "inst", "genres", "image", "rtr", "exp", "runtime", "reqs", "arch", "min_glibc"]
MACHINES = {"aarch64": "AArch64", "armhf": "ARM"}
GLIBC = re.compile(r"\bGLIBC_(\d+(?:\.\d+)+)\b")


def version(text):
    return tuple(int(part) for part in text.split("."))


def check(zip_path, readelf):
    problems = []
    with zipfile.ZipFile(zip_path) as archive, tempfile.TemporaryDirectory() as work:
        names = archive.namelist()
        archive.extractall(work)
        top = sorted({name.split("/")[0] + ("/" if "/" in name else "") for name in names})
        folders = [name[:-1] for name in top if name.endswith("/")]
        if len(folders) != 1:
            return [f"the zip's top holds {top}, not one port folder"]
        folder = folders[0]
        try:
            port = json.loads(archive.read(f"{folder}/port.json"))
        except (KeyError, ValueError) as error:
            return [f"{folder}/port.json cannot be read: {error}"]

        if port.get("version") != 4:
            problems.append(f"version is {port.get('version')!r}, not 4")
        if port.get("name") != f"{folder}.zip":
            problems.append(f"name is {port.get('name')!r}, not {folder}.zip")
        items = port.get("items") or []
        if sorted(items) != top:
            problems.append(f"items {items} are not the zip's top {top}")
        attr = port.get("attr") or {}
        for key in ATTR:
            if key not in attr:
                problems.append(f"attr has no {key}")
        if not attr.get("title") or not attr.get("desc") or not attr.get("porter"):
            problems.append("attr's title, desc and porter must not be empty")
        if "puzzle" not in (attr.get("genres") or []):
            problems.append(f"genres {attr.get('genres')} lack puzzle")

        # The games the zip holds, each checked to be built for its machine.
        games = sorted(name.split(".", 1)[1] for name in names
                       if re.fullmatch(rf"{re.escape(folder)}/{re.escape(folder)}\.[a-z0-9_]+", name))
        for arch in games:
            header = subprocess.run([readelf, "-h", f"{work}/{folder}/{folder}.{arch}"],
                                    capture_output=True, text=True).stdout
            if arch not in MACHINES or f"Machine:                           {MACHINES[arch]}" not in header:
                problems.append(f"{folder}.{arch} is no {arch} game")
            if f"{folder}/libs.{arch}/" not in names:
                problems.append(f"the zip has no libs.{arch}/ for the {arch} game")
        if sorted(attr.get("arch") or []) != games:
            problems.append(f"arch {attr.get('arch')} is not the games the zip holds {games}")

        # The C library floor, measured over every ELF file.
        newest = None
        for name in names:
            path = f"{work}/{name}"
            if name.endswith("/") or archive.read(name)[:4] != b"\x7fELF":
                continue
            text = subprocess.run([readelf, "-VW", path], capture_output=True, text=True, check=True).stdout
            needs = text.split("Version needs section", 1)
            for found in GLIBC.findall(needs[1] if len(needs) == 2 else ""):
                if newest is None or version(found) > version(newest):
                    newest = found
        if attr.get("min_glibc") != newest:
            problems.append(f"min_glibc is {attr.get('min_glibc')!r}, but the files need glibc {newest}")

        image = attr.get("image") or {}
        for kind, picture in (image.items() if isinstance(image, dict) else []):
            if f"{folder}/{picture}" not in names:
                problems.append(f"image {kind} names {picture}, which the port folder lacks")
        if f"{folder}/README.md" not in names:
            problems.append("the port folder has no README.md")
        screenshot = f"{folder}/screenshot.png"
        if screenshot not in names or archive.read(screenshot)[:8] != b"\x89PNG\r\n\x1a\n":
            problems.append("the port folder has no screenshot.png that is a PNG picture")
        try:
            game = ElementTree.fromstring(archive.read(f"{folder}/gameinfo.xml")).find("game")
            launcher = [item for item in top if item.endswith(".sh")]
            if game is None or game.findtext("path") != f"./{launcher[0] if launcher else '?'}":
                problems.append("gameinfo.xml does not name the launcher")
            if game is None or game.findtext("image") != f"./{screenshot}":
                problems.append("gameinfo.xml does not name the screenshot")
            if game is None or game.findtext("name") != attr.get("title"):
                problems.append("gameinfo.xml names another title than port.json")
        except (KeyError, ElementTree.ParseError) as error:
            problems.append(f"gameinfo.xml cannot be read: {error}")
        print(f"port_json: {folder}.zip, arch {games}, min_glibc {newest}, items {items}")
    return problems


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit(__doc__)
    problems = check(argv[1], argv[2] if len(argv) == 3 else "llvm-readelf")
    for problem in problems:
        print(f"port_json: FAILED: {problem}", file=sys.stderr)
    if problems:
        sys.exit(1)
    print("port_json: port.json matches what the zip holds")


if __name__ == "__main__":
    main(sys.argv)
