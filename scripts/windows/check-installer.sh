#!/usr/bin/env bash
# Checks the Windows installer under Wine, in a fresh Wine prefix whose user profile path holds
# Chinese characters: a silent install (/S) puts the release folder into
# %LOCALAPPDATA%\Programs\Korvanta with the uninstaller and the record of what it installed
# (installed-files.txt), a Start menu entry and an entry of Settings > Apps, and no desktop
# shortcut; the installed program shows its main window; while it runs, an install over it ends
# without changing anything (exit code 2); once it is closed, an install over it succeeds; a silent
# uninstall leaves no file, folder or registry key of Korvanta.
# With the certificate authority of a signed release, the uninstaller that the installer wrote
# must verify against it (scripts/windows/verify-signature.sh). Run by scripts/test-windows.sh on
# its X display:
#   ./scripts/windows/check-installer.sh INSTALLER RELEASE-FOLDER [CA]
set -euo pipefail
installer=$(realpath "$1")
release=$(realpath "$2")
ca=${3:-}
# shellcheck source=scripts/windows/installer-prefix.sh
. "$(dirname "$0")/installer-prefix.sh"
make_fresh_prefix

check_installed() {
  [ -d "$installed" ] || {
    fail "$1: nothing in $installed"
    return
  }
  local difference
  difference=$(diff <({ files_of "$release"; echo ./uninstall.exe; echo ./installed-files.txt; } |
    sort) <(files_of "$installed") | grep '^[<>]' || true)
  [ -z "$difference" ] ||
    fail "$1: the installed files differ from the release, uninstaller and record (<): $difference"
  [ -f "$start_menu_entry" ] || fail "$1: no Start menu entry"
  [ ! -e "$profile/Desktop/Korvanta.lnk" ] || fail "$1: a desktop shortcut, which a silent install must not make"
  local entry
  entry=$(wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r')
  local value
  # reg writes the user's Chinese name in the console's code page: as question marks in a C locale,
  # in GBK in a Chinese one. The paths are matched from the profile's folder on, byte by byte, as
  # GBK is no text of this machine's locale.
  local expected=(
    '^DisplayName REG_SZ Korvanta$' '^DisplayVersion REG_SZ 1\.0$'
    '^Publisher REG_SZ the Korvanta authors$' '^NoModify REG_DWORD 0x1$' '^NoRepair REG_DWORD 0x1$'
    '^DisplayIcon REG_SZ C:\\users\\[^\\]*\\AppData\\Local\\Programs\\Korvanta\\korvanta\.exe,0$'
    '^InstallLocation REG_SZ C:\\users\\[^\\]*\\AppData\\Local\\Programs\\Korvanta$'
    '^UninstallString REG_SZ "C:\\users\\[^\\]*\\AppData\\Local\\Programs\\Korvanta\\uninstall\.exe"$'
    '^QuietUninstallString REG_SZ "C:\\users\\[^\\]*\\AppData\\Local\\Programs\\Korvanta\\uninstall\.exe" /S$'
  )
  local value
  for value in "${expected[@]}"; do
    LC_ALL=C awk '{ $1 = $1; print }' <<<"$entry" | LC_ALL=C grep -q -- "$value" ||
      fail "$1: the uninstall entry lacks $value"
  done
  local size
  size=$(LC_ALL=C awk '$1 == "EstimatedSize" { print $3 }' <<<"$entry")
  [ -n "$size" ] && [ $((size)) -gt 10000 ] || fail "$1: the uninstall entry has no size in KiB (${size:-none})"
}

status=$(run_to_end "$installer" /S)
[ "$status" = 0 ] || fail "the first install ended with exit code $status"
check_installed "first install"
if [ -n "$ca" ]; then
  "$(dirname "$0")/verify-signature.sh" "$ca" "$installed/uninstall.exe" ||
    fail "the installed uninstaller is not signed as it should be"
fi

start_installed_program || fail "the installed program showed no main window"
before=$(cd "$installed" && find . -type f -printf '%p %s %T@\n' | sort)
status=0
wine "$installer" /S >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || fail "an install over the running program ended with exit code $status, not 2"
[ "$(cd "$installed" && find . -type f -printf '%p %s %T@\n' | sort)" = "$before" ] ||
  fail "an install over the running program changed the installed files"
stop_installed_program

status=$(run_to_end "$installer" /S)
[ "$status" = 0 ] || fail "the install over the closed program ended with exit code $status"
check_installed "install over an install"

status=$(run_to_end "$installed/uninstall.exe" /S)
[ "$status" = 0 ] || fail "the uninstall ended with exit code $status"
check_nothing_left "after the uninstall"
# NSIS's uninstaller runs from a copy in the user's temporary folder, which it leaves there.
nsis_temporary=$(cd "$profile/AppData/Local/Temp" && find . -mindepth 1 -maxdepth 1 | sed 's|^\./||' | tr '\n' ' ')
[ $failed -eq 1 ] || echo "installed, started, refused over the running program, installed over, uninstalled: nothing of Korvanta left; NSIS left in the temporary folder: ${nsis_temporary:-nothing}"
exit "$failed"
