#!/usr/bin/env bash
# A death while the pet is minimised brings the pet back with its farewell box, which waits for its OK; the
# OK ends the pet with status 0. The rhythm "Гепард" and "Ко мне", which leaves the needs to the user, make
# the death come within half a minute; "ГИПЕР" would be quicker, but loads the machine that other tests
# share. Run on every window manager.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

export FRUND_TEMPO=5
start_desktop
start_pet

wait_until look_at_panel
click_on_panel 32 128  # "Ко мне"
click_on_panel 192 12  # "_"
wait_until roles_shown none

# The farewell box: the pet's one dialog window on the screen.
farewell_box() {
    local id
    expect_pet_running
    for id in $(pet_window_ids); do
        if is_mapped "$id" && [[ $(xprop -id "$id" _NET_WM_WINDOW_TYPE) == *_NET_WM_WINDOW_TYPE_DIALOG* ]]; then
            echo "$id"
            return 0
        fi
    done
    echo "no farewell box on the screen"
    return 1
}
wait_until -t 60 farewell_box
box=$(farewell_box)
note "the farewell box is window $box"
# A window manager may take a moment to bring the panel back from its icon.
wait_until roles_shown "panel character tips"
expect_pet_running_for 2
is_mapped "$box" || fail "the farewell box went away by itself"
screenshot "death-minimised-$E2E_WM"

# Its one button, OK, lies at the bottom right of the box.
eval "$(window_geometry "$box")"
click_at $((CLIENT_X + CLIENT_W - 50)) $((CLIENT_Y + CLIENT_H - 22))
pet_gone() { ! is_running "$PET_PID"; }
wait_until pet_gone
expect_pet_exit 0 "the status after the farewell"
