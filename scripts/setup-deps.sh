#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo need. Idempotent.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config python3
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-websockets-dev qt6-httpserver-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools qt6-qpa-plugins qcoro-qt6-dev qtkeychain-qt6-dev nlohmann-json3-dev
  libssl-dev zlib1g-dev libgl-dev libxkbcommon-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtqml-workerscript qml6-module-qtquick-templates
  qml6-module-qttest qml6-module-qtquick-shapes qml6-module-qtqml qml6-module-qtqml-models
  qml6-module-qtquick-dialogs qml6-module-qtcore
  qt6-webengine-dev qml6-module-qtwebengine qml6-module-qtwebchannel
  fonts-noto-cjk xvfb xauth dbus gnome-keyring dconf-gsettings-backend dconf-service
  gsettings-desktop-schemas libglib2.0-bin
  libbenchmark-dev libgtest-dev clang libclang-rt-14-dev clang-format imagemagick curl
  openssl valgrind
  desktop-file-utils  # the package test validates the menu entry
  appstream  # the package test validates the AppStream metainfo
  dpkg-dev  # dpkg-shlibdeps computes the Debian package's Depends
  libhttp-parser-dev # control-API answers read on the UI thread's own sockets
  g++-mingw-w64-x86-64-posix wine64
  xdotool  # real pointer and key input in the desktop tests
  at-spi2-core  # accessibility bus and registry for the screen-reader test
  python3-pyatspi  # the screen-reader test reads the client's accessibility tree
  # Colour emoji for the tests and screenshots, and the copy the client ships as fallback.
  fonts-noto-color-emoji
  libkf5config-bin # kreadconfig5/kwriteconfig5: KDE's proxy keys, tested for real
  libqrencode-dev # the subscription link as a QR code on the settings page
  zbar-tools # zbarimg: the QR code test reads the code back
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "[setup-deps] installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
else
  echo "[setup-deps] all packages present"
fi
