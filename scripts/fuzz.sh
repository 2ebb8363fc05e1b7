#!/usr/bin/env bash
# Usage: ./scripts/fuzz.sh check|grow [SECONDS]
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer and runs
# each one for the given number of seconds, starting from its kept corpus in fuzz/corpus/<name>/.
#   check [seconds]  what the test command runs: fuzzes into a scratch corpus in the fuzz build
#                    folder, seeded afresh from the kept one, and leaves the source tree alone.
#                    A failing input is saved in the build folder and printed with the command
#                    that replays it.
#   grow [seconds]   fuzzes as check does, then merges the inputs that reach new code into
#                    fuzz/corpus/, and keeps a failing input there as regression-<kind>-<hash>,
#                    which the corpus replay of the test suite then runs too. Commit what it adds.
set -euo pipefail
. "$(dirname "$0")/lib/help.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-}
seconds=${2:-15}
case $mode in
check | grow) ;;
*)
  echo "usage: $0 check|grow [seconds]" >&2
  exit 2
  ;;
esac
build=${KORVANTA_FUZZ_BUILD_DIR:-$root/build-fuzz}
# clang's fuzzer and sanitizer runtimes are not built for every processor Debian has.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, __SIZE_TYPE__) { return 0; }' \
  >"$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>"$probe/why"; then
  echo "Fuzzing skipped: clang cannot build a libFuzzer target with the sanitizers on" \
    "$(uname -m): $(head -n 1 "$probe/why")"
  exit 0
fi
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
  scratch="$build/scratch/${name#fuzz_}"
  failures="$build/failures/${name#fuzz_}"
  rm -rf "$scratch" "$failures"
  mkdir -p "$scratch" "$failures"
  if [ -d "$kept" ]; then
    cp -R "$kept/." "$scratch/"
  fi
  log="$build/$name.log"
  echo "fuzzing $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=0 \
    -artifact_prefix="$failures/" "$scratch" 2>"$log"; then
    tail -n 60 "$log"
    for input in "$failures"/*; do
      echo "failing input: $input"
      echo "replay it with: $target $input"
      if [ "$mode" = grow ]; then
        mkdir -p "$kept"
        cp "$input" "$kept/regression-$(basename "$input")"
        echo "kept it in ${kept#"$root"/}/ as regression-$(basename "$input"): fix the fault, keep the file"
      fi
    done
    failed=1
    continue
  fi
  if [ "$mode" = grow ]; then
    mkdir -p "$kept"
    before=$(find "$kept" -type f | wc -l)
    "$target" -merge=1 "$kept" "$scratch" 2>>"$log" >/dev/null
    after=$(find "$kept" -type f | wc -l)
    echo "  kept $((after - before)) new inputs in ${kept#"$root"/}/"
  fi
done
exit "$failed"
