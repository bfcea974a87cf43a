#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer, libFuzzer)
# and runs the project-file fuzzer.
#   fuzz/run.sh [SECONDS]        default 60 seconds
# RAVELO_FUZZ_BUILD_DIR chooses the build folder (default build-fuzz). New interesting inputs
# collect in <build>/corpus; crashing inputs land in <build>/artifacts. The seeds are the valid
# documents of fuzz/corpus and the hand-made bad ones of fuzz/crafted; inputs up to 256 KB leave
# room for nesting beyond the reader's bound.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
case "$seconds" in
  ''|*[!0-9]*) echo "usage: fuzz/run.sh [SECONDS]" >&2; exit 2 ;;
esac
build=${RAVELO_FUZZ_BUILD_DIR:-$root/build-fuzz}
"$root/scripts/install-deps"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DRAVELO_FUZZ=ON >/dev/null
cmake --build "$build" -j 2 --target fuzz_project_file
mkdir -p "$build/corpus" "$build/artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "$build/fuzz/fuzz_project_file" -max_total_time="$seconds" -max_len=262144 -rss_limit_mb=2048 \
  -timeout=10 -dict="$root/fuzz/project.dict" -artifact_prefix="$build/artifacts/" \
  "$build/corpus" "$root/fuzz/corpus" "$root/fuzz/crafted"
