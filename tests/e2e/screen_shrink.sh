#!/usr/bin/env bash
# The screen shrinks to 640 x 480 while the pet runs, and grows to 1024 x 768: the docked panel goes to its
# dock on each new screen, the tips window stands on it there, flush with the right edge, and the creature
# lies on the new screen, wherever it was. (mutter gives the screen a size of its own choice at its start.)
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

# on_screen ROLE W H: some of the window lies on a screen of W x H.
on_screen() {
    eval "$(window_geometry "$(pet_window "$1")")"
    echo "the $1 window at $OUTER_X,$OUTER_Y, $OUTER_W x $OUTER_H"
    ((OUTER_X < $2 && OUTER_Y < $3 && OUTER_X + OUTER_W > 0 && OUTER_Y + OUTER_H > 0))
}

# docked_on W H: the panel's frame lies where the dock puts it on a screen of W x H.
docked_on() {
    look_at_panel || return 1
    echo "the panel ${OUTER_W}x$OUTER_H at $OUTER_X,$OUTER_Y"
    [[ $OUTER_X,$OUTER_Y == "$(dock_place 262 "$OUTER_W" "$OUTER_H" "$1" "$2")" ]]
}

# tips_on_panel W: the tips window's outer bottom edge lies on the panel's outer top edge, its right edge on
# the right edge of a screen W wide.
tips_on_panel() {
    local panel_top
    eval "$(window_geometry "$(pet_window panel)")"
    panel_top=$OUTER_Y
    eval "$(window_geometry "$(pet_window tips)")"
    echo "the tips window at $OUTER_X,$OUTER_Y, $OUTER_W x $OUTER_H, the panel's top at $panel_top"
    ((OUTER_X + OUTER_W == $1 && OUTER_Y + OUTER_H == panel_top))
}

screen_size() {
    xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p'
}

# resize_screen W H: xrandr gives the screen that size, and the pet follows it.
resize_screen() {
    xrandr -s "$1x$2" 2>/dev/null
    expect_eq "the screen's size" "$1 $2" "$(screen_size)"
    wait_until docked_on "$1" "$2"
    wait_until tips_on_panel "$1"
    on_screen character "$1" "$2" >/dev/null || fail "$(on_screen character "$1" "$2")"
}

E2E_NESTED=1
start_desktop
start_pet
read -r width height <<<"$(screen_size)"
wait_until docked_on "$width" "$height"
wait_until tips_on_panel "$width"
resize_screen 640 480
screenshot screen-shrunk
resize_screen 1024 768
screenshot screen-grown
