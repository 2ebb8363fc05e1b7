#!/usr/bin/env python3
"""Prints the include circles among the units of a folder and fails when there is one.

A unit is a header and its source file of the same name, counted as one. Unit A reaches unit B
when a file of A includes a header of B, directly or through other units of the folder. Two units
that reach each other stand in one circle; each circle is printed on a line of its own.
Usage: include_circles.py ROOT FOLDER  (FOLDER relative to ROOT, e.g. toolkit)
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def units_of(root, folder):
    units = {}
    for path in sorted((root / folder).glob("*")):
        if path.suffix in (".h", ".cpp"):
            units.setdefault(path.stem, []).append(path)
    return units


def arrows(root, folder, units):
    reaches = {unit: set() for unit in units}
    for unit, files in units.items():
        for path in files:
            for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
                target = pathlib.PurePosixPath(included)
                if str(target.parent) == folder and target.stem in units and target.stem != unit:
                    reaches[unit].add(target.stem)
    return reaches


def circles(reaches):
    """Strongly connected components of more than one unit (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for other in sorted(reaches[unit]):
            if other not in index:
                visit(other)
                low[unit] = min(low[unit], low[other])
            elif other in on_stack:
                low[unit] = min(low[unit], index[other])
        if low[unit] == index[unit]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == unit:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for unit in sorted(reaches):
        if unit not in index:
            visit(unit)
    return found


def main():
    root, folder = pathlib.Path(sys.argv[1]), sys.argv[2]
    units = units_of(root, folder)
    found = circles(arrows(root, folder, units))
    headers_alone = sorted(u for u, files in units.items() if all(f.suffix == ".h" for f in files))
    print(f"{len(units)} units in {folder}/, {len(found)} include circles")
    for component in found:
        print("circle: " + ", ".join(component))
    if headers_alone:
        print("headers without a source file: " + ", ".join(headers_alone))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
