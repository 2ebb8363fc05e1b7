#!/usr/bin/env bash
# Makes the installer of a release folder with NSIS (packaging/windows/korvanta.nsi), for a
# version, with the folder's files and a record of what it installs: installed-files.txt in the
# install folder, from which the uninstaller and the installer of any later version remove exactly
# those files. The folder's files are dated SOURCE_DATE_EPOCH first, as NSIS keeps each file's
# date. With KORVANTA_SIGN_PKCS12 set, the installer and the uninstaller that it writes are signed
# (scripts/windows/sign.sh). Run by scripts/make-windows-release.sh, and by the upgrade check for a
# version of its own, with zlib as the compressor, which is several times faster than LZMA:
#   scripts/windows/make-installer.sh RELEASE-FOLDER VERSION INSTALLER [COMPRESSOR]
set -euo pipefail
stage=$(realpath "$1")
version=$2
installer=$(realpath -m "$3")
compressor=${4:-lzma}
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# NSIS's strings and the record carry these names as they are; "$" or a quote would need escaping.
unusual=$(find "$stage" -mindepth 1 -printf '%P\n' | grep -v '^[A-Za-z0-9._/+-]*$' || true)
if [ -n "$unusual" ]; then
  echo "the installer cannot carry these names of $stage: $unusual" >&2
  exit 1
fi

# A path of the folder, ./a/b, as one under the install folder: \a\b.
windows_name() {
  local name=${1#.}
  echo "${name//\//\\}"
}
{
  echo '!macro InstallReleaseFiles'
  while read -r folder; do
    echo "  SetOutPath \"\$INSTDIR$(windows_name "$folder")\""
    find "$stage/$folder" -mindepth 1 -maxdepth 1 -type f | sort |
      sed 's|/\./|/|; s/^/  File "/; s/$/"/'
  done < <(cd "$stage" && find . -type d | sort)
  echo '!macroend'
} >"$work/release-files.nsh"

# The record, as Notepad shows it: the files, the uninstaller, then the folders, deepest first,
# each ending in a backslash, so that each is empty when it is reached.
record=$work/installed-files.txt
{
  echo "; Korvanta $version: what its installer put here, which its uninstaller removes"
  (cd "$stage" && find . -type f | sort) | while read -r file; do
    windows_name "$file" | cut -c2-
  done
  echo 'uninstall.exe'
  (cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r folder; do
    echo "$(windows_name "$folder" | cut -c2-)\\"
  done
} | sed 's/$/\r/' >"$record"

find "$stage" "$record" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
signing=()
if [ -n "${KORVANTA_SIGN_PKCS12:-}" ]; then
  signing=(-DSIGN="$root/scripts/windows/sign.sh")
fi
# Its icon is the program's, with the 16 x 16 image that title bars take.
python3 "$root/scripts/windows/installer-icon.py" "$root/assets/korvanta.ico" "$work/installer.ico"
makensis -INPUTCHARSET UTF8 -V2 -DVERSION="$version" -DSTAGE="$stage" \
  -DFILES="$work/release-files.nsh" -DRECORD="$record" -DCOMPRESSOR="$compressor" \
  -DICON="$work/installer.ico" -DOUTFILE="$installer" "${signing[@]}" \
  "$root/packaging/windows/korvanta.nsi" >&2
if [ -n "${KORVANTA_SIGN_PKCS12:-}" ]; then
  "$root/scripts/windows/sign.sh" "$installer"
fi
