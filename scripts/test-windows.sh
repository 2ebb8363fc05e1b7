#!/usr/bin/env bash
# Usage: ./scripts/test-windows.sh
# Builds Korvanta and its tests for Windows (./scripts/build-windows.sh) and runs them under Wine:
# every test of the Windows build on Qt's offscreen platform, then the windows as Windows reports
# them, the program as the release zip holds it and as its installer installs and upgrades it
# (./scripts/make-windows-release.sh, signed with a certificate made for the test), in real windows
# on a virtual X desktop, then the program and its installer driven by the desktop tests of the
# Linux build (their "wine" label), the installer in Chinese and in English, and what a Windows
# screen reader is told of the program, read through UI Automation. Like the build, it runs in the
# Debian 13 root of ./scripts/run-in-debian.sh when this machine has another release. Needs root,
# or sudo, for the packages it installs.
#
# Wine keeps its prefix in build-windows/wine and one server for the whole run, which is ended by
# its process id at the end, as is every Wine process of the prefix.
set -euo pipefail
. "$(dirname "$0")/lib/help.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANTA_BUILD_DIR:-$root/build}-windows
desktop_build=${KORVANTA_BUILD_DIR:-$root/build}-windows-desktop

. "$root/scripts/lib/debian13.sh"
. "$root/scripts/lib/timed.sh"
. "$root/scripts/lib/virtual_desktop.sh"
run_on_debian13 "$0" "$@"
part() { timed test-windows "$@"; }

part "$root/scripts/build-windows.sh"
# shellcheck source=scripts/windows/wine-environment.sh
. "$root/scripts/windows/wine-environment.sh" "$build"

# shellcheck source=scripts/windows/wine-server.sh
. "$root/scripts/windows/wine-server.sh"

# Each GoogleTest program is one test of ctest here: the tests inside it, counted from its output.
count_google_tests() {
  awk '/^\[  PASSED  \] [0-9]+ test/ { passed += $4 }
       /^\[  SKIPPED \] [0-9]+ test/ { skipped += $4 }
       /^\[  FAILED  \] [0-9]+ test/ { failed += $4 }
       END { printf "GoogleTest under Wine: %d passed, %d skipped, %d failed\n", passed, skipped, failed }' \
    "$build/Testing/Temporary/LastTest.log"
}

prepare_wine_prefix
echo "Testing the Windows build under $(wine --version)"
start_wine
QT_QPA_PLATFORM=offscreen part ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" \
  --label-exclude windows-desktop
count_google_tests
stop_wine_server

# The windows as Windows reports them, on Qt's windows platform: real windows on a virtual desktop
# with a window manager.
start_virtual_desktop openbox
start_wine
part ctest --test-dir "$build" --output-on-failure --label-regex windows-desktop
count_google_tests
# What a Windows user downloads, signed with a certificate made for the test: the signatures; the
# zip, against what the program loads from it; the installer and an upgrade, each in a prefix of
# its own.
certificate=$build/test-certificate
part "$root/scripts/windows/make-test-certificate.sh" "$certificate"
make_signed_release() {
  KORVANTA_SIGN_PKCS12=$certificate/signing.p12 KORVANTA_SIGN_PASSWORD_FILE=$certificate/password \
    "$root/scripts/make-windows-release.sh" >"$certificate/release"
}
part make_signed_release
mapfile -t release <"$certificate/release"
part "$root/scripts/windows/check-signatures.sh" "$certificate/ca.pem" "${release[1]}" \
  "${release[0]}"
part "$root/scripts/windows/check-release.sh" "${release[1]}"
# In a Chinese locale, as most of the program's users have, Wine's reg answers in GBK.
part env LC_ALL=zh_CN.UTF-8 "$root/scripts/windows/check-installer.sh" "${release[0]}" \
  "$build"/release/Korvanta-*/ "$certificate/ca.pem"
part "$root/scripts/windows/check-upgrade.sh" "${release[0]}" "$build"/release/Korvanta-*/
stop_wine_server
stop_virtual_desktop

# The program in real windows, driven as a person drives it by the desktop tests of the Linux
# build, each with a desktop and a Wine server of its own; the installer clicked through in
# Chinese and in English, each in a fresh prefix; then what a Windows screen reader is told of the
# program, read through UI Automation by the client of the Windows build, timed on its own.
cmake -S "$root" -B "$desktop_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVANTA_BUILD_BENCHMARKS=OFF -DKORVANTA_CHECKED_TEST_LIBRARIES=OFF -DKORVANTA_DEBUG_INFO=OFF \
  -DKORVANTA_WINDOWS_PROGRAM="$build/korvanta.exe" \
  -DKORVANTA_WINDOWS_INSTALLER="${release[0]}" \
  -DKORVANTA_WINDOWS_UIA_CLIENT="$build/tests/windows/uia_client.exe" >/dev/null
part cmake --build "$desktop_build" --parallel "$(nproc)" --target desktop_wine_tests \
  desktop_installer_tests
screen_reader_tests='^desktop\.WindowsScreenReader\.'
part ctest --test-dir "$desktop_build" --output-on-failure --label-regex wine \
  --exclude-regex "$screen_reader_tests"
part ctest --test-dir "$desktop_build" --output-on-failure --label-regex wine \
  --tests-regex "$screen_reader_tests"
