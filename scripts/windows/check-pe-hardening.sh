#!/usr/bin/env bash
# Fails on a Windows program or DLL built without the protections Windows gives a file that asks:
# ASLR with high entropy (DYNAMIC_BASE, HIGH_ENTROPY_VA) and DEP (NX_COMPAT); a program (.exe)
# must also be one of the desktop (the Windows GUI subsystem), which opens no console window.
# Prints what each file lacks: ./scripts/windows/check-pe-hardening.sh FILE...
set -euo pipefail
if [ $# -eq 0 ]; then
  echo "usage: $0 FILE..." >&2
  exit 2
fi
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}
failed=0
for file in "$@"; do
  headers=$("$objdump" -p "$file")
  # The flags objdump names under the DllCharacteristics value of the optional header, one a line;
  # the rest of its output holds names of the file's own, such as those of its exports.
  flags=$(awk '/^DllCharacteristics\t/ { inside = 1; next }
               inside && /^\t+[A-Z_]+$/ { print $1; next }
               { inside = 0 }' <<<"$headers")
  missing=()
  for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    grep -qxF "$flag" <<<"$flags" || missing+=("$flag")
  done
  if [[ ${file,,} == *.exe ]] && ! grep -q '^Subsystem.*(Windows GUI)' <<<"$headers"; then
    missing+=("the Windows GUI subsystem")
  fi
  if [ ${#missing[@]} -gt 0 ]; then
    echo "$file lacks: ${missing[*]}"
    failed=1
  fi
done
exit "$failed"
