#!/usr/bin/env bash
# Installs what the build needs, then configures and builds into build/ (or $FRUND_BUILD_DIR); its arguments
# go to the configuration (-DFRUND_WARNINGS_AS_ERRORS=ON). $FRUND_BUILD_TARGET builds one target alone (frund:
# the program without its tests).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${FRUND_BUILD_DIR:-$here/build}"

bash "$here/scripts/setup.sh" build
# Sources compiled in batches (a unity build): the whole build takes half the time.
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)" ${FRUND_BUILD_TARGET:+--target "$FRUND_BUILD_TARGET"}
