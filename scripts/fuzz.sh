#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# each one for the given number of seconds over its kept corpus in fuzz/corpus/<name>/. What a
# run finds is kept there: the new inputs that reach code the corpus did not are merged into it,
# and an input that crashes, leaks, runs out of memory or time is saved beside them as
# regression-<kind>-<hash>, which the corpus replay of the test suite then runs too.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-15}
build=${KORVANTA_FUZZ_BUILD_DIR:-$root/build-fuzz}
cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" --parallel "$(nproc)"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
shopt -s nullglob
failed=0
for target in "$build"/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  kept="$root/fuzz/corpus/${name#fuzz_}"
  mkdir -p "$kept"
  grown=$(mktemp -d)
  log="$grown.log"
  echo "fuzzing $name for ${seconds}s"
  # New inputs go to the first folder; the kept corpus is read, not written.
  if ! "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=0 \
    -artifact_prefix="$kept/regression-" "$grown" "$kept" 2>"$log"; then
    tail -n 60 "$log"
    echo "kept the failing input in ${kept#"$root"/}/ as regression-*: fix the fault, keep the file"
    rm -rf "$grown" "$log"
    failed=1
    continue
  fi
  before=$(find "$kept" -type f | wc -l)
  "$target" -merge=1 "$kept" "$grown" 2>>"$log" >/dev/null
  after=$(find "$kept" -type f | wc -l)
  echo "  kept $((after - before)) new inputs in ${kept#"$root"/}/"
  rm -rf "$grown" "$log"
done
exit "$failed"
