#!/usr/bin/env bash
# Usage: ./scripts/generate-assets.sh
# Builds the asset generator and rewrites the built-in pictures, banner and icon in assets/.
# The normal build never runs it: the files it writes are committed.
set -euo pipefail
. "$(dirname "$0")/lib/help.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANTA_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVANTA_BUILD_ASSET_GENERATOR=ON >/dev/null
cmake --build "$build" --target korvanta_asset_generator
QT_QPA_PLATFORM=offscreen "$build/tools/korvanta_asset_generator" "$root/assets"
