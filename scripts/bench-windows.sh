#!/usr/bin/env bash
# Usage: ./scripts/bench-windows.sh [RUNS]
# Measures the start-up of the Windows build under Wine: the program (korvanta_hooked.exe, the
# program with its test hooks) against a plain Qt Widgets program with the same widgets
# (bench/startup/baseline_main.cpp), built the same way, each started RUNS times (15 unless given),
# the two by turns, on Qt's windows platform, in real windows on a virtual X desktop with openbox.
# Each tells at its first paint how long ago its process was created and its peak working set,
# both read inside Windows; bench/startup/startup_bench_windows.cpp starts them, and prints every
# run, the medians and their ratios, program over plain Qt. Builds first
# (./scripts/build-windows.sh) and, like that, runs in the Debian 13 root of
# ./scripts/run-in-debian.sh when this machine has another release. A benchmark: .ci/run leaves it
# out.
#
# One Wine server, started before the runs and warmed by a first program, serves them all, in the
# prefix of the Windows tests (build-windows/wine); it is ended by its process id at the end, as is
# every Wine process of the prefix and the virtual desktop.
set -euo pipefail
. "$(dirname "$0")/lib/help.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANTA_BUILD_DIR:-$root/build}-windows
runs=${1:-15}
if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [RUNS], RUNS a whole number from 1" >&2
  exit 2
fi

. "$root/scripts/lib/debian13.sh"
. "$root/scripts/lib/virtual_desktop.sh"
run_on_debian13 "$0" "$@"

"$root/scripts/build-windows.sh"
# shellcheck source=scripts/windows/wine-environment.sh
. "$root/scripts/windows/wine-environment.sh" "$build"

# shellcheck source=scripts/windows/wine-server.sh
. "$root/scripts/windows/wine-server.sh"

prepare_wine_prefix
start_virtual_desktop openbox
start_wine

echo "Start-up under $(wine --version), $runs runs each, on a $(xdpyinfo |
  awk '/dimensions:/ { print $2 }') virtual desktop"
# The harness is a console program; Windows' C runtime ends its lines with CR LF.
wine "$build/bench/startup/startup_bench.exe" --runs "$runs" \
  "$(windows_path "$build/shell/korvanta_hooked.exe")" \
  "$(windows_path "$build/bench/startup/startup_baseline.exe")" </dev/null | tr -d '\r'
