#!/usr/bin/python3
"""Runs Orca with its debug file written line by line, so that a test reads each utterance as soon
as Orca has made it; Orca's own file is block-buffered and holds back the last ones."""
import builtins
import runpy
import sys

DEBUG_FILE = sys.argv[sys.argv.index("--debug-file") + 1]
plain_open = builtins.open


def open_line_buffered(file, mode="r", *args, **kwargs):
    if file == DEBUG_FILE and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)


builtins.open = open_line_buffered
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
