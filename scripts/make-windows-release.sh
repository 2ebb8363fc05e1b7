#!/usr/bin/env bash
# Usage: ./scripts/make-windows-release.sh
# Makes what a Windows user downloads, in build-windows/ (or KORVANTA_BUILD_DIR-windows), from the
# Windows build (./scripts/build-windows.sh, which it runs first):
#   korvanta-<version>-windows-x64.zip  one folder, Korvanta-<version>/, that runs where it is
#                                       unpacked: the program, stripped, the DLLs and Qt plugins it
#                                       loads and nothing more, its licence and the licences and
#                                       sources of everything it carries, as text files of Windows
#   korvanta-<version>-setup-x64.exe    the installer of that folder
#                                       (scripts/windows/make-installer.sh)
# The folder is left beside the zip in release/. The zip holds its files in a fixed order with the
# last commit's date (SOURCE_DATE_EPOCH), so that the same commit and libraries give the same bytes.
# Like the build, it runs in the Debian 13 root when this machine has another release.
#
# With a code-signing certificate, korvanta.exe, the installer and the uninstaller that it writes
# are signed with Authenticode (SHA-256, scripts/windows/sign.sh):
#   KORVANTA_SIGN_PKCS12=korvanta.p12 KORVANTA_SIGN_PASSWORD_FILE=password \
#     ./scripts/make-windows-release.sh
# KORVANTA_SIGN_PKCS12 is a PKCS#12 file with the certificate, its chain and its RSA key,
# KORVANTA_SIGN_PASSWORD_FILE the file that holds its password; KORVANTA_SIGN_TIMESTAMP_URL, if
# set, is the time-stamp server that countersigns. In the Debian 13 root, the two files are found
# at the same paths: scripts/run-in-debian.sh mounts each there, read-only. Without them, the
# release is not signed, which it says on standard error.
set -euo pipefail
. "$(dirname "$0")/lib/help.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANTA_BUILD_DIR:-$root/build}-windows

. "$root/scripts/lib/debian13.sh"
run_on_debian13 "$0" "$@"

signing=no
if [ -n "${KORVANTA_SIGN_PKCS12:-}${KORVANTA_SIGN_PASSWORD_FILE:-}" ]; then
  for variable in KORVANTA_SIGN_PKCS12 KORVANTA_SIGN_PASSWORD_FILE; do
    if [ ! -f "${!variable:-}" ] || [ ! -r "${!variable}" ]; then
      echo "to sign, $variable must name a file that can be read, not \"${!variable:-}\"" >&2
      exit 1
    fi
  done
  # makensis signs the uninstaller from the folder of its script, where a relative path is lost.
  KORVANTA_SIGN_PKCS12=$(realpath "$KORVANTA_SIGN_PKCS12")
  KORVANTA_SIGN_PASSWORD_FILE=$(realpath "$KORVANTA_SIGN_PASSWORD_FILE")
  export KORVANTA_SIGN_PKCS12 KORVANTA_SIGN_PASSWORD_FILE
  signing=yes
fi

# Its standard output is the two files made, one a line: the installer, then the zip.
"$root/scripts/build-windows.sh" >&2
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
fi
export SOURCE_DATE_EPOCH

cache_value() {
  sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}
version=$(cache_value CMAKE_PROJECT_VERSION)
prefixes=$(cache_value KORVANTA_WINDOWS_PREFIXES | tr ';' '\n')
qt=$(grep '/qt-' <<<"$prefixes")
jpeg=$(grep '/jpeg-' <<<"$prefixes")
gcc_runtime() {
  readlink -f "$(x86_64-w64-mingw32-g++-posix -print-file-name="$1")"
}

release=$build/release
folder=Korvanta-$version
stage=$release/$folder
rm -rf "$release"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/imageformats" "$stage/licences"

# The program and what it loads: Qt finds its plugins in the folders beside the program.
ship() {
  x86_64-w64-mingw32-strip --strip-unneeded -o "$stage/$2" "$1"
}
ship "$build/korvanta.exe" korvanta.exe
[ $signing = no ] || "$root/scripts/windows/sign.sh" "$stage/korvanta.exe"
for dll in Qt6Core Qt6Gui Qt6Widgets; do
  ship "$qt/bin/$dll.dll" "$dll.dll"
done
ship "$qt/plugins/platforms/qwindows.dll" platforms/qwindows.dll
ship "$qt/plugins/styles/qmodernwindowsstyle.dll" styles/qmodernwindowsstyle.dll
ship "$qt/plugins/imageformats/qico.dll" imageformats/qico.dll
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  ship "$(gcc_runtime "$dll")" "$dll"
done

