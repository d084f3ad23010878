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

# The bubble stands 157 px above the creature and 52 px right of it: it should fit on the screen and clear
# the panel and the tips window in the bottom-right corner.
creature_well_placed() {
    eval "$(window_geometry "$(pet_window character)")"
    echo "the creature at $OUTER_X,$OUTER_Y"
    ((OUTER_Y >= 170 && OUTER_Y <= 600 && (OUTER_X + 250 < 800 || OUTER_Y + 80 < 440)))
}

start_desktop
xsetroot -solid '#3b6e8f'
start_pet
panel=$(pet_window panel)
wait_until panel_settled "$panel"
poll 60 creature_well_placed || note "the creature stays where its bubble will not fit"
eval "$(window_geometry "$panel")"
# "О программе", the about button.
click_at $((CLIENT_X + 212)) $((CLIENT_Y + 116))
pointer_to 300 700
poll 3 pet_window_mapped bubble || note "no speech bubble came up"
sleep 1
mkdir -p "$(dirname "$out")"
import -window root -strip "$out"
note "wrote $out"
