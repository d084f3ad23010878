#!/usr/bin/env bash
# Openbox draws a close button on windows that asked for none. Closing the options window there hides it
# like OK; closing the control panel there says goodbye like "Выход" and ends the pet with status 0.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

start_desktop
start_pet
panel=$(pet_window panel)
eval "$(window_geometry "$panel")"
click_at $((CLIENT_X + 92)) $((CLIENT_Y + 112))  # "Опции"
options_shown() { pet_window_mapped options; }
wait_until options_shown
options=$(pet_window options)

wmctrl -i -c "$options"
options_hidden() { ! is_mapped "$options"; }
wait_until options_hidden
expect_pet_running_for 1
for role in panel character; do
    pet_window_mapped "$role" || fail "the $role window is no longer shown after the options window closed"
done

wmctrl -i -c "$panel"
pet_gone() { ! is_running "$PET_PID"; }
wait_until pet_gone
expect_pet_exit 0 "the pet's exit status"
