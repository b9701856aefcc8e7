#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite:
# unit and integration tests, QML tests, benchmarks (one short pass) and the fuzzers
# (a bounded run each). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh

BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen

cmake -S . -B "$BUILD_DIR" -G Ninja
cmake --build "$BUILD_DIR" -j "$JOBS"
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 600

if [ "${OVELIN_SKIP_FUZZ:-0}" != "1" ]; then
  # The fuzzers need clang's libFuzzer and sanitizers: a build of their own.
  CXX=clang++ cmake -S . -B "$BUILD_DIR-fuzz" -G Ninja -DOVELIN_FUZZ=ON \
    -DOVELIN_FUZZ_SECONDS="${OVELIN_FUZZ_SECONDS:-20}"
  cmake --build "$BUILD_DIR-fuzz" -j "$JOBS" --target fuzzers
  ctest --test-dir "$BUILD_DIR-fuzz" -L fuzz --output-on-failure
fi
