# Sourced by the checks of the Windows installer: makes their work folder, removed at their end
# with every process of its Wine prefix and the process whose id is in program (with its process
# group, when it leads one), and defines:
#   work                       the work folder
#   make_fresh_prefix          makes a fresh Wine prefix in it (Windows 10), whose user profile path
#                              holds Chinese characters, with no folder to load DLLs from but the
#                              program's own (WINEPATH empty)
#   profile, installed, start_menu_entry, uninstall_key   the user's folder; where an install goes
#   failed, fail MESSAGE       0, until fail prints a message and makes it 1
#   run_to_end PROGRAM [ARGUMENT...]  runs a Windows program and every program it started to their
#                              end; prints its exit code
#   files_of FOLDER            the files under a folder, as ./a/b, sorted
#   start_installed_program    starts the installed korvanta.exe, with its process id in program,
#                              and waits for its main window; fails when it shows none within 60 s
#   stop_installed_program
#   check_nothing_left WHEN    fails when anything of Korvanta is left in the prefix
work=$(mktemp -d)
program=
end_installer_check() {
  [ -z "$program" ] || kill -- "-$program" 2>/dev/null || kill "$program" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap end_installer_check EXIT

# Wine's menu builder would copy the Start menu into this machine's desktop menus: left out.
export WINEPREFIX=$work/prefix WINEPATH='' USER=测试用户
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"
make_fresh_prefix() {
  wineboot --init >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1
  wineserver --wait
}

profile=$WINEPREFIX/drive_c/users/$USER
installed=$profile/AppData/Local/Programs/Korvanta
start_menu_entry=$profile/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Korvanta.lnk
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvanta'
failed=0
fail() {
  echo "$*"
  failed=1
}

run_to_end() {
  local status=0
  wine "$@" >/dev/null 2>&1 || status=$?
  wineserver --wait
  echo "$status"
}

files_of() {
  (cd "$1" && find . -type f | sort)
}

main_window_shown() {
  xwininfo -root -tree | grep -F '"Korvanta V1.0  BY:Tessmir"' >/dev/null
}

start_installed_program() {
  (cd "$installed" && exec wine ./korvanta.exe) >/dev/null 2>&1 &
  program=$!
  for _ in $(seq 600); do
    main_window_shown && return 0
    sleep 0.1
  done
  main_window_shown
}

stop_installed_program() {
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=
  wineserver --wait
}

# Fails unless nothing of Korvanta is left: no install folder, no file or folder named after it,
# no uninstall entry and no registry value that names it.
check_nothing_left() {
  local failed_before=$failed
  failed=0
  [ ! -e "$installed" ] || fail "$1, $installed is left: $(files_of "$installed" | tr '\n' ' ')"
  local left
  left=$(find "$WINEPREFIX/drive_c" -iname '*korvanta*')
  [ -z "$left" ] || fail "$1, files of Korvanta are left: $left"
  if wine reg query "$uninstall_key" >/dev/null 2>&1; then
    fail "$1, the uninstall entry is left"
  fi
  if grep -ril korvanta "$WINEPREFIX"/*.reg; then
    fail "$1, the registry still names Korvanta"
  fi
  [ $failed -eq 1 ] || echo "$1, nothing of Korvanta is left"
  [ "$failed_before" -eq 0 ] || failed=1
}
