#!/usr/bin/env bash
# Installs from Debian's archive what the pet's build needs (`setup.sh build`: the compiler, the libraries and
# the fonts the pet draws with), or that and everything its tests and packages need (no argument).
# Packages already present are skipped, so running it again is cheap.
set -euo pipefail

build_packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev libxcb-randr0-dev libxcb-ewmh-dev libx11-dev
  libsndfile1-dev libasound2-dev
  libgtest-dev googletest libglib2.0-dev
  fonts-liberation fonts-dejavu-core
)
test_packages=(
  clang-format systemd
  xvfb xserver-xephyr openbox icewm xfwm4 mutter kwin-x11 kwin-style-breeze kwin-wayland xwayland sway swaybg grim python3-dbus python3-gi python3-xlib pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-tools gstreamer1.0-plugins-good dbus-daemon dbus-bin dbus-x11 wmctrl xdotool x11-utils x11-xserver-utils imagemagick
  dpkg-dev file desktop-file-utils appstream lintian man-db
)

case "${1:-all}" in
  build) packages=("${build_packages[@]}") ;;
  all) packages=("${build_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: setup.sh [build]" >&2; exit 2 ;;
esac
bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"
