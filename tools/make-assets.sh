#!/usr/bin/env bash
# Regenerates every picture and both sounds in assets/: builds the picture generator (tools/artgen) in a
# temporary folder, runs it into assets/, gathers the icon's sizes into the Windows icon file, then makes the
# sounds (tools/make-sounds.sh). Installs the packages these need from Debian's archive first, skipping
# those already there.
set -euo pipefail

tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
assets=$(dirname "$tools")/assets

bash "$(dirname "$tools")/scripts/install-packages.sh" g++ cmake make qt6-base-dev icoutils espeak-ng sox

build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cmake -S "$tools/artgen" -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j "$(nproc)"
"$build/artgen" "$assets"
# The sizes Windows shows, from the small icons of lists to the large ones of Explorer's tiles; the 256 px
# image kept as PNG, as Windows reads it; each with its alpha, as drawn.
icons=$assets/icons/hicolor
icotool -c -b 32 -o "$assets/icon.ico" "$icons"/{16x16,24x24,32x32,48x48,64x64}/apps/frund.png \
  -r "$icons/256x256/apps/frund.png"
"$tools/make-sounds.sh" "$assets"
echo "assets regenerated in $assets"
