#!/usr/bin/env bash
# The screen shrinks from 1024 x 768 to 640 x 480 while the pet runs: the docked panel, left off the screen,
# goes to its dock on the new one, and the creature lies on the new screen, wherever it was.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

# outer_at ROLE X Y: the window's outer top-left corner is there.
outer_at() {
    eval "$(window_geometry "$(pet_window "$1")")"
    echo "the $1 window's outer corner at $OUTER_X,$OUTER_Y"
    [[ $OUTER_X,$OUTER_Y == "$2,$3" ]]
}

# on_screen ROLE W H: some of the window lies on a screen of W x H.
on_screen() {
    eval "$(window_geometry "$(pet_window "$1")")"
    echo "the $1 window at $OUTER_X,$OUTER_Y, $OUTER_W x $OUTER_H"
    ((OUTER_X < $2 && OUTER_Y < $3 && OUTER_X + OUTER_W > 0 && OUTER_Y + OUTER_H > 0))
}

# docked: the panel's outer corner is 259 px left of the screen's right edge, and about 188 px above its
# bottom (a few pixels more where the window manager's frame was measured late); DOCK_Y is where.
docked() {
    eval "$(window_geometry "$(pet_window panel)")"
    echo "the panel's outer corner at $OUTER_X,$OUTER_Y"
    DOCK_Y=$OUTER_Y
    ((OUTER_X == 1024 - 259 && OUTER_Y >= 768 - 188 && OUTER_Y <= 768 - 180))
}

E2E_NESTED=1
start_desktop
start_pet
wait_until docked
xrandr -s 640x480 2>/dev/null
expect_eq "the screen's size" 640x480 "$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9x]*\) pixels.*/\1/p')"
# The dock moves as the screen's corner did.
wait_until outer_at panel $((640 - 259)) $((DOCK_Y - (768 - 480)))
on_screen character 640 480 || fail "$(on_screen character 640 480)"
screenshot screen-shrunk
