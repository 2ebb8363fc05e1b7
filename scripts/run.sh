#!/usr/bin/env bash
# Installs what the program needs and is missing, builds the program and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" program
"$root/scripts/build.sh" program
exec "${KORVANTA_BUILD_DIR:-$root/build}/korvanta"
