#!/usr/bin/env bash
# Builds the client and makes its Debian package with CPack.
#
#   scripts/package-deb.sh [--build-dir DIR] [-- CMAKE_OPTIONS...]
#
# Without --build-dir a release build in build-release/ (no tests) is configured from exactly
# the options given and built.
# With an existing build folder (scripts/test.sh passes its own) its configuration is kept and
# only what the package holds is brought up to date. Options after "--" go to CMake, e.g. a
# service's release:
#
#   scripts/package-deb.sh -- -DOVELIN_BRAND=/path/brand.json -DOVELIN_SCRAMBLE_KEY=<32 hex> \
#       -DOVELIN_CORE_EXECUTABLE=/path/sing-box -DOVELIN_RULE_SET_GEOIP=/path/geoip-cn.srs \
#       -DOVELIN_RULE_SET_GEOSITE=/path/geosite-cn.srs -DOVELIN_PACKAGE_NAME=marvessa
#
# Without a core the package is the development one (fake-core as its core). The path of the
# .deb is the last line printed.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"

build=""
cmake_args=()
while [ $# -gt 0 ]; do
    case "$1" in
    --build-dir) build="$2"; shift 2 ;;
    --) shift; cmake_args=("$@"); break ;;
    *) echo "usage: $0 [--build-dir DIR] [-- CMAKE_OPTIONS...]" >&2; exit 2 ;;
    esac
done

if [ -z "$build" ]; then
    build="$ROOT/build-release"
    # Configured from exactly these options each time (the objects stay and are reused), so
    # that an earlier service's brand or core never carries over.
    rm -f "$build/CMakeCache.txt"
    cmake -S "$ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOVELIN_BUILD_TESTS=OFF \
        "${cmake_args[@]}"
elif [ ! -f "$build/CMakeCache.txt" ] || [ ${#cmake_args[@]} -gt 0 ]; then
    cmake -S "$ROOT" -B "$build" -G Ninja "${cmake_args[@]}"
fi
build="$(cd "$build" && pwd)"

# What the package holds, and nothing else (the install step does not build everything).
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target ovelin-client ovelin-chat fake-core \
    ovelin-icons

out="$build/package"
rm -rf "$out"
mkdir -p "$out"
(cd "$out" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >cpack.log) || {
    cat "$out/cpack.log" >&2
    exit 1
}
deb=$(find "$out" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || { echo "no package made" >&2; cat "$out/cpack.log" >&2; exit 1; }
echo "$deb"
