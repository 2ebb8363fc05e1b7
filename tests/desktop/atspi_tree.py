#!/usr/bin/python3
"""Prints what a screen reader finds of the running Korvanta over AT-SPI, one object a line:
role | name | description | modal, indented by depth. Exits 1 while the program is not there."""
import sys

import pyatspi


def dump(node, depth):
    modal = node.getState().contains(pyatspi.STATE_MODAL)
    print("  " * depth + " | ".join(
        [node.getRoleName(), node.name, node.description, "modal" if modal else ""]))
    for child in node:
        if child is not None:
            dump(child, depth + 1)


def main():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "korvanta":
            for window in application:
                dump(window, 0)
            return 0
    return 1


sys.exit(main())
