#!/usr/bin/env bash
# Cross-builds the Win32 layer of src/platform with mingw-w64 (cmake/wincross) and runs its
# tests under Wine in a private prefix kept in the build folder.
#
#   scripts/test-windows.sh [--prepare] [BUILD_DIR]     (default build/wincross)
#
# --prepare only builds and creates the prefix (scripts/test.sh starts it in the background
# early, so that neither waits on the critical path). Both steps hold a lock: a run started
# meanwhile waits for them instead of repeating them. Exits non-zero when a check fails.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

PREPARE_ONLY=0
if [ "${1:-}" = "--prepare" ]; then
  PREPARE_ONLY=1
  shift
fi
OUT=$(realpath -m "${1:-build/wincross}")
mkdir -p "$OUT"

WINE=$(command -v wine64 || true)
[ -n "$WINE" ] || WINE=/usr/lib/wine/wine64
WINESERVER=$(command -v wineserver || true)
[ -n "$WINESERVER" ] || WINESERVER=/usr/lib/wine/wineserver
for tool in x86_64-w64-mingw32-g++-posix "$WINE" "$WINESERVER"; do
  if ! command -v "$tool" >/dev/null; then
    echo "[windows] $tool is missing: run scripts/setup-deps.sh" >&2
    exit 1
  fi
done

export WINEPREFIX="$OUT/wineprefix"
export WINEDEBUG=-all
# Wine must not offer to download Mono or Gecko: nothing here needs .NET or HTML.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

prepare() {
  local start=$SECONDS
  if [ ! -f "$OUT/build.ninja" ]; then
    cmake -S "$ROOT/cmake/wincross" -B "$OUT" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" >/dev/null
  fi
  cmake --build "$OUT"
  local built=$SECONDS
  if [ ! -f "$WINEPREFIX/.ovelin-ready" ]; then
    rm -rf "$WINEPREFIX"
    "$WINE" wineboot --init >/dev/null 2>&1 9>&- || true
    "$WINESERVER" -w 9>&-
    [ -f "$WINEPREFIX/system.reg" ] || { echo "[windows] wineboot made no prefix" >&2; exit 1; }
    touch "$WINEPREFIX/.ovelin-ready"
  fi
  echo "[windows] cross build $((built - start)) s, Wine prefix $((SECONDS - built)) s"
}

# flock keeps a background --prepare and the test run from building or booting twice.
exec 9>"$OUT/.prepare.lock"
flock 9
prepare
flock -u 9
[ "$PREPARE_ONLY" = 1 ] && exit 0

start=$SECONDS
log="$OUT/tst_platform_win.log"
status=0
timeout 300 "$WINE" "$OUT/tst_platform_win.exe" >"$log" 2>&1 9>&- || status=$?
"$WINESERVER" -k 2>/dev/null || true
cat "$log"
echo "[windows] tests under Wine $((SECONDS - start)) s"
# The program's own verdict is its closing line; both it and the exit code must agree.
last=$(grep -E '^[0-9]+ passed, [0-9]+ failed' "$log" | tail -n 1 || true)
if [ "$status" -ne 0 ] || [ -z "$last" ] || ! [[ "$last" =~ ^[1-9][0-9]*\ passed,\ 0\ failed ]]; then
  echo "[windows] FAILED (exit $status)" >&2
  exit 1
fi
