#!/usr/bin/env bash
# Usage: ./scripts/run.sh
# Installs what the program needs and is missing, builds the program and starts it.
set -euo pipefail
. "$(dirname "$0")/lib/help.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" program
"$root/scripts/build.sh" program
exec "${KORVANTA_BUILD_DIR:-$root/build}/korvanta"
