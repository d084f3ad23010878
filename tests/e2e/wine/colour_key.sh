#!/usr/bin/env bash
# "Полная прозрачность" under Wine: the cream of the panel is keyed out, the desktop shows through it, while
# the panel's frame and caption bar stay, and the panel can still be dragged by its caption.
# shellcheck source=SCRIPTDIR/../lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/../lib.sh"
DESKTOP='#204060'

start_desktop
xsetroot -solid "$DESKTOP"
start_pet
panel=$(pet_window panel)
wait_until -t 5 opaque "$panel"
click_on_panel 92 112 # "Опции"
wait_until -t 5 pet_window_mapped options
options=$(pet_window options)
eval "$(window_geometry "$options")"
click_at $((CLIENT_X + 244)) $((CLIENT_Y + 160)) # "Полная прозрачность"
click_at $((CLIENT_X + 432)) $((CLIENT_Y + 164)) # "OK"
wait_until -t 5 eval "! is_mapped $options"

# The cream between "Убегай" and the book button, and the caption bar left of its title's end.
panel_keyed() {
    look_at_panel || return 1
    local cream caption
    cream=$(pixel_at $((CLIENT_X + 128)) $((CLIENT_Y + 132)))
    caption=$(pixel_at $((OUTER_X + OUTER_W - 20)) $((OUTER_Y + FRAME_TOP / 2)))
    echo "the panel's background $cream, its caption bar $caption"
    [[ ${cream^^} == "$DESKTOP" && ${caption^^} != "$DESKTOP" ]]
}
wait_until -t 5 panel_keyed
screenshot wine-colour-key

look_at_panel
from=$OUTER_X,$OUTER_Y
pointer_to $((OUTER_X + OUTER_W - 20)) $((OUTER_Y + FRAME_TOP / 2))
xdotool mousedown 1
pointer_to $((OUTER_X + OUTER_W - 220)) $((OUTER_Y + FRAME_TOP / 2 - 200))
xdotool mouseup 1
dragged() {
    look_at_panel || return 1
    echo "the panel at $OUTER_X,$OUTER_Y, from $from"
    [[ $OUTER_X,$OUTER_Y == "$((${from%,*} - 200)),$((${from#*,} - 200))" ]]
}
wait_until -t 5 dragged
expect_pet_running
