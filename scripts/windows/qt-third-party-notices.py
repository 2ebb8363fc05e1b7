#!/usr/bin/env python3
"""Writes the notices of the third-party code in a Qt source tree, from Qt's own attribution
files (qt_attribution.json), with the full text of each licence: every entry under src/ but those
of modules and platforms that the Windows build of Korvanta leaves out.

    qt-third-party-notices.py QT-SOURCE > notices.txt
"""
import json
import sys
from pathlib import Path

# Folders of src/ whose code is not in Korvanta's Qt for Windows.
LEFT_OUT = (
    "android", "network", "sql", "xml", "dbus", "printsupport", "opengl", "openglwidgets",
    "concurrent", "tools", "testlib", "3rdparty/android", "3rdparty/wasm", "3rdparty/xcb",
    "3rdparty/dbus-ifaces", "3rdparty/libpsl", "3rdparty/VulkanMemoryAllocator",
    "3rdparty/D3D12MemoryAllocator", "3rdparty/libjpeg", "3rdparty/md4c", "3rdparty/forkfd",
    "3rdparty/gradle", "plugins/platforms/xcb", "plugins/platforms/wasm",
    "plugins/platforms/android", "plugins/platforms/cocoa", "plugins/platforms/ios",
    "plugins/platforms/eglfs", "plugins/platforms/vnc", "plugins/platforms/linuxfb",
    "plugins/platforms/vkkhrdisplay", "plugins/platforms/directfb", "plugins/platforms/wayland",
    "plugins/platforms/bsdfb", "plugins/platforms/integrity", "plugins/platforms/qnx",
    "plugins/platforms/haiku", "plugins/networkinformation", "plugins/tls", "plugins/sqldrivers",
    "plugins/imageformats/jpeg", "plugins/imageformats/gif",
)


def left_out(folder: Path, source: Path) -> bool:
    relative = folder.relative_to(source / "src").as_posix()
    return any(relative == name or relative.startswith(name + "/") for name in LEFT_OUT)


def as_list(value):
    return value if isinstance(value, list) else [value]


def main() -> None:
    source = Path(sys.argv[1])
    entries = []
    for attribution in sorted((source / "src").rglob("qt_attribution.json")):
        if left_out(attribution.parent, source):
            continue
        data = json.loads(attribution.read_text(encoding="utf-8"), strict=False)
        for entry in as_list(data):
            entries.append((attribution.parent, entry))
    out = sys.stdout
    out.write("Third-party code in Qt 6, as Qt's attribution files list it\n\n")
    for folder, entry in sorted(entries, key=lambda item: item[1]["Name"].lower()):
        out.write("=" * 78 + "\n")
        out.write(entry["Name"])
        if "Version" in entry:
            out.write(" " + entry["Version"])
        out.write("\n")
        if "Homepage" in entry:
            out.write(entry["Homepage"] + "\n")
        out.write("Used in Korvanta through: " + entry.get("QtUsage", "Qt") + "\n")
        for line in as_list(entry.get("Copyright", [])):
            out.write(line.rstrip() + "\n")
        out.write("License: " + entry.get("License", entry.get("LicenseId", "")) + "\n\n")
        files = as_list(entry.get("LicenseFile", entry.get("LicenseFiles", [])))
        for name in files:
            out.write((folder / name).read_text(encoding="utf-8", errors="replace").rstrip())
            out.write("\n\n")
    out.write("=" * 78 + "\n")


if __name__ == "__main__":
    main()
