#!/usr/bin/env bash
# The bubble that appears while another program's fullscreen window is active stays behind it, as every
# window of the pet does, and does not ask for attention. Not on IceWM: there the bubble's map takes the fullscreen window out of the
# window manager's fullscreen layer, whatever the pet asks for, and the task bar comes over it too.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

start_desktop
start_pet
start_plain_window e2e-film 300x200+0+0
film=$PLAIN_WINDOW
FRAMES=([$(frame_of "$film")]=film)
wmctrl -i -r "$film" -b add,fullscreen
wmctrl -i -a "$film"
wait_until pet_in_front film

# The creature first chats 25 s after start; the bubble has no window before it first speaks.
bubble_shown() {
    pet_window_mapped bubble || {
        echo "the bubble is not shown"
        return 1
    }
}
wait_until -t 30 bubble_shown

# Nor does it ask for attention, which a desktop shell would flag at every remark: a window manager may ask
# for it on a window it maps without the focus over the focused one (mutter).
for ((look = 0; look < 10; look++)); do
    ! asks_for_attention bubble || fail "the bubble asks for attention: $(xprop -id "$(pet_window bubble)" _NET_WM_STATE)"
    sleep 0.1
done
wait_until in_front "$(pet_window bubble)" film
wait_until pet_in_front film
screenshot fullscreen-bubble
expect_pet_running
