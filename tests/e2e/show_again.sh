#!/usr/bin/env bash
# A framed window hidden and shown again comes back exactly where it was, frame and all, however often:
# the tips window toggled by the panel's book button, the options window by "Опции" and OK. Some window
# managers leave a window they unmap where its frame began (mutter), some forget its frame until it is
# shown again (openbox, icewm).
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

start_desktop
start_pet
tips=$(pet_window tips)
wait_until -t 3 opaque "$(pet_window panel)"
look_at_panel
PANEL_X=$CLIENT_X PANEL_Y=$CLIENT_Y

# The outer rectangle of window ID, once it is shown with its frame.
outer_place() {
    if ! is_mapped "$1"; then
        echo "not shown"
        return 1
    fi
    eval "$(window_geometry "$1")"
    echo "${OUTER_W}x$OUTER_H+$OUTER_X+$OUTER_Y, frame $FRAME_LEFT $FRAME_RIGHT $FRAME_TOP $FRAME_BOTTOM"
    ((FRAME_TOP > 0))
}

# placed_at ID PLACE: window ID is shown with its frame at PLACE, as outer_place tells it.
placed_at() {
    local seen
    seen=$(outer_place "$1")
    echo "$seen"
    [[ $seen == "$2" ]]
}

not_mapped() {
    ! is_mapped "$1"
}

# hide_and_show ROLE ID HIDE_X HIDE_Y SHOW_X SHOW_Y: window ID, shown, is hidden and shown again five times
# by clicks at those places of the screen, and each time it comes back where it first was.
hide_and_show() {
    local place
    wait_until -t 3 outer_place "$2"
    place=$(outer_place "$2")
    note "the $1 window at $place"
    for _ in 1 2 3 4 5; do
        click_at "$3" "$4"
        wait_until -t 3 not_mapped "$2"
        click_at "$5" "$6"
        wait_until -t 3 placed_at "$2" "$place"
    done
    screenshot "show-again-$1"
}

book=($((PANEL_X + 148)) $((PANEL_Y + 116)))
hide_and_show tips "$tips" "${book[@]}" "${book[@]}"
tips_place=$(outer_place "$tips")

# "Опции", at 64, 104 on the panel, 57 x 17; OK at 408, 152 in the options window, 49 x 25.
options_button=($((PANEL_X + 92)) $((PANEL_Y + 112)))
click_at "${options_button[@]}"
wait_until -t 3 pet_window_mapped options
options=$(pet_window options)
wait_until -t 3 outer_place "$options"
eval "$(window_geometry "$options")"
hide_and_show options "$options" $((CLIENT_X + 432)) $((CLIENT_Y + 164)) "${options_button[@]}"

# The tips window stayed put while the other came and went.
placed_at "$tips" "$tips_place" >/dev/null || fail "the tips window moved from $tips_place to $(outer_place "$tips")"
expect_pet_running
