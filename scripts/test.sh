#!/usr/bin/env bash
# Builds the pet and runs every test: unit tests on Qt's offscreen platform, end-to-end tests on Xvfb.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${FRUND_BUILD_DIR:-$here/build}"

bash "$here/scripts/build.sh"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
