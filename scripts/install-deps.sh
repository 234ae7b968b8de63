#!/bin/sh
# Installs the Debian 12 packages the project needs, only when some are missing.
# This list is the one place that names them.
set -eu

PACKAGES="
  build-essential cmake ninja-build pkg-config ccache lld
  qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-httpserver-dev qt6-websockets-dev
  qml6-module-qtquick qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtqml-workerscript
  qml6-module-qttest qml6-module-qtmultimedia qt6-svg-dev qml6-module-qtquick-shapes
  qt6-virtualkeyboard-dev qml6-module-qtquick-virtualkeyboard qt6-virtualkeyboard-plugin
  qml6-module-qt-labs-folderlistmodel qt6-l10n-tools qt6-tools-dev
  qtkeychain-qt6-dev libqt6sql6-sqlite
  libavformat-dev libavcodec-dev libavutil-dev libswresample-dev libswscale-dev ffmpeg
  libgstrtspserver-1.0-dev libgstreamer1.0-dev gstreamer1.0-rtsp gstreamer1.0-tools
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly
  gstreamer1.0-plugins-bad gstreamer1.0-libav
  pulseaudio pulseaudio-utils sox xvfb xauth xdotool imagemagick curl iproute2 util-linux
  fonts-dejavu-core
  clang libfuzzer-14-dev libclang-rt-14-dev llvm-14
  dbus at-spi2-core python3-pyatspi gnome-keyring libsecret-tools
  desktop-file-utils appstream lintian
  libx11-dev libxext-dev qt6-wayland weston x11-xserver-utils x11-utils
"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing="$missing $p"
  fi
done

if [ -z "$missing" ]; then
  exit 0
fi

echo "install-deps: missing:$missing"
SUDO=""
if [ "$(id -u)" != 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO="sudo -n"
  else
    echo "install-deps: not root and no working sudo; as root, run:" >&2
    echo "  apt-get install -y --no-install-recommends$missing" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends $missing
