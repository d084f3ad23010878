#!/usr/bin/env bash
# The control panel docks in the bottom-right corner with its whole frame on the screen, however thick the
# frame the window manager draws (a thin one leaves the 3 columns beyond the right edge that the panel's
# 262 px have by design, none of them content), and the tips window stands on it, flush with the screen's
# right edge. Leaving stealth mode docks the panel again alike. Run with openbox, openbox-thick and xfwm4.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

start_desktop
start_pet
tips=$(pet_window tips)

# docked_whole DESIGNED_WIDTH: the panel docked, its meter bars and "О программе", which end 257 px into its
# client area, wholly on the screen.
docked_whole() {
    panel_docked "$1" && ((CLIENT_X + 257 <= 1024))
}

tips_on_panel() {
    docked_whole 262 || return 1
    local panel_top=$OUTER_Y
    eval "$(window_geometry "$tips")"
    echo "the tips window ${OUTER_W}x$OUTER_H at $OUTER_X,$OUTER_Y"
    ((OUTER_X + OUTER_W == 1024 && OUTER_Y + OUTER_H == panel_top))
}
wait_until tips_on_panel
look_at_panel
note "the panel's frame: left $FRAME_LEFT, right $FRAME_RIGHT, top $FRAME_TOP, bottom $FRAME_BOTTOM"
screenshot dock

# "Стелс" twice: the panel comes back docked, 259 px wide as designed.
in_stealth_mode() {
    look_at_panel || return 1
    echo "the panel's client is ${CLIENT_W}x$CLIENT_H"
    [[ ${CLIENT_W}x$CLIENT_H == 41x25 ]]
}
# The stealth button shows in the step that ends the fade-in, so an opaque panel has it.
wait_until opaque "$PANEL"
# A loaded window manager may still be framing the panel anew: the click goes where it stays.
wait_until stays_put "$PANEL" 500
click_on_panel 60 12
wait_until in_stealth_mode
click_on_panel 20 12
wait_until docked_whole 259
screenshot dock-after-stealth
expect_pet_running
