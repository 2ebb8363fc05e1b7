#!/usr/bin/env bash
# Usage: ./scripts/build.sh [program|all]
# Configures and builds into build/: everything (the program, its tests and benchmarks), or with
# the argument "program" only the program, which needs no more than Qt Widgets and libjpeg-turbo.
# KORVANTA_CMAKE_OPTIONS adds options of the build, separated by spaces.
set -euo pipefail
. "$(dirname "$0")/lib/help.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANTA_BUILD_DIR:-$root/build}
case ${1:-all} in
program) tests=OFF target=(--target korvanta) ;;
all) tests=ON target=() ;;
*)
  echo "usage: $0 [program|all]" >&2
  exit 2
  ;;
esac
read -r -a extra_options <<<"${KORVANTA_CMAKE_OPTIONS:-}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVANTA_BUILD_TESTS="$tests" "${extra_options[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)" "${target[@]}"
