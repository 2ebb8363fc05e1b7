#!/usr/bin/env bash
# Checks the zip of the Windows release against what the program loads: unpacks it, starts the
# program from the unpacked folder under Wine with no other folder to load DLLs from (WINEPATH
# empty), waits for its main window on the X display, and compares the DLLs and plugins that Wine
# loaded from files (native, not Wine's own) with the ones the zip ships. Fails on one loaded from
# elsewhere, shipped but never loaded, or a program that never shows its window (a missing DLL
# shows under Wine only as exit code 53). Every program and DLL in it must be hardened
# (scripts/windows/check-pe-hardening.sh). Run by scripts/test-windows.sh, with Wine's prefix and DISPLAY
# set: ./scripts/windows/check-release.sh ZIP
set -euo pipefail
zip=$1
work=$(mktemp -d)
program=
finish() {
  [ -z "$program" ] || kill "$program" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$work"
folder=$(find "$work" -mindepth 1 -maxdepth 1 -type d)
[ "$(find "$work" -mindepth 1 -maxdepth 1 | wc -l)" -eq 1 ] || {
  echo "the zip has more than one top folder:" && ls "$work"
  exit 1
}

mapfile -t portable_executables < <(find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \) | sort)
"$(dirname "$0")/check-pe-hardening.sh" "${portable_executables[@]}"
echo "the zip's ${#portable_executables[@]} programs and DLLs are hardened"

title="Korvanta V1.0  BY:Tessmir"
# grep reads the whole tree: with -q it would end early, and xwininfo fail on the closed pipe.
window_shown() {
  xwininfo -root -tree | grep -F "\"$title\"" >/dev/null
}
(cd "$folder" && WINEPATH='' WINEDEBUG=+loaddll exec wine ./korvanta.exe) 2>"$work/loads.log" &
program=$!
for _ in $(seq 600); do
  if window_shown; then
    break
  fi
  if ! kill -0 "$program" 2>/dev/null; then
    wait "$program" && status=0 || status=$?
    echo "korvanta.exe from the zip ended with exit code $status before it showed its window"
    exit 1
  fi
  sleep 0.1
done
window_shown || {
  echo "korvanta.exe from the zip showed no window \"$title\" within 60 s"
  exit 1
}
kill "$program"
wait "$program" 2>/dev/null || true
program=

python3 - "$work/loads.log" "$folder" <<'PYTHON'
import os, re, sys
log, folder = sys.argv[1:]
# Wine names a file by its path on drive Z:, with each backslash written twice.
prefix = ("z:" + folder.replace("/", "\\") + "\\").lower()
loaded, outside = set(), set()
for line in open(log, errors="replace"):
    found = re.search(r'Loaded L"(.*)" at \S+: native$', line.rstrip())
    if found:
        path = found.group(1).replace("\\\\", "\\").lower()
        if path.startswith(prefix):
            loaded.add(path[len(prefix):].replace("\\", "/"))
        else:
            outside.add(path)
loaded.discard("korvanta.exe")
shipped = {os.path.relpath(os.path.join(where, name), folder).lower()
           for where, _, names in os.walk(folder) for name in names if name.lower().endswith(".dll")}
failed = False
for path in sorted(outside):
    print("loaded from outside the folder:", path)
    failed = True
for path in sorted(shipped - loaded):
    print("shipped, never loaded:", path)
    failed = True
if not loaded:
    print("no DLL loaded from the folder: Wine wrote no load trace")
    failed = True
if not failed:
    print(f"korvanta.exe from the zip showed its window and loaded its {len(shipped)} DLLs,"
          " all of them and only them, from its own folder")
sys.exit(1 if failed else 0)
PYTHON
