#!/usr/bin/env bash
# Makes docs/screenshot.png (or the file named): the built pet on a private desktop, Xvfb with openbox, its
# panel faded in and the creature saying who made it. Build it first: bash scripts/build.sh.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
export FRUND="${FRUND:-${FRUND_BUILD_DIR:-$here/build}/bin/frund}"
out="$(realpath -m "${1:-$here/docs/screenshot.png}")"
# shellcheck source=SCRIPTDIR/../tests/e2e/lib.sh
source "$here/tests/e2e/lib.sh"

# The panel has faded in and docked once it is opaque and where it was at the last look.
panel_settled() {
    local last=${last_place:-}
    last_place=$(window_geometry "$1" | head -n 1)
    echo "$last_place"
    [[ $last_place == "$last" ]] && ! xprop -id "$1" -notype _NET_WM_WINDOW_OPACITY | grep -q ' = [0-9]\{1,9\}$'
}

start_desktop
xsetroot -solid '#3b6e8f'
start_pet
panel=$(pet_window panel)
wait_until panel_settled "$panel"
eval "$(window_geometry "$panel")"
# "О программе", the about button.
click_at $((CLIENT_X + 212)) $((CLIENT_Y + 116))
pointer_to 300 700
poll 3 pet_window_mapped bubble || note "no speech bubble came up"
sleep 1
mkdir -p "$(dirname "$out")"
import -window root "$out"
note "wrote $out"