# Text files as Windows' Notepad shows them: CRLF line ends.
text() {
  local target=$1
  shift
  sed 's/\r$//; s/$/\r/' "$@" >"$stage/$target"
}
# Debian's copyright file of the package that holds a file.
debian_copyright() {
  cat "/usr/share/doc/$(dpkg -S "$1" | cut -d: -f1)/copyright"
}
text LICENSE.txt "$root/LICENSE"
text licences/Qt-LGPL-3.0.txt "$qt/notices/LGPL-3.0-only.txt"
text licences/GPL-3.0.txt "$qt/notices/GPL-3.0-only.txt"
text licences/Qt-third-party.txt "$qt/notices/third-party.txt"
text licences/Qt-Debian-copyright.txt "$qt/notices/debian-copyright.txt"
text licences/libjpeg-turbo.txt "$jpeg/notices/LICENSE.md" "$jpeg/notices/README.ijg"
text licences/libjpeg-turbo-Debian-copyright.txt "$jpeg/notices/debian-copyright.txt"
text licences/GCC-runtime.txt <(debian_copyright "$(gcc_runtime libstdc++-6.dll)")
text licences/winpthreads.txt <(debian_copyright "$(gcc_runtime libwinpthread-1.dll)")
text SOURCES.txt <(
  echo "Korvanta $version for Windows x64"
  echo
  echo "Korvanta: the source tree of this release, commit $(git -C "$root" rev-parse HEAD)."
  echo "Qt, under the GNU LGPL version 3 (licences/Qt-LGPL-3.0.txt, which adds to"
  echo "licences/GPL-3.0.txt), and its third-party code (licences/Qt-third-party.txt):"
  cat "$qt/notices/source.txt"
  echo
  echo "libjpeg-turbo (licences/libjpeg-turbo.txt), built into korvanta.exe:"
  cat "$jpeg/notices/source.txt"
  echo
  echo "The GCC runtime (libstdc++-6.dll, libgcc_s_seh-1.dll; GPL version 3 with the GCC Runtime"
  echo "Library Exception, licences/GCC-runtime.txt) and winpthreads (libwinpthread-1.dll,"
  echo "licences/winpthreads.txt), as Debian 13's mingw-w64 packages ship them:"
  dpkg-query -W -f '  ${Package} ${Version} (source ${source:Package} ${source:Version})\n' \
    "$(dpkg -S "$(gcc_runtime libstdc++-6.dll)" | cut -d: -f1)" \
    "$(dpkg -S "$(gcc_runtime libwinpthread-1.dll)" | cut -d: -f1)"
  echo
  echo "Debian keeps every version of its sources at https://snapshot.debian.org/."
  echo "FreeType, part of Qt's font rendering: Portions of this software are copyright"
  echo "(c) The FreeType Project (www.freetype.org). All rights reserved."
)

zip=$build/korvanta-$version-windows-x64.zip
rm -f "$zip"
python3 - "$release" "$folder" "$zip" <<'PYTHON'
import os, sys, time, zipfile
release, folder, target = sys.argv[1:]
stamp = time.gmtime(int(os.environ["SOURCE_DATE_EPOCH"]))[:6]
paths = [os.path.join(release, folder) + "/"]
for directory, folders, files in os.walk(os.path.join(release, folder)):
    for name in folders:
        paths.append(os.path.join(directory, name) + "/")
    paths += [os.path.join(directory, name) for name in files]
with zipfile.ZipFile(target, "w") as archive:
    for path in sorted(paths):
        entry = zipfile.ZipInfo(os.path.relpath(path, release) + ("/" if path.endswith("/") else ""), stamp)
        entry.create_system = 0
        if path.endswith("/"):
            entry.external_attr = 0x10
            archive.writestr(entry, b"")
        else:
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as file:
                archive.writestr(entry, file.read(), compresslevel=9)
PYTHON

# The installer, with the folder's files and a record of them, which a later installer and the
# uninstaller remove.
installer=$build/korvanta-$version-setup-x64.exe
"$root/scripts/windows/make-installer.sh" "$stage" "$version" "$installer"
[ $signing = yes ] || echo "the release is not signed:" \
  "KORVANTA_SIGN_PKCS12 and KORVANTA_SIGN_PASSWORD_FILE are not set" >&2
echo "$installer"
echo "$zip"
