#!/usr/bin/env bash
# Renders every screen and widget state of the client, headless, in light and dark, into
# <build>/screenshots/*.png (default build dir: build). Usage: scripts/screenshots.sh [build-dir]
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"

# --- README pictures ---------------------------------------------------------------------
# scripts/screenshots.sh --docs [build-dir]: the main screens in English into docs/screenshots/
# (the README shows them); nothing else is rendered.
if [ "${1:-}" = "--docs" ]; then
    BUILD="${2:-$ROOT/build}"
    DOCS="$ROOT/docs/screenshots"
    if [ ! -f "$BUILD/build.ninja" ]; then
        cmake -S "$ROOT" -B "$BUILD" -G Ninja
    fi
    cmake --build "$BUILD" --target screenshot-tool -j2
    mkdir -p "$DOCS"
    export QT_QPA_PLATFORM=offscreen
    docs=( # scene theme file
        "home-portrait light home-light.png"
        "home-portrait dark home-dark.png"
        "node-sheet light node-selector.png"
        "purchase light plans.png"
        "buy-sheet-plan light buy-sheet.png"
        "order-list light orders.png"
        "settings-xiao light settings.png"
        "tickets light tickets.png"
    )
    for entry in "${docs[@]}"; do
        read -r scene theme file <<<"$entry"
        "$BUILD/bin/screenshot-tool" --scene "$scene" --theme "$theme" --locale en \
            --out "$DOCS/$file" >/dev/null
        echo "$DOCS/$file"
    done
    exit 0
fi
# --- end of the README pictures ----------------------------------------------------------
BUILD="${1:-$ROOT/build}"
OUT="$BUILD/screenshots"

if [ ! -f "$BUILD/build.ninja" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja
fi
cmake --build "$BUILD" --target screenshot-tool -j2
mkdir -p "$OUT"

export QT_QPA_PLATFORM=offscreen
TOOL="$BUILD/bin/screenshot-tool"
failed=()
shoot() { # scene theme locale file
    "$TOOL" --scene "$1" --theme "$2" --locale "$3" --out "$OUT/$4" >/dev/null 2>"$OUT/.last-error" \
        && echo "$OUT/$4" || { failed+=("$4"); cat "$OUT/.last-error" >&2; }
}
for scene in $("$TOOL" --list); do
    for theme in light dark; do
        shoot "$scene" "$theme" en "$scene-$theme.png"
    done
done
# The CJK typeface at work on a few screens.
for scene in home error-chat widgets; do
    shoot "$scene" light zh-CN "$scene-light-zh_CN.png"
done
# The settings tab in every language.
for locale in zh-CN zh-HK ja ko vi; do
    shoot settings-xiao light "$locale" "settings-xiao-light-${locale/-/_}.png"
done
# Flag emoji and colour emoji as users see them (an emoji font is installed by setup-deps).
for theme in light dark; do
    shoot node-sheet-flags "$theme" zh-CN "node-sheet-flags-$theme-zh_CN.png"
    shoot notice-emoji "$theme" ja "notice-emoji-$theme-ja.png"
done
# High density: home and settings at twice the scale.
for scene in home settings; do
    QT_SCALE_FACTOR=2 shoot "$scene" light en "$scene-light-x2.png"
done
# Sign-in, registration and reset, in the shapes the panel's announced rules give them.
cmake --build "$BUILD" --target account-screenshots -j2
TOOL="$BUILD/bin/account-screenshots"
for scene in $("$TOOL" --list); do
    for theme in light dark; do
        shoot "$scene" "$theme" en "$scene-$theme.png"
    done
done
shoot auth-register-rules light zh-CN auth-register-rules-light-zh_CN.png
# The sign-in links in the longer languages.
for locale in ja vi; do
    shoot auth-login light "$locale" "auth-login-light-$locale.png"
done
rm -f "$OUT/.last-error"
echo "screenshots in $OUT"
if [ ${#failed[@]} -gt 0 ]; then
    echo "failed: ${failed[*]}" >&2
    exit 1
fi
