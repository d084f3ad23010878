#!/usr/bin/env bash
# A window minimised by the window manager (xdotool sends the request that a frame's minimise button sends)
# comes back with the command that shows it: "Опции" the options window, the book button the tips window at
# its first press, the panel's task-bar entry and a second start the creature. The panel's minimise
# minimises the whole pet, as "_" does, and its task-bar entry or a second start brings it all back. Every
# window comes back mapped, on top, and off the task bar but for the panel. Run with E2E_WM=openbox and icewm; IceWM minimises only the
# windows whose hints allow it, the creature among them.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry and window_state assign the capitals
source "$(dirname "$0")/lib.sh"

start_desktop
start_pet
wait_until look_at_panel

# minimise ROLE: the window manager's minimise; true when it took the window off the screen.
minimise() {
    local id
    id=$(pet_window "$1")
    xdotool windowminimize "$id"
    if poll 2 eval "! is_mapped $id"; then
        note "$E2E_WM minimised the $1 window"
        return 0
    fi
    note "$E2E_WM leaves the $1 window on the screen"
    return 1
}

# shown_normally ROLE: mapped, above other windows, and with no task-bar button of its own but the panel's.
shown_normally() {
    local id listed=0 entry=0
    id=$(pet_window "$1") || return 1
    eval "$(window_state "$id")"
    echo "$1: mapped $MAPPED, above $ABOVE, state $STATE"
    [[ $STATE == *_NET_WM_STATE_SKIP_TASKBAR* ]] || listed=1
    [[ $1 != panel ]] || entry=1
    ((MAPPED && ABOVE && listed == entry)) && [[ $STATE != *_NET_WM_STATE_HIDDEN* ]]
}

all_shown_normally() {
    local role
    for role in panel character tips; do
        shown_normally "$role" || return 1
    done
}

start_again() {
    local out status=0
    out=$(timeout 10 "$FRUND" 2>&1) || status=$?
    expect_eq "status of a second start" 0 "$status"
    [[ $out == *"already runs"* ]] || fail "a second start said: $out"
}

click_on_panel 92 112  # "Опции"
wait_until shown_normally options
minimise options || true
click_on_panel 92 112
wait_until shown_normally options

# Pressed on a window still on the screen, the book button would hide it.
if minimise tips; then
    click_on_panel 148 116  # the book button, once
fi
wait_until shown_normally tips

minimise character || true
restore_from_taskbar
wait_until shown_normally character

minimise character || true
start_again
wait_until shown_normally character

# Minimised by the window manager, then with the rest of the pet by "_", while it walks on.
minimise character || true
click_on_panel 192 12  # "_"
wait_until roles_shown none
restore_from_taskbar
wait_until all_shown_normally

if minimise panel; then
    wait_until roles_shown none
fi
restore_from_taskbar
wait_until all_shown_normally

if minimise panel; then
    wait_until roles_shown none
fi
start_again
wait_until all_shown_normally
screenshot "frame-minimise-$E2E_WM"
