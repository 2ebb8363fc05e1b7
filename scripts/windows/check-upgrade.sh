#!/usr/bin/env bash
# Checks an upgrade with the Windows installer under Wine, in a fresh Wine prefix: the release's
# installer, then that of a later version ("<version>.1", made from the release folder without its
# imageformats/ folder) over it. After the upgrade, the install folder holds what the later version
# installs and nothing of the earlier one, its one entry of Settings > Apps names the later version,
# and the program shows its main window; after the uninstall, nothing of either is left. Then the
# same upgrade into another folder, with files of the user's own in both: the earlier folder keeps
# only the user's, and so does the later one after the uninstall. Run by scripts/test-windows.sh on
# its X display:
#   ./scripts/windows/check-upgrade.sh INSTALLER RELEASE-FOLDER
set -euo pipefail
installer=$(realpath "$1")
release=$(realpath "$2")
# shellcheck source=scripts/windows/installer-prefix.sh
. "$(dirname "$0")/installer-prefix.sh"

# The later version's folder, and its installer, made while Wine makes the prefix, with a faster
# compressor than a release's.
version=${release##*/Korvanta-}
later_version=$version.1
later=$work/Korvanta-$later_version
cp -a "$release" "$later"
rm -r "$later/imageformats"
later_installer=$work/korvanta-$later_version-setup-x64.exe
SOURCE_DATE_EPOCH=$(stat -c %Y "$release/korvanta.exe") \
  setsid "$(dirname "$0")/make-installer.sh" "$later" "$later_version" "$later_installer" zlib &
program=$!
make_fresh_prefix
wait "$program"
program=
uninstall_keys='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# Fails unless a folder holds exactly the files listed, as ./a/b: check_files WHEN FOLDER FILE...
check_files() {
  local when=$1 folder=$2
  shift 2
  local difference
  difference=$(diff <(printf '%s\n' "$@" | sort) <(files_of "$folder") | grep '^[<>]' || true)
  if [ -n "$difference" ]; then
    fail "$when, ${folder#"$profile"/} holds other files than it should" \
      "(< missing, > not its own): $difference"
  else
    echo "$when, ${folder#"$profile"/} holds the files it should, and only them ($#)"
  fi
}

# Fails unless Settings > Apps has one entry of Korvanta, for a version in a folder.
check_entry() {
  local when=$1 version=$2 folder=$3 entries
  entries=$(wine reg query "$uninstall_keys" /s 2>/dev/null | tr -d '\r' | awk '{ $1 = $1; print }')
  local names
  names=$(grep -c '^DisplayName REG_SZ Korvanta$' <<<"$entries" || true)
  [ "$names" = 1 ] || fail "$when, Settings > Apps has $names entries of Korvanta, not 1"
  grep -qx "DisplayVersion REG_SZ ${version//./\\.}" <<<"$entries" ||
    fail "$when, the entry does not name version $version: $(grep DisplayVersion <<<"$entries")"
  # reg writes the user's Chinese name as question marks: the folder is matched from its end.
  grep -q "^InstallLocation REG_SZ .*\\\\${folder##*/}$" <<<"$entries" ||
    fail "$when, the entry does not name the folder $folder: $(grep InstallLocation <<<"$entries")"
  echo "$when, Settings > Apps: $(grep -E '^(DisplayName|DisplayVersion|InstallLocation) ' \
    <<<"$entries" | awk '{ print $1 "=" $3 }' | tr '\n' ' ')"
}

mapfile -t later_files < <(files_of "$later"; echo ./uninstall.exe; echo ./installed-files.txt)

status=$(run_to_end "$installer" /S)
[ "$status" = 0 ] || fail "the install of $version ended with exit code $status"
[ -f "$installed/imageformats/qico.dll" ] ||
  fail "the install of $version lacks imageformats/qico.dll, which the later version drops"
status=$(run_to_end "$later_installer" /S)
[ "$status" = 0 ] || fail "the upgrade to $later_version ended with exit code $status"
check_files "after the upgrade" "$installed" "${later_files[@]}"
[ ! -e "$installed/imageformats" ] || fail "after the upgrade, the folder imageformats is left"
check_entry "after the upgrade" "$later_version" "$installed"
if start_installed_program; then
  stop_installed_program
else
  fail "after the upgrade, the program showed no main window"
fi
status=$(run_to_end "$installed/uninstall.exe" /S)
[ "$status" = 0 ] || fail "the uninstall after the upgrade ended with exit code $status"
check_nothing_left "after the uninstall of the upgrade"

# The user's own files stay where they are, and so do the folders that hold them.
other=$profile/AppData/Local/Korvanta-$later_version
other_windows="C:\\users\\$USER\\AppData\\Local\\Korvanta-$later_version"
status=$(run_to_end "$installer" /S)
[ "$status" = 0 ] || fail "the second install of $version ended with exit code $status"
echo "mine" >"$installed/我的笔记.txt"
status=$(run_to_end "$later_installer" /S "/D=$other_windows")
[ "$status" = 0 ] ||
  fail "the upgrade to $later_version in another folder ended with exit code $status"
check_files "after the upgrade in another folder" "$installed" "./我的笔记.txt"
check_files "after the upgrade in another folder" "$other" "${later_files[@]}"
check_entry "after the upgrade in another folder" "$later_version" "$other"
echo "mine" >"$other/platforms/mine.txt"
status=$(run_to_end "$other/uninstall.exe" /S)
[ "$status" = 0 ] || fail "the uninstall from another folder ended with exit code $status"
check_files "after the uninstall from another folder" "$other" "./platforms/mine.txt"
if wine reg query "$uninstall_key" >/dev/null 2>&1; then
  fail "after the uninstall from another folder, the uninstall entry is left"
fi

[ $failed -eq 1 ] || echo "upgraded $version to $later_version: nothing of $version left, one" \
  "entry of $later_version, the program shown; uninstalled: nothing left; in another folder: the" \
  "user's files kept, nothing else"
exit "$failed"
