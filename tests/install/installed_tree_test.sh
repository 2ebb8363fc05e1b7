#!/usr/bin/env bash
# The program installed as a desktop finds it. Usage: installed_tree_test.sh MODE STAGE BUILD ID
#   install       installs the build into STAGE as DESTDIR, under the prefix /usr
#   files         the installed files are the program and its desktop files, and agree
#   validators    the freedesktop and AppStream validators pass them without a remark
#   window-class  on an X server, the class of the program's window is the entry's StartupWMClass
#   wayland       on a Wayland desktop the window is XWayland's, unless a platform is named
set -euo pipefail
mode=$1 stage=$2 build=$3 id=$4
desktop_entry=$stage/usr/share/applications/$id.desktop
metainfo=$stage/usr/share/metainfo/$id.metainfo.xml
program=$stage/usr/bin/korvanta
main_caption='Korvanta V1.0  BY:Tessmir'
# shellcheck source=tests/install/installed_files.sh
source "$(dirname "$0")/installed_files.sh"
# shellcheck source=scripts/lib/virtual_desktop.sh
source "$(dirname "$0")/../../scripts/lib/virtual_desktop.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

entry_value() {
    sed -n "s/^$1=//p" "$desktop_entry"
}

install_tree() {
    rm -rf "$stage"
    DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
}

check_png() {
    local png=$1 size=$2 header
    # Signature, then the IHDR chunk: length, type, width, height, bit depth, colour type.
    header=$(od -An -tx1 -N26 "$png" | tr -d ' \n')
    [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "$png is no PNG file"
    [ "$((16#${header:32:8}))x$((16#${header:40:8}))" = "$size" ] || fail "$png is not $size"
    [ "${header:50:2}" = 06 ] || fail "$png has no alpha channel"
}

check_files() {
    local size
    diff <(installed_files "$id") <(cd "$stage" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) ||
        fail "the installed files differ from the expected ones (< expected, > installed)"

    for size in 16 32 48 64 96 128; do
        check_png "$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" "${size}x${size}"
    done
    [ -x "$program" ] || fail "the program is not executable"
    ! grep -q KORVANTA_TEST_HOOKS "$program" || fail "the test build was installed"
    [ "$(entry_value Icon)" = "$id" ] || fail "the desktop entry names another icon"
    [ "$(entry_value Exec)" = korvanta ] || fail "the desktop entry starts another program"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo launches another desktop entry"
    zcat "$stage/usr/share/man/man1/korvanta.1.gz" | grep -q '^\.TH KORVANTA 1 ' ||
        fail "the man page is not the program's"
    grep -qx 'License: MIT' "$stage/usr/share/doc/korvanta/copyright" ||
        fail "the copyright file names no MIT licence"
    grep -qx ' Permission is hereby granted, free of charge, to any person obtaining a copy' \
        "$stage/usr/share/doc/korvanta/copyright" || fail "the copyright file lacks the terms"
}

check_validators() {
    local remarks
    remarks=$(desktop-file-validate "$desktop_entry" 2>&1) || fail "desktop-file-validate: $remarks"
    [ -z "$remarks" ] || fail "desktop-file-validate: $remarks"
    remarks=$(appstreamcli validate --no-net --strict --pedantic --no-color "$metainfo" 2>&1) ||
        fail "appstreamcli: $remarks"
    # Without a remark, of any level, it says only that the validation was successful; a remark
    # is listed, and counted after that line.
    [[ "$(grep -v '^$' <<<"$remarks")" =~ ^[^:]*Validation\ was\ successful\.$ ]] ||
        fail "appstreamcli: $remarks"
    echo "$remarks"
}

pids=()
stop_started() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    stop_virtual_desktop
}
trap stop_started EXIT

# The id of the window with the main window's caption on that X display; empty when there is none
# within the given tenths of a second.
main_window_on() {
    local display=$1 tenths=$2 line
    for _ in $(seq "$tenths"); do
        line=$(xwininfo -display "$display" -root -tree 2>/dev/null | grep -F "\"$main_caption\"" |
            head -n 1 || true)
        if [ -n "$line" ]; then
            awk '{print $1}' <<<"$line"
            return
        fi
        sleep 0.1
    done
}

check_window_class() {
    local display window classes wanted
    start_virtual_desktop || fail "Xvfb did not start"
    display=$DISPLAY

    env -u QT_QPA_PLATFORM DISPLAY="$display" "$program" 2>/dev/null &
    pids+=($!)
    window=$(main_window_on "$display" 100)
    [ -n "$window" ] || fail "no main window on the X server"
    classes=$(xprop -display "$display" -id "$window" WM_CLASS)
    echo "$classes"
    wanted=$(entry_value StartupWMClass)
    [ -n "$wanted" ] || fail "the desktop entry names no StartupWMClass"
    [ "$classes" = "WM_CLASS(STRING) = \"$wanted\", \"$wanted\"" ] ||
        fail "the window's class is not $wanted"
}

check_wayland() {
    local runtime display window
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    # XWayland's socket folder, which X servers make when it is missing; weston does not.
    [ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix 2>/dev/null || true
    XDG_RUNTIME_DIR=$runtime weston --no-config --backend=headless-backend.so --xwayland \
        --socket=korvanta-test --width=1280 --height=800 >"$runtime/weston.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log")
        [ -n "$display" ] && break
        sleep 0.1
    done
    [ -n "$display" ] || fail "weston did not start with XWayland: $(cat "$runtime/weston.log")"
    # A Wayland session where Qt would otherwise take its native Wayland platform.
    local session=(XDG_RUNTIME_DIR="$runtime" XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=weston
        WAYLAND_DISPLAY=korvanta-test DISPLAY="$display")

    env -u QT_QPA_PLATFORM "${session[@]}" "$program" 2>/dev/null &
    local default_run=$!
    pids+=("$default_run")
    window=$(main_window_on "$display" 100)
    [ -n "$window" ] || fail "the program's window is not on XWayland"
    echo "unnamed platform: main window $window on XWayland $display"
    kill "$default_run"
    wait "$default_run" 2>/dev/null || true
    [ -z "$(main_window_on "$display" 20)" ] || fail "the window stayed after its program ended"

    # libwayland's protocol trace shows the main window once it is a Wayland window; only then
    # does its absence from XWayland say anything.
    env "${session[@]}" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" \
        2>"$runtime/native.log" &
    local native_run=$!
    pids+=("$native_run")
    local titled="set_title(\"$main_caption\")"
    for _ in $(seq 100); do
        grep -qF "$titled" "$runtime/native.log" && break
        kill -0 "$native_run" 2>/dev/null || break
        sleep 0.1
    done
    grep -qF "$titled" "$runtime/native.log" ||
        fail "no main window on Wayland itself: $(grep -v '^\[' "$runtime/native.log" | tail -n 20)"
    [ -z "$(main_window_on "$display" 1)" ] ||
        fail "QT_QPA_PLATFORM=wayland was not taken: the window is on XWayland"
    echo "QT_QPA_PLATFORM=wayland: main window on Wayland, none on XWayland"
    rm -rf "$runtime"
}

case $mode in
install) install_tree ;;
files) check_files ;;
validators) check_validators ;;
window-class) check_window_class ;;
wayland) check_wayland ;;
*) fail "unknown check $mode" ;;
esac
