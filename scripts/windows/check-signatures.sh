#!/usr/bin/env bash
# Checks the Authenticode signatures of a signed Windows release against the certificate authority
# of its certificate: korvanta.exe as the zip holds it, and the installer, verify with SHA-256; the
# program with one byte of its signed code changed does not, as its digest no longer matches. The
# uninstaller is checked where the installer writes it (scripts/windows/check-installer.sh). Run
# by scripts/test-windows.sh:
#   scripts/windows/check-signatures.sh CA ZIP INSTALLER
set -euo pipefail
ca=$1
zip=$2
installer=$3
verify=$(dirname "$0")/verify-signature.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

python3 - "$zip" "$work/korvanta.exe" <<'PYTHON'
import sys, zipfile
archive, target = sys.argv[1:]
with zipfile.ZipFile(archive) as release:
    name = next(name for name in release.namelist() if name.endswith("/korvanta.exe"))
    open(target, "wb").write(release.read(name))
PYTHON
for program in "$work/korvanta.exe" "$installer"; do
  if ! "$verify" "$ca" "$program"; then
    echo "$(basename "$program") is not signed as it should be"
    failed=1
  fi
done

# The middle of the program is code or data, which the signature covers.
cp "$work/korvanta.exe" "$work/altered.exe"
middle=$(($(stat -c %s "$work/altered.exe") / 2))
python3 - "$work/altered.exe" "$middle" <<'PYTHON'
import sys
path, offset = sys.argv[1], int(sys.argv[2])
with open(path, "r+b") as program:
    program.seek(offset)
    byte = program.read(1)[0]
    program.seek(offset)
    program.write(bytes([byte ^ 0xFF]))
PYTHON
if report=$("$verify" "$ca" "$work/altered.exe"); then
  echo "$report"
  echo "korvanta.exe with the byte at $middle changed still verifies"
  failed=1
elif ! grep -q MISMATCH <<<"$report"; then
  echo "$report"
  echo "korvanta.exe with the byte at $middle changed fails to verify, but not for its digest"
  failed=1
else
  echo "${report//altered.exe/korvanta.exe with the byte at $middle changed}"
fi
[ $failed -eq 1 ] ||
  echo "the program and the installer verify against the authority; the altered program does not"
exit "$failed"
