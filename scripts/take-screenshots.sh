#!/usr/bin/env bash
# Usage: ./scripts/take-screenshots.sh [windows]
# Takes the screenshots in docs/images/: starts Korvanta on a virtual X display with openbox,
# drives it with xdotool and captures each window with its frame. With "windows" it runs the
# Windows build (build-windows/korvanta.exe, ./scripts/build-windows.sh) under Wine instead and
# takes docs/images/windows_main_window.png and docs/images/windows_viewer.png; Wine draws the
# windows' contents through Windows' own interfaces, and openbox their frames.
set -euo pipefail
. "$(dirname "$0")/lib/help.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANTA_BUILD_DIR:-$root/build}
docs=$root/docs/images
. "$root/scripts/lib/virtual_desktop.sh"

install_missing() {
  "$root/scripts/setup.sh" screenshots
}

build_program() {
  [ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target korvanta >/dev/null
}

pids=()
stop_all() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_virtual_desktop
}
trap stop_all EXIT

# The one visible window whose title is exactly that text.
window_named() {
  xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# Clicks at a point of a window's client area.
click_in() {
  xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"
  sleep 0.3
}

# Captures a window with the frame the window manager put round it. xdotool's geometry counts
# the frame twice, so the client's place comes from xwininfo.
capture() {
  local window=$1 file=$2 x y width height left right top bottom
  read -r x y width height < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
         /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}')
  read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  x=$((x - left)) y=$((y - top)) width=$((width + left + right)) height=$((height + top + bottom))
  sleep 0.5
  import -window root -crop "${width}x${height}+${x}+${y}" +repage "$file"
  echo "$file: ${width}x${height} at ${x},${y}"
}

# Points of MainWindow's client area: the elements of the tab pages lie below the banner (72).
diameter_box=(339 117)
count_box=(339 152)
calculate_button=(503 236)
second_tab=(112 84)
# Row 2 and row 3 of the diagram list (rows 15 pixels high, the first centred at 120).
list_row2=(200 150)
list_row3=(200 165)

open_viewer_and_capture() {
  local main=$1 x=$2 y=$3 file=$4 viewer
  xdotool mousemove --window "$main" "$x" "$y" click --repeat 2 --delay 80 1
  viewer=$(window_named '电路图查看')
  capture "$viewer" "$file"
  xdotool windowactivate --sync "$viewer" key Escape
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^电路图查看$' >/dev/null || break
    sleep 0.1
  done
}

# The Windows build under Wine, with a Wine server of its own, ended with the desktop.
start_windows_program() {
  # shellcheck source=scripts/windows/wine-environment.sh
  . "$root/scripts/windows/wine-environment.sh" "$build-windows"
  prepare_wine_prefix >/dev/null 2>&1
  wineserver --foreground --persistent &
  pids+=($!)
  wine "$build-windows/korvanta.exe" &
  pids+=($!)
  trap 'wineserver -k; stop_all' EXIT
}

windows() {
  install_missing
  start_virtual_desktop openbox
  start_windows_program
  local main
  main=$(window_named 'Korvanta V1.0  BY:Tessmir')
  sleep 2
  click_in "$main" "${diameter_box[@]}"
  xdotool type --delay 50 '0.35'
  click_in "$main" "${count_box[@]}"
  xdotool type --delay 50 '7'
  click_in "$main" "${calculate_button[@]}"
  capture "$main" "$docs/windows_main_window.png"
  click_in "$main" "${second_tab[@]}"
  open_viewer_and_capture "$main" "${list_row2[@]}" "$docs/windows_viewer.png"
}

main() {
  if [ "${1:-}" = windows ]; then
    windows
    return
  fi
  install_missing
  build_program
  start_virtual_desktop openbox
  QT_QPA_PLATFORM=xcb "$build/korvanta" &
  pids+=($!)
  local main
  main=$(window_named 'Korvanta V1.0  BY:Tessmir')
  sleep 1
  click_in "$main" "${diameter_box[@]}"
  xdotool type --delay 50 '0.35'
  click_in "$main" "${count_box[@]}"
  xdotool type --delay 50 '7'
  click_in "$main" "${calculate_button[@]}"
  capture "$main" "$docs/main_window.png"
  click_in "$main" "${second_tab[@]}"
  capture "$main" "$docs/diagram_list.png"
  open_viewer_and_capture "$main" "${list_row2[@]}" "$docs/viewer_picture2.png"
  open_viewer_and_capture "$main" "${list_row3[@]}" "$docs/viewer_picture3.png"
}

main "$@"
