#!/usr/bin/env bash
# Installs what is missing, builds the client, the fake panel and the fake core, starts
# the fake panel on 127.0.0.1:18080 (the development brand's fallback endpoint), packages
# the fake core as the client's core asset and launches the client: in a window when a
# display exists, else under xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh

BUILD_DIR=${BUILD_DIR:-build}
PANEL_PORT=18080
cmake -S . -B "$BUILD_DIR" -G Ninja
cmake --build "$BUILD_DIR" -j "$(nproc)" --target ovelin-client fake-panel fake-core

# A development build packages the fake core where a real build packages sing-box.
mkdir -p "$BUILD_DIR/bin/assets/singbox"
cp "$BUILD_DIR/bin/fake-core" "$BUILD_DIR/bin/assets/singbox/sing-box"
# The configuration names two rule sets the core must find; the fake core only checks that
# the files exist, so placeholders stand in for the real rule sets of a release build.
for rule_set in geoip-cn.srs geosite-cn.srs; do
  [ -s "$BUILD_DIR/bin/assets/singbox/$rule_set" ] ||
    echo "placeholder rule set for fake-core" > "$BUILD_DIR/bin/assets/singbox/$rule_set"
done

# Node latencies in the demo: the brand's connectivity-check URL is public and this machine
# may be offline, so the fake core answers delay tests of such a URL with a made-up delay of
# 40-299 ms per node. FAKE_CORE_DELAYS (inherited by the core the client starts) adds a few
# nodes outside that range, so that the signal bars show every level: a slow node, a very
# slow one and one that times out. Set it before running the script to choose your own.
export FAKE_CORE_DELAYS=${FAKE_CORE_DELAYS:-'{"日本 13 SS 2022":640,"美国 14 SS obfs":1180,"新加坡 17 AnyTLS":1720,"韩国 08 VLESS XHTTP":"timeout"}'}

# DEMO_PANEL_ARGS adds fake-panel flags, e.g. "--node-variant 5000" for an account with
# 5,000 nodes (see tools/fake-panel/README.md).
read -r -a PANEL_ARGS <<<"${DEMO_PANEL_ARGS:-}"
"$BUILD_DIR/bin/fake-panel" --port "$PANEL_PORT" --flavour XiaoV2Board "${PANEL_ARGS[@]}" &
PANEL_PID=$!
trap 'kill "$PANEL_PID" 2>/dev/null || true' EXIT
sleep 1

cat <<MSG
Fake panel: http://127.0.0.1:$PANEL_PORT/
Demo account: demo@ovelin.test / demo123456   (no plan: noplan@ovelin.test / demo123456)
MSG

# The client keeps the sign-in token in the keychain. Without a session bus (a bare
# terminal, xvfb) it runs inside a private one with a GNOME keyring of its own, kept in a
# throw-away folder (never in the user's keyrings) and removed on exit.
CLIENT=("$BUILD_DIR/bin/ovelin")
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null &&
   command -v gnome-keyring-daemon >/dev/null; then
  KEYRING_DIR=$(mktemp -d)
  trap 'kill "$PANEL_PID" 2>/dev/null || true; rm -rf "$KEYRING_DIR"' EXIT
  export KEYRING_DIR XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$KEYRING_DIR/run}
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  CLIENT=(dbus-run-session -- sh -c \
    'printf "\n" | XDG_DATA_HOME="$KEYRING_DIR" gnome-keyring-daemon --unlock \
       --components=secrets >/dev/null 2>&1; exec "$@"' keyring-session "${CLIENT[@]}")
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  "${CLIENT[@]}"
else
  echo "No display: running under xvfb-run."
  xvfb-run -a -s "-screen 0 1280x800x24" "${CLIENT[@]}"
fi
