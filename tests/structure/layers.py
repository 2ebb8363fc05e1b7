#!/usr/bin/env python3
"""Fails when a file includes from a room that is not below its own, naming the file and include.

The rooms come in layers, from the bottom up, as the top-level CMakeLists.txt declares them
(KORVANTA_LAYERS): each argument after ROOT is one layer, its rooms separated by commas. A file
belongs to the room of the longest path that holds it (picture/box/x.cpp to picture/box, not to
picture), and may include from its own room and from the rooms of lower layers: not from the
other rooms of its layer, nor from above. An include names a file by its path from ROOT
("toolkit/toolkit.h"), and a quoted include without a folder is refused; one outside every room
(a library's) is left alone.
Usage: layers.py ROOT LAYER...  (e.g. layers.py . calc,assets picture/box toolkit)
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = (".h", ".cpp", ".c", ".cc", ".hpp")


def room_of(path, rooms):
    """The room holding a path from ROOT, the innermost one; None outside every room."""
    holders = [room for room in rooms if path == room or path.startswith(room + "/")]
    return max(holders, key=len) if holders else None


def offences(root, layers):
    layer_of = {room: number for number, layer in enumerate(layers) for room in layer}
    found = []
    for room in layer_of:
        for path in sorted((root / room).rglob("*")):
            relative = path.relative_to(root).as_posix()
            if path.suffix not in SOURCES or room_of(relative, layer_of) != room:
                continue
            lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, start=1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                if "/" not in match.group(1):
                    found.append(f'{relative}:{number}: includes "{match.group(1)}", which '
                                 "names no room: a file of the project is included by its path "
                                 "from the top folder")
                    continue
                other = room_of(match.group(1), layer_of)
                if other is None or other == room or layer_of[other] < layer_of[room]:
                    continue
                where = "of its own layer" if layer_of[other] == layer_of[room] else "above it"
                found.append(f'{relative}:{number}: includes "{match.group(1)}" from {other}/, '
                             f"a room {where} ({room}/ may include from "
                             f"{', '.join(below(room, layers)) or 'no other room'})")
    return found


def below(room, layers):
    rooms = []
    for layer in layers:
        if room in layer:
            return [other + "/" for other in rooms]
        rooms.extend(layer)
    return rooms


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    root = pathlib.Path(sys.argv[1])
    layers = [layer.split(",") for layer in sys.argv[2:]]
    found = offences(root, layers)
    for offence in found:
        print(offence)
    if found:
        sys.exit(1)
    print("no file includes from a room that is not below its own:",
          " < ".join(",".join(layer) for layer in layers))


if __name__ == "__main__":
    main()
