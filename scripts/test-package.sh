#!/usr/bin/env bash
# The Debian package as a user gets it: made from a build folder, installed with apt-get on
# this machine, checked (version, menu entry, icons, metainfo, core), then purged; the purge
# must remove the client's autostart entries and nothing else. Needs root (CI runs as root).
#
#   scripts/test-package.sh [build-dir]      (default: build)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"

fail() { echo "test-package: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "needs root: it installs the package on this machine"

deb=$("$ROOT/scripts/package-deb.sh" --build-dir "$BUILD" | tail -n 1)
[ -f "$deb" ] || fail "no package: $deb"
pkg=$(dpkg-deb -f "$deb" Package)
version=$(dpkg-deb -f "$deb" Version)
echo "test-package: $deb ($(du -k "$deb" | cut -f1) KiB)"
echo "test-package: Depends: $(dpkg-deb -f "$deb" Depends)"
for other in ovelin ovelin-development; do
    if dpkg-query -W -f='${Status}' "$other" 2>/dev/null | grep -q "install ok installed"; then
        fail "$other is installed already; not testing over it"
    fi
done

# The desktop files are validated as shipped.
unpacked=$(mktemp -d)
autostart_made=""
cleanup() {
    rm -rf "$unpacked"
    if dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "installed"; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "$pkg" >/dev/null || true
    fi
    [ -z "$autostart_made" ] || rm -f "$autostart_made"/ovelin-package-test-*.desktop
}
trap cleanup EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop=$(find "$unpacked/usr/share/applications" -name '*.desktop')
metainfo=$(find "$unpacked/usr/share/metainfo" -name '*.metainfo.xml')
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"
app_id=$(basename "$desktop" .desktop)

# The prerm script with a stand-in client: a logged-in user's session (here root's, with a
# bus socket of its own) is given --restore-proxy, and only when the client offers it.
control="$unpacked/control"
dpkg-deb -e "$deb" "$control"
made_bus=""
made_dir=""
if [ ! -e /run/user/0/bus ]; then
    [ -d /run/user/0 ] || { mkdir -p /run/user/0 && made_dir=/run/user/0; }
    python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' /run/user/0/bus
    made_bus=/run/user/0/bus
fi
for offers in yes no; do
    stub="$unpacked/stub-$offers"
    mkdir -p "$stub"
    cat >"$stub/ovelin" <<STUB
#!/bin/sh
if [ "\$1" = --help ]; then
    [ "$offers" = yes ] && echo "  --restore-proxy   put the user's own proxy back"
    exit 0
fi
echo "\$(id -un) \$* \$DBUS_SESSION_BUS_ADDRESS \$XDG_RUNTIME_DIR" >>"$stub/calls"
STUB
    chmod +x "$stub/ovelin"
    sed "s|^CLIENT=.*|CLIENT=\"$stub/ovelin\"|" "$control/prerm" >"$stub/prerm"
    sh "$stub/prerm" remove || fail "prerm failed"
    calls=$(cat "$stub/calls" 2>/dev/null || true)
    if [ "$offers" = yes ]; then
        printf '%s\n' "$calls" | grep -Fxq "root --restore-proxy unix:path=/run/user/0/bus /run/user/0" \
            || fail "prerm did not restore the logged-in user's proxy: '$calls'"
    else
        [ -z "$calls" ] || fail "prerm ran a client that has no --restore-proxy: '$calls'"
    fi
done
[ -z "$made_bus" ] || rm -f "$made_bus"
[ -z "$made_dir" ] || rmdir "$made_dir"

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null

# The client answers without a window.
[ "$(command -v ovelin)" = /usr/bin/ovelin ] || fail "ovelin is not /usr/bin/ovelin"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ovelin --version)
echo "test-package: ovelin --version: $out"
[[ "$out" =~ ^.+\ ${version//./\\.}$ ]] || fail "unexpected version line: $out"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ovelin --help | grep -q -- --version \
    || fail "--help does not list --version"

# Menu entry, icons and metainfo where the desktop looks for them.
entry="/usr/share/applications/$app_id.desktop"
[ -f "$entry" ] || fail "no menu entry $entry"
desktop-file-validate "$entry"
grep -qx "Exec=ovelin" "$entry" || fail "the menu entry does not start ovelin"
grep -qx "Icon=$app_id" "$entry" || fail "the menu entry names another icon"
for size in 16 22 24 32 48 64 128 256 512; do
    icon="/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ -f "$icon" ] || fail "no icon $icon"
    python3 - "$icon" "$size" <<'PY' || fail "$icon is not a $size px PNG"
import struct, sys
head = open(sys.argv[1], "rb").read(24)
size = int(sys.argv[2])
sys.exit(0 if head[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", head[16:24]) == (size, size) else 1)
PY
done
[ -f "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
[ -f "/usr/share/metainfo/$app_id.metainfo.xml" ] || fail "no metainfo"
# The chat program beside the client and the core where the client looks for it.
[ -x /usr/lib/ovelin/ovelin-chat ] || fail "no ovelin-chat beside the client"
[ -x /usr/lib/ovelin/assets/singbox/sing-box ] || fail "no core"

# The installed client starts, loads its screens and installs the packaged core into the
# user's data folder. It runs in a network namespace of its own: nothing leaves the machine
# (the panel is then unreachable, which the error screen handles).
if unshare --net true 2>/dev/null; then
    run_home=$(mktemp -d)
    set +e
    env -i PATH=/usr/bin:/bin HOME="$run_home" XDG_RUNTIME_DIR="$run_home" QT_QPA_PLATFORM=offscreen \
        unshare --net timeout 8 /usr/bin/ovelin >"$run_home/out.log" 2>&1
    status=$?
    set -e
    [ "$status" -eq 124 ] || { cat "$run_home/out.log" >&2; fail "the client ended with $status"; }
    ! grep -Eq 'module "[^"]+" is not installed|QQmlApplicationEngine failed' "$run_home/out.log" \
        || { cat "$run_home/out.log" >&2; fail "a QML module is missing"; }
    core=$(find "$run_home/.local/share" -name core -type f | head -n 1)
    [ -n "$core" ] && cmp -s "$core" /usr/lib/ovelin/assets/singbox/sing-box \
        || fail "the client did not install the packaged core"
    rm -rf "$run_home"
else
    echo "test-package: no network namespace here; the client's start is not tried"
fi

# Removing the package removes the client's autostart entries (here root's) and no others.
home=$(getent passwd root | cut -d: -f6)
autostart_made="$home/.config/autostart"
mkdir -p "$autostart_made"
printf '[Desktop Entry]\nType=Application\nName=guard\nExec=/usr/lib/ovelin/ovelin --restore-proxy\n' \
    >"$autostart_made/ovelin-package-test-guard.desktop"
printf '[Desktop Entry]\nType=Application\nName=login\nExec=ovelin\n' \
    >"$autostart_made/ovelin-package-test-login.desktop"
printf '[Desktop Entry]\nType=Application\nName=other\nExec=/usr/bin/ovelinx\n' \
    >"$autostart_made/ovelin-package-test-other.desktop"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "$pkg" >/dev/null
[ ! -e /usr/bin/ovelin ] && [ ! -e /usr/lib/ovelin ] && [ ! -e "$entry" ] \
    || fail "files left after the purge"
[ ! -e "$autostart_made/ovelin-package-test-guard.desktop" ] \
    && [ ! -e "$autostart_made/ovelin-package-test-login.desktop" ] \
    || fail "the purge left the client's autostart entries"
[ -e "$autostart_made/ovelin-package-test-other.desktop" ] \
    || fail "the purge removed another program's autostart entry"
echo "test-package: passed"
