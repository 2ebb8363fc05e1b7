# Sourced by the scripts that show windows on a virtual X desktop: Xvfb at 1280 x 800, on a display
# number it chooses itself, so that several can run at once.
#   start_virtual_desktop [WINDOW-MANAGER]  starts Xvfb and exports DISPLAY; with a window manager
#                                           (openbox, metacity), starts it and waits until it has
#                                           taken the screen
#   stop_virtual_desktop                    ends what start_virtual_desktop started
# The processes' ids are kept in virtual_desktop_pids.
virtual_desktop_pids=()

start_virtual_desktop() {
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 9 -screen 0 1280x800x24 -nolisten tcp 9>"$display_file" >/dev/null 2>&1 &
  virtual_desktop_pids+=($!)
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  DISPLAY=:$(head -n 1 "$display_file")
  rm -f "$display_file"
  if [ "$DISPLAY" = : ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY
  [ $# -gt 0 ] || return 0
  "$1" >/dev/null 2>&1 &
  virtual_desktop_pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "$1 did not take the screen" >&2
  return 1
}

stop_virtual_desktop() {
  [ ${#virtual_desktop_pids[@]} -eq 0 ] || kill "${virtual_desktop_pids[@]}" 2>/dev/null || true
  virtual_desktop_pids=()
  unset DISPLAY
}
