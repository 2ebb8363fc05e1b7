#!/usr/bin/env bash
# Usage: ./scripts/generate-gbk-table.sh
# Builds the GBK table generator and rewrites text/gbk_code_page_table.cpp from Qt's ICU
# converter; Linux only, where Qt has ICU. The normal build never runs it: the file is committed.
set -euo pipefail
. "$(dirname "$0")/lib/help.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANTA_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVANTA_BUILD_ASSET_GENERATOR=ON >/dev/null
cmake --build "$build" --target korvanta_gbk_table_generator
"$build/tools/korvanta_gbk_table_generator" "$root/text/gbk_code_page_table.cpp"
