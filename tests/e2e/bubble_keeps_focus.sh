#!/usr/bin/env bash
# The bubble appears without taking the keyboard from the window the user types into, also where the window
# manager gives the focus to every window it maps (IceWM): it tells the window manager that it takes no input.
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"

start_desktop
start_pet
start_plain_window e2e-typing 300x200+0+0
typing=$PLAIN_WINDOW
wmctrl -i -a "$typing"
wait_until is_active "$typing"

# The creature first chats 25 s after start.
wait_until -t 30 pet_window_mapped bubble
bubble=$(pet_window bubble)
expect_pet_running_for 1
expect_eq "the active window once the bubble is shown" "$typing" "$(active_window)"
hints=$(xprop -id "$bubble" WM_HINTS)
[[ $hints == *"accepts input or input focus: False"* ]] || fail "the bubble takes input: $hints"
