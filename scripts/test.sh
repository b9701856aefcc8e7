#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite:
# unit and integration tests, QML tests, benchmarks (one short pass), the suite again under
# the sanitizers and the fuzzers (a bounded run each). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh

BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen

# The Windows layer's cross build and Wine prefix (tst_platform_win) get ready alongside
# the main build; the test waits for them if they are not done yet.
mkdir -p "$BUILD_DIR"
nice scripts/test-windows.sh --prepare "$BUILD_DIR/wincross" >"$BUILD_DIR/wincross-prepare.log" 2>&1 &
windows_prepare=$!

cmake -S . -B "$BUILD_DIR" -G Ninja
cmake --build "$BUILD_DIR" -j "$JOBS"
# A failed preparation is left to tst_platform_win to repeat and report.
wait "$windows_prepare" || cat "$BUILD_DIR/wincross-prepare.log"
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 600

# --- Debian package --------------------------------------------------------------------
# Packaged from the build above (nothing is rebuilt), installed with apt-get, checked and
# purged (scripts/test-package.sh). It installs on this machine, so it runs as root only.
if [ "${OVELIN_SKIP_PACKAGE:-0}" != "1" ]; then
  if [ "$(id -u)" -eq 0 ]; then
    scripts/test-package.sh "$BUILD_DIR"
  else
    echo "[test] package test skipped: it needs root"
  fi
fi
# --- end of the Debian package block -----------------------------------------------------

# --- Sanitizers and fuzzers ---------------------------------------------------------------
# The whole suite again under AddressSanitizer and UBSan, then the fuzzers' bounded runs,
# from one clang build in "$BUILD_DIR-asan" (scripts/test-sanitizers.sh).
# OVELIN_SKIP_SANITIZE=1 leaves out the suite's second run, OVELIN_SKIP_FUZZ=1 the fuzzers.
if [ "${OVELIN_SKIP_SANITIZE:-0}" != "1" ] || [ "${OVELIN_SKIP_FUZZ:-0}" != "1" ]; then
  BUILD_DIR="$BUILD_DIR" JOBS="$JOBS" scripts/test-sanitizers.sh
fi
