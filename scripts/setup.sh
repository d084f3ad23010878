#!/usr/bin/env bash
# Installs every package the pet and its tests need, from Debian's archive.
# Packages already present are skipped, so running it again is cheap.
set -euo pipefail

packages=(
  g++ cmake make pkg-config clang-format
  qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev
  libsndfile1-dev libasound2-dev
  libgtest-dev googletest
  xvfb openbox xdotool x11-utils x11-xserver-utils imagemagick
  fonts-liberation fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
