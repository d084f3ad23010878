#!/usr/bin/env bash
# "^" collapses the docked panel to its caption and the top bar's buttons and expands it again; its frame's
# top-left corner stays where it was, so "^" stays under the pointer, also after the panel came back from
# the task bar, which is when IceWM has told the toolkit a wrong place. Run with E2E_WM=openbox and icewm.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

start_desktop
start_pet
panel=$(pet_window panel)

# The frame the window manager drew around the panel, as "X,Y WxH".
frame_box() {
    xwininfo -id "$(frame_of "$panel")" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x "," y " " w "x" h }'
}

# The dock is done once the frame stays put for a while.
frame_settled() {
    stays_put "$(frame_of "$panel")" 300 || return 1
    FRAME=$(frame_box)
    echo "the panel's frame at $FRAME"
    [[ $FRAME != 0,0* ]]
}
wait_until frame_settled
CORNER=${FRAME%% *}
note "docked with its frame at $CORNER"

# click_collapse CLIENT_HEIGHT: "^" clicked, the panel's client becomes that high under a frame that keeps
# its corner, and "^" is still under the pointer.
click_collapse() {
    eval "$(window_geometry "$panel")"
    click_at $((CLIENT_X + 8)) $((CLIENT_Y + 12))
    wait_until client_height_is "$1"
    expect_eq "the frame's top-left after \"^\" to $1 px" "$CORNER" "$(frame_box | cut -d ' ' -f 1)"
    expect_eq "the frame under the pointer after \"^\"" "$(frame_of "$panel")" "$(window_under_pointer)"
}
client_height_is() {
    eval "$(window_geometry "$panel")"
    echo "the panel's client ${CLIENT_W}x$CLIENT_H at $CLIENT_X,$CLIENT_Y"
    ((CLIENT_H == $1))
}

# The client keeps what its content needs whatever the frame: the top bar's buttons whole when collapsed.
click_collapse 26
screenshot "collapse-$E2E_WM-collapsed"
click_collapse 142
expect_eq "the expanded panel's client size" "$(panel_client_size)" "${CLIENT_W}x$CLIENT_H"

eval "$(window_geometry "$panel")"
click_at $((CLIENT_X + 192)) $((CLIENT_Y + 12))
panel_hidden() {
    ! is_mapped "$panel"
}
wait_until panel_hidden
restore_from_taskbar
wait_until pet_window_mapped panel
wait_until frame_settled
expect_eq "the frame's top-left back from the task bar" "$CORNER" "${FRAME%% *}"
click_collapse 26
click_collapse 142
screenshot "collapse-$E2E_WM-expanded"
