#!/usr/bin/env bash
# Renders the key screens in one language and fails when an action or a figure is cut
# short (a Text whose `truncated` is true; user data such as node and plan names may
# elide). Usage: text_fits.sh <bin-dir> <locale>
set -uo pipefail

BIN="$1"
LOCALE="$2"
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT

SCENES=(home-portrait home-landscape-phone home-landscape-tablet home-switches-on
        home-over-quota node-sheet purchase buy-sheet-plan buy-sheet-payment order-list
        order-detail settings-xiao proxy-settings invite tickets deposit deposit-payment
        redeem)
AUTH_SCENES=(auth-login auth-register auth-register-rules auth-forgot-cooldown)

failed=0
shot() { # tool scene
    "$1" --check-text --scene "$2" --locale "$LOCALE" --out "$OUT/$2.png" >/dev/null 2>"$OUT/err"
}
run() { # tool scene
    if shot "$1" "$2"; then
        echo "ok   $2 ($LOCALE)"
        return
    fi
    local code=$?
    # A cut text is a finding; a scene that did not come up at all (a busy machine) gets
    # one more try before it counts.
    if ! grep -q '^truncated:' "$OUT/err" && shot "$1" "$2"; then
        echo "ok   $2 ($LOCALE), on the second try (first exit $code)"
        return
    fi
    echo "FAIL $2 ($LOCALE), exit $code:"
    grep -E '^truncated:' "$OUT/err" | sed 's/^/    /'
    grep -q '^truncated:' "$OUT/err" || grep -vE '^(│|┌|└)' "$OUT/err" | tail -5 | sed 's/^/    /'
    failed=$((failed + 1))
}
for scene in "${SCENES[@]}"; do
    run "$BIN/screenshot-tool" "$scene"
done
for scene in "${AUTH_SCENES[@]}"; do
    run "$BIN/account-screenshots" "$scene"
done
total=$((${#SCENES[@]} + ${#AUTH_SCENES[@]}))
echo "$((total - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
