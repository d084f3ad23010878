#!/usr/bin/env bash
# The panel, framed anew as it goes into stealth mode and out of it, stays on the screen when the window
# manager is busy meanwhile: Qt hides and shows a window whose frame changes at once, and a window manager
# that handles the hide late may drop the new show with the old frame (IceWM did, under load).
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

start_desktop
start_pet
panel=$(pet_window panel)
wait_until opaque "$panel"
wait_until stays_put "$panel" 500
# The active window takes a click straight away: on another one, the window manager would take it first.
xdotool windowactivate "$panel"
wait_until is_active "$panel"

unmapped() {
    xwininfo -id "$1" | grep 'Map State'
    ! xwininfo -id "$1" | grep -q IsViewable
}
client_is() {
    look_at_panel || return 1
    echo "the panel's client is ${CLIENT_W}x$CLIENT_H"
    [[ ${CLIENT_W}x$CLIENT_H == "$1" ]]
}

# click_while_busy X Y: a click on the panel there while the window manager stands still, until the pet has
# hidden the panel to frame it anew.
click_while_busy() {
    look_at_panel
    kill -STOP "$WM_PID"
    click_on_panel "$1" "$2"
    wait_until unmapped "$PANEL"
    kill -CONT "$WM_PID"
}

click_while_busy 60 12
wait_until client_is 41x25
wait_until is_mapped "$PANEL"
click_while_busy 20 12
wait_until panel_docked 259
wait_until is_mapped "$PANEL"
screenshot "busy-reframe-$E2E_WM"
expect_pet_running
