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
wait_until panel_docked 262
wait_until opaque "$PANEL"
PANEL_X=$CLIENT_X PANEL_Y=$CLIENT_Y PANEL_TOP=$OUTER_Y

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

# focused ID: window ID is the active one, asked for as a user would by clicking its caption. Mutter, busy,
# may lose a click on a window it has just mapped and not given the focus: the pet never hears of it.
focused() {
    local active
    xdotool windowactivate "$1" 2>/dev/null
    active=$(xprop -root -notype _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*$')
    echo "the active window is $active"
    ((active == $1))
}

# hide_and_show ROLE ID PLACE HIDE_X HIDE_Y SHOW_X SHOW_Y [READY...]: window ID, shown at PLACE (as
# outer_place tells it), is hidden and shown again five times by clicks at those places of the screen, and
# each time it comes back there; READY, a condition, holds before each hiding click.
hide_and_show() {
    local role=$1 id=$2 place=$3 hide=("$4" "$5") show=("$6" "$7")
    shift 7
    wait_until placed_at "$id" "$place"
    note "the $role window at $place"
    for _ in 1 2 3 4 5; do
        (($# == 0)) || wait_until "$@"
        click_at "${hide[@]}"
        wait_until not_mapped "$id"
        click_at "${show[@]}"
        wait_until placed_at "$id" "$place"
    done
    screenshot "show-again-$role"
}

# The tips window stands on the docked panel, flush with the screen's right edge.
wait_until outer_place "$tips"
eval "$(window_geometry "$tips")"
tips_place="${OUTER_W}x$OUTER_H+$((1024 - OUTER_W))+$((PANEL_TOP - OUTER_H)), frame $FRAME_LEFT $FRAME_RIGHT $FRAME_TOP $FRAME_BOTTOM"
book=($((PANEL_X + 148)) $((PANEL_Y + 116)))
hide_and_show tips "$tips" "$tips_place" "${book[@]}" "${book[@]}"

# "Опции", at 64, 104 on the panel, 57 x 17; OK at 408, 152 in the options window, 49 x 25.
options_button=($((PANEL_X + 92)) $((PANEL_Y + 112)))
click_at "${options_button[@]}"
wait_until pet_window_mapped options
options=$(pet_window options)
wait_until outer_place "$options"
eval "$(window_geometry "$options")"
options_place="${OUTER_W}x$OUTER_H+333+271, frame $FRAME_LEFT $FRAME_RIGHT $FRAME_TOP $FRAME_BOTTOM"
ok=($((333 + FRAME_LEFT + 432)) $((271 + FRAME_TOP + 164)))
ready=()
[[ $E2E_WM != mutter ]] || ready=(focused "$options")
hide_and_show options "$options" "$options_place" "${ok[@]}" "${options_button[@]}" "${ready[@]}"

# The tips window stayed put while the other came and went.
placed_at "$tips" "$tips_place" >/dev/null || fail "the tips window moved from $tips_place to $(outer_place "$tips")"
expect_pet_running
