#!/usr/bin/env bash
# Cross-builds the pet and its tests for 64-bit Windows into build-windows/ (or $FRUND_WINDOWS_BUILD_DIR),
# with the Qt that qt.sh builds once per machine, and packs the installer and the zip; its arguments go to the
# configuration (-DFRUND_WARNINGS_AS_ERRORS=ON).
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
build="${FRUND_WINDOWS_BUILD_DIR:-$here/build-windows}"

bash "$here/scripts/windows/setup.sh"
qt="$(bash "$here/scripts/windows/qt.sh")"
# Qt's toolchain file brings its prefix and Debian's host tools, and chains ours for the compiler.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && cpack >/dev/null)
