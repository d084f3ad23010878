#!/usr/bin/env bash
# One pet per desktop: a second start brings the running pet forward, from behind another window or from
# minimised, says so in one line and exits with 0. After the pet was killed, its lock does not keep the
# next start from showing a pet.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

start_again() {
    local status=0
    SECOND_OUT=$(timeout 10 "$FRUND" 2>&1) || status=$?
    expect_eq "status of a second start" 0 "$status"
    expect_eq "lines a second start writes" 1 "$(wc -l <<<"$SECOND_OUT")"
    [[ $SECOND_OUT == *"already runs"* ]] || fail "a second start said: $SECOND_OUT"
}

panel_active() {
    local active
    # Some window managers (xfwm4) give a second window after it.
    active=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
    echo "active window $active"
    ((active == panel))
}

# A window kept off the task bar never asks for attention: IceWM would give it an entry of its own.
only_panel_may_ask() {
    local role
    for role in character tips; do
        if asks_for_attention "$role"; then
            echo "the $role window asks for attention"
            return 1
        fi
    done
}

start_desktop
start_pet
panel=$(pet_window panel)
eval "$(window_geometry "$panel")"

cover_window "$panel"
start_again
note "a second start said: $SECOND_OUT"
wait_until panel_active

# From minimised: "_" on the panel.
click_at $((CLIENT_X + 192)) $((CLIENT_Y + 12))
wait_until roles_shown none
start_again
wait_until roles_shown "panel character tips"
wait_until only_panel_may_ask
screenshot second-start

kill -KILL "$PET_PID"
wait "$PET_PID" 2>/dev/null || true
start_pet
expect_pet_running_for 1
