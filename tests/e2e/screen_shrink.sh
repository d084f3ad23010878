#!/usr/bin/env bash
# The screen shrinks from 1024 x 768 to 640 x 480 while the pet runs, and grows back: the docked panel goes
# to its dock on each new screen, the tips window stands on it there, flush with the right edge, and the
# creature lies on the new screen, wherever it was.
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

# docked: the panel's outer corner is 259 px left of the screen's right edge, and about 188 px above its
# bottom (a few pixels more where the window manager's frame was measured late); DOCK_Y is where.
docked() {
    eval "$(window_geometry "$(pet_window panel)")"
    echo "the panel's outer corner at $OUTER_X,$OUTER_Y"
    DOCK_Y=$OUTER_Y
    ((OUTER_X == 1024 - 259 && OUTER_Y >= 768 - 188 && OUTER_Y <= 768 - 180))
}

# the_screen_is WxH: xrandr has given the screen that size.
the_screen_is() {
    expect_eq "the screen's size" "$1" "$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9x]*\) pixels.*/\1/p')"
}

E2E_NESTED=1
start_desktop
start_pet
wait_until docked
wait_until tips_on_panel 1024
xrandr -s 640x480 2>/dev/null
the_screen_is 640x480
# The dock moves as the screen's corner did.
wait_until -t 3 outer_at panel $((640 - 259)) $((DOCK_Y - (768 - 480)))
wait_until -t 3 tips_on_panel 640
on_screen character 640 480 >/dev/null || fail "$(on_screen character 640 480)"
screenshot screen-shrunk

xrandr -s 1024x768 2>/dev/null
the_screen_is 1024x768
wait_until -t 3 outer_at panel $((1024 - 259)) "$DOCK_Y"
wait_until -t 3 tips_on_panel 1024
screenshot screen-grown
