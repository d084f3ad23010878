#!/usr/bin/env bash
# Builds the Windows pet, its tests and its packages (build.sh), then runs the tests under Wine: the unit
# tests on Qt's offscreen platform, the end-to-end tests on Xvfb, the installer's among them. Warnings are
# errors.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
build="${FRUND_WINDOWS_BUILD_DIR:-$here/build-windows}"

bash "$here/scripts/windows/build.sh" -DFRUND_WARNINGS_AS_ERRORS=ON
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 300
