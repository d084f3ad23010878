#!/usr/bin/env bash
# Under Wine the panel's frame is Windows' own, not the window manager's: docked, it lies in the screen's
# bottom-right corner, its outer frame wholly on the screen and its bottom 25 px above the screen's.
# shellcheck source=SCRIPTDIR/../lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/../lib.sh"

start_desktop
start_pet
panel=$(pet_window panel)

panel_docked() {
    eval "$(window_geometry "$panel")"
    local right=$((OUTER_X + OUTER_W)) bottom=$((OUTER_Y + OUTER_H))
    echo "the panel's outer frame ${OUTER_W}x$OUTER_H at $OUTER_X,$OUTER_Y"
    ((OUTER_X >= 0 && OUTER_Y >= 0 && right <= 1024 && right >= 1024 - 10 && bottom == 768 - 25))
}
wait_until -t 5 opaque "$panel"
wait_until -t 3 panel_docked
screenshot wine-dock
expect_pet_running
