#!/usr/bin/env bash
# Copies the flags of the flag-icons package (MIT) into assets/flags, with the package's
# licence, so that the build needs no network: the language page's square flags, and every
# 4x3 flag for the flag emoji drawn inline in node names, notices, plans and tickets. Run it
# again to move to another release: tools/flags/update-flags.sh [version]
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
VERSION="${1:-7.6.0}"
# One square flag per locale of the language page: zh-CN, zh-HK, en, ja, ko, vi.
CODES=(cn hk us jp kr vn)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "flag-icons@$VERSION" >/dev/null && tar xzf flag-icons-*.tgz)

out="$ROOT/assets/flags"
mkdir -p "$out"
for code in "${CODES[@]}"; do
    cp "$work/package/flags/1x1/$code.svg" "$out/$code.svg"
done
rm -rf "$out/4x3"
mkdir -p "$out/4x3"
cp "$work/package/flags/4x3/"*.svg "$out/4x3/"
{
    echo "Flags from flag-icons $VERSION (https://github.com/lipis/flag-icons), square and 4x3 forms."
    echo
    cat "$work/package/LICENSE"
} >"$out/LICENSE.flag-icons.txt"
echo "flags written to $out"
