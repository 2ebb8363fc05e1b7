#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite headless:
# the unit and widget tests, then a short run of every fuzz target under the sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${KORVANTA_BUILD_DIR:-$root/build}" --output-on-failure --parallel "$(nproc)"
"$root/scripts/fuzz.sh" check "${KORVANTA_FUZZ_SECONDS:-20}"
