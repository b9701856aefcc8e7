#!/usr/bin/env bash
# The whole test suite again under AddressSanitizer and UBSan, in one clang build that also
# holds the fuzzers (they need the same instrumentation), then the fuzzers' bounded runs.
#
#   scripts/test-sanitizers.sh [ctest arguments...]
#
# BUILD_DIR (build) names the ordinary build; this one goes to $BUILD_DIR-asan. Arguments
# go to the suite's run (e.g. -R tst_rich_content), which then alone runs.
# OVELIN_SKIP_SANITIZE=1 builds and runs only the fuzzers, OVELIN_SKIP_FUZZ=1 leaves them
# out. The options and suppressions are in tests/sanitizers/; a report ends the program, so
# a finding fails its test. The sanitizer build has no benchmarks, no Windows layer and no
# Valgrind run (tests/CMakeLists.txt says why).
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
asan_dir="$BUILD_DIR-asan"
export QT_QPA_PLATFORM=offscreen
run_suite=1
run_fuzz=1
[ "${OVELIN_SKIP_SANITIZE:-0}" != "1" ] || run_suite=0
[ "${OVELIN_SKIP_FUZZ:-0}" != "1" ] && [ $# -eq 0 ] || run_fuzz=0

CXX=clang++ cmake -S . -B "$asan_dir" -G Ninja -DOVELIN_SANITIZE=ON -DOVELIN_FUZZ=ON \
  -DOVELIN_BUILD_TESTS=ON -DOVELIN_FUZZ_SECONDS="${OVELIN_FUZZ_SECONDS:-20}"
if [ $run_suite = 1 ]; then
  cmake --build "$asan_dir" -j "$JOBS"
else
  cmake --build "$asan_dir" -j "$JOBS" --target fuzzers
fi

# shellcheck source=tests/sanitizers/environment.sh
. tests/sanitizers/environment.sh

if [ $run_suite = 1 ]; then
  ctest --test-dir "$asan_dir" --output-on-failure --timeout 900 -LE fuzz "$@"
fi
if [ $run_fuzz = 1 ]; then
  ctest --test-dir "$asan_dir" -L fuzz --output-on-failure
fi
