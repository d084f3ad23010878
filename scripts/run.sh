#!/usr/bin/env bash
# Builds the pet alone (none of its tests) and runs it on the user's display.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${FRUND_BUILD_DIR:-$here/build}"

FRUND_BUILD_TARGET=frund bash "$here/scripts/build.sh"
exec "$build/bin/frund"
