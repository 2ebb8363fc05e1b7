# Sourced by the scripts that run the Windows build's programs under one Wine server, after
# wine-environment.sh and scripts/lib/virtual_desktop.sh. When the script exits, also when a step
# fails, it ends every Wine process of the prefix, the server by its process id and the virtual
# desktop.
#   start_wine        starts a server that stays when no program runs, then a first program, with
#                     which Wine's own services start and stay: started apart from what is tested
#                     or measured, they hold none of its pipes and take none of its time
#   stop_wine_server  ends the server and every Wine process of the prefix
wine_server=

stop_wine() {
  local status=$?
  trap - EXIT
  wineserver -k 2>/dev/null || true
  [ -z "$wine_server" ] || kill "$wine_server" 2>/dev/null || true
  stop_virtual_desktop
  exit "$status"
}
trap stop_wine EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

start_wine() {
  wineserver --foreground --persistent &
  wine_server=$!
  wine cmd.exe /c exit >/dev/null 2>&1 </dev/null
}

stop_wine_server() {
  wineserver -k
  wait "$wine_server" || true
  wine_server=
}
