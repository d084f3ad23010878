#!/usr/bin/env bash
# Regenerates every picture and both sounds in assets/: builds the picture generator (tools/artgen) in a
# temporary folder, runs it into assets/, then makes the sounds (tools/make-sounds.sh). Installs the
# packages these need from Debian's archive first, skipping those already there.
set -euo pipefail

tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
assets=$(dirname "$tools")/assets

bash "$(dirname "$tools")/scripts/install-packages.sh" g++ cmake make qt6-base-dev espeak-ng sox

build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cmake -S "$tools/artgen" -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j "$(nproc)"
"$build/artgen" "$assets"
"$tools/make-sounds.sh" "$assets"
echo "assets regenerated in $assets"
