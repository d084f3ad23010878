#!/usr/bin/env bash
# Installs what the Windows build and its tests need, from Debian's archive: the MinGW-w64 cross compiler,
# what Qt's own build needs, Wine to run the results, NSIS for the installer.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"

bash "$here/scripts/setup.sh"
packages=(
  g++-mingw-w64-x86-64-posix ninja-build perl dpkg-dev
  wine wine64 nsis
)
bash "$here/scripts/install-packages.sh" "${packages[@]}"
