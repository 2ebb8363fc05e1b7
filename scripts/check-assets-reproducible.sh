#!/usr/bin/env bash
# Usage: ./scripts/check-assets-reproducible.sh [QEMU-CPU-MODEL...]
# Checks that the asset generator writes the committed files of assets/ byte for byte whatever
# the processor: natively, and under qemu-x86_64 as processors that take other code paths in Qt and
# libjpeg-turbo (by default qemu64 without SSE4.1, Nehalem with SSE4.2, Haswell with AVX2; other
# qemu models may be named as arguments). Every run writes into a temporary folder of its own,
# removed at the end. An emulated run takes two to four minutes; as many run at once as there
# are cores. Prints, for every file, whether each run wrote it identical, and fails when one did
# not. Too slow for the test command, it is a step of its own. The committed files are made on
# Debian 12; on Debian 13, with Qt 6.8, some diagrams and the banner come out otherwise, on every
# processor alike.
set -euo pipefail
. "$(dirname "$0")/lib/help.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANTA_ASSETS_BUILD_DIR:-$root/build-assets}
"$root/scripts/setup.sh" assets
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVANTA_BUILD_TESTS=OFF -DKORVANTA_BUILD_ASSET_GENERATOR=ON >/dev/null
cmake --build "$build" --target korvanta_asset_generator >/dev/null
generator=$build/tools/korvanta_asset_generator

cpus=("$@")
if [ ${#cpus[@]} -eq 0 ]; then
  cpus=(qemu64 Nehalem Haswell)
fi
work=$(mktemp -d)

# Ends the runs still going, when the check is stopped: each run's generator, then the run.
stop_runs() {
  local pid
  for pid in $(jobs -p); do
    pkill -TERM -P "$pid" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
  done
}
trap 'stop_runs; rm -rf "$work"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
export QT_QPA_PLATFORM=offscreen

# One run of the generator into $work/<name>; its time, or its failure with the end of its
# output, in $work/<name>.result, and then $work/<name>.failed as well.
generate() {
  local name=$1
  shift
  local started=$SECONDS
  mkdir "$work/$name"
  if "$@" "$generator" "$work/$name" >"$work/$name.log" 2>&1; then
    echo "$((SECONDS - started)) s" >"$work/$name.result"
  else
    touch "$work/$name.failed"
    { echo "the generator failed:" && tail -n 20 "$work/$name.log"; } >"$work/$name.result"
  fi
}

# A row of the table that ends the check: a file, then how each run wrote it.
row() {
  printf '%-14s' "$1"
  shift
  if [ $# -gt 1 ]; then
    printf ' %-10s' "${@:1:$#-1}"
  fi
  printf ' %s\n' "${@: -1}"
}

started=$SECONDS
runs=(native)
generate native
for cpu in "${cpus[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
    wait -n
  done
  runs+=("$cpu")
  generate "$cpu" qemu-x86_64 -cpu "$cpu" &
done
wait

failed=0
for run in "${runs[@]}"; do
  if [ "$run" = native ]; then
    echo "native: $(cat "$work/$run.result")"
  else
    echo "qemu-x86_64 -cpu $run: $(cat "$work/$run.result")"
  fi
  if [ -e "$work/$run.failed" ]; then
    failed=1
  fi
done
row file "${runs[@]}"
for file in "$work"/native/*; do
  name=$(basename "$file")
  cells=()
  for run in "${runs[@]}"; do
    if cmp -s "$root/assets/$name" "$work/$run/$name"; then
      cells+=(identical)
    else
      cells+=(DIFFERS)
      failed=1
    fi
  done
  row "$name" "${cells[@]}"
done
echo "$((SECONDS - started)) s in all"
if [ "$failed" -ne 0 ]; then
  echo "the assets are not reproduced on every processor" >&2
  exit 1
fi
echo "every run wrote every asset identical to the committed one"
