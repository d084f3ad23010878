#!/usr/bin/env bash
# The close button on the tips window's caption bar hides that window; the pet runs on with its other
# windows.
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"

start_desktop
start_pet
tips=$(pet_window tips)

# Openbox draws the close button last in the caption bar, a square about as tall as the bar.
eval "$(window_geometry "$tips")"
x=$((OUTER_X + OUTER_W - 1 - FRAME_TOP / 2))
y=$((OUTER_Y + FRAME_TOP / 2))
pointer_to "$x" "$y"
expect_eq "frame under the pointer at the close button, $x,$y" "$(frame_of "$tips")" "$(window_under_pointer)"
click_at "$x" "$y"

tips_hidden() {
    eval "$(window_state "$tips")"
    echo "tips mapped: $MAPPED"
    ((MAPPED == 0))
}
wait_until tips_hidden
expect_pet_running_for 2
tips_hidden >/dev/null || fail "the tips window came back"
for role in panel character; do
    pet_window_mapped "$role" || fail "the $role window is no longer shown after the tips window closed"
done
screenshot close-tips
