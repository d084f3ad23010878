#!/usr/bin/env bash
# Under Wine the framed windows have Windows' fixed tool frame: no border to resize them by, as the window
# manager learns from Wine. Stealth mode puts the panel's button where it was on the framed panel, and after
# it the panel comes back where the dock puts it, its frame counted: wholly on the screen, its right edge on
# the screen's and its bottom 25 px above the screen's.
# shellcheck source=SCRIPTDIR/../lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/../lib.sh"

start_desktop
start_pet
for role in panel tips; do
    expect_eq "what the $role window lets the window manager do" "move close" \
        "$(motif_functions "$(pet_window "$role")")"
done

panel=$(pet_window panel)
wait_until -t 5 opaque "$panel"
wait_until -t 3 panel_docked 262
docked=$OUTER_X,$OUTER_Y
click_on_panel 60 12 # "Стелс"
# Where the button was: 40 px right of the framed panel's outer left edge, 20 px below its outer top.
stealthy() {
    look_at_panel || return 1
    echo "the panel ${OUTER_W}x$OUTER_H at $OUTER_X,$OUTER_Y, docked at $docked"
    [[ ${OUTER_W}x$OUTER_H == 41x25 && $OUTER_X,$OUTER_Y == "$((${docked%,*} + 40)),$((${docked#*,} + 20))" ]]
}
wait_until -t 5 stealthy
click_on_panel 20 12 # "Стелс" again
back_docked() {
    panel_docked 259 || return 1
    ((OUTER_X + OUTER_W == 1024 && OUTER_Y + OUTER_H == 768 - 25))
}
wait_until -t 5 back_docked
screenshot wine-frames
expect_pet_running
