#!/usr/bin/env bash
# Usage: ./scripts/test.sh
# Installs what is missing, builds everything and runs the whole test suite headless:
# the unit and widget tests, then a short run of every fuzz target under the sanitizers
# (KORVANTA_FUZZ_SECONDS each, 20 unless set; 0 leaves the fuzzing out, the corpus replays of the
# test suite still run). Each part's time is printed after it.
set -euo pipefail
. "$(dirname "$0")/lib/help.sh"
root=$(cd "$(dirname "$0")/.." && pwd)

. "$root/scripts/lib/timed.sh"
part() { timed test "$@"; }

part "$root/scripts/setup.sh"
part "$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
part ctest --test-dir "${KORVANTA_BUILD_DIR:-$root/build}" --output-on-failure --parallel "$(nproc)"
seconds=${KORVANTA_FUZZ_SECONDS:-20}
if [ "$seconds" -gt 0 ]; then
  part "$root/scripts/fuzz.sh" check "$seconds"
else
  echo "Fuzzing left out (KORVANTA_FUZZ_SECONDS=0)"
fi
