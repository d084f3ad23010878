#!/usr/bin/env bash
# Installs every package the pet and its tests need, from Debian's archive.
# Packages already present are skipped, so running it again is cheap.
set -euo pipefail

packages=(
  g++ cmake make pkg-config clang-format
  qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev libxcb-randr0-dev
  libsndfile1-dev libasound2-dev
  libgtest-dev googletest libglib2.0-dev systemd
  xvfb xserver-xephyr openbox icewm xfwm4 mutter kwin-x11 kwin-style-breeze kwin-wayland xwayland sway swaybg grim python3-dbus python3-gi pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-tools gstreamer1.0-plugins-good dbus-daemon wmctrl xdotool x11-utils x11-xserver-utils imagemagick
  fonts-liberation fonts-dejavu-core
  dpkg-dev file desktop-file-utils appstream lintian man-db
)

bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"
