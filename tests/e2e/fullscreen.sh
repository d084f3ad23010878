#!/usr/bin/env bash
# Another program's fullscreen window is not covered by the pet's windows that stay on top, the options
# window among them, also after they have been hidden and shown many times; they are in front again once it
# leaves fullscreen, another window takes the focus or it closes, also when the window manager goes on naming
# a closed window as the active one, when the pet hears of the film late, and when the window manager takes
# the pet's request to bring the film back in front for stale. The creature walks on meanwhile.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

start_desktop
start_pet
character=$(pet_window character)
panel=$(pet_window panel)
tips=$(pet_window tips)

# play_fullscreen ID: the active window ID goes fullscreen, as a film the user watches does.
play_fullscreen() {
    wmctrl -i -a "$1"
    wait_until is_active "$1"
    wmctrl -i -r "$1" -b add,fullscreen
    wait_until pet_in_front film
}

# A film, the only other window, ends while it plays fullscreen: nothing is left to take the focus.
start_plain_window e2e-first-film 300x200+0+0
FRAMES=([$(frame_of "$PLAIN_WINDOW")]=film)
play_fullscreen "$PLAIN_WINDOW"
kill "$PLAIN_PID"
wait_until pet_above 1

# The book button hides and shows the tips window, "Опции" and OK the options window, once it stays put.
hidden() {
    ! is_mapped "$1"
}
options_settled() {
    local before
    eval "$(window_geometry "$(pet_window options)")"
    before="$CLIENT_X,$CLIENT_Y"
    sleep 0.3
    eval "$(window_geometry "$(pet_window options)")"
    echo "the options window at $before, then $CLIENT_X,$CLIENT_Y"
    [[ $CLIENT_X,$CLIENT_Y == "$before" ]]
}
for ((round = 0; round < 10; round++)); do
    click_on_panel 148 116
    wait_until hidden "$tips"
    click_on_panel 148 116
    wait_until is_mapped "$tips"
    click_on_panel 92 112
    wait_until pet_window_mapped options
    wait_until options_settled
    click_at $((CLIENT_X + 432)) $((CLIENT_Y + 164))
    wait_until hidden "$(pet_window options)"
done

start_plain_window e2e-film 300x200+0+0
film=$PLAIN_WINDOW
FRAMES=([$(frame_of "$film")]=film)

wait_until pet_in_front pet
play_fullscreen "$film"
eval "$(window_geometry "$character")"
walked_from="$CLIENT_X,$CLIENT_Y"
screenshot fullscreen
# It may stand a while between its walks.
moved_on() {
    eval "$(window_geometry "$character")"
    echo "the creature at $CLIENT_X,$CLIENT_Y, from $walked_from"
    [[ $CLIENT_X,$CLIENT_Y != "$walked_from" ]]
}
wait_until moved_on

wmctrl -i -r "$film" -b remove,fullscreen
wait_until pet_in_front pet

# Fullscreen again, then another window takes the focus.
play_fullscreen "$film"
start_plain_window e2e-other 50x50+0+0
wmctrl -i -a "$PLAIN_WINDOW"
wait_until pet_in_front pet

# The options window shown, the film in front again.
eval "$(window_geometry "$panel")"
click_at $((CLIENT_X + 92)) $((CLIENT_Y + 112))
wait_until pet_window_mapped options
options=$(pet_window options)
wmctrl -i -a "$film"
wait_until pet_in_front film
wait_until in_front "$options" film

# The film closes.
xdotool windowkill "$film"
wait_until pet_in_front pet
wait_until in_front "$options" pet

# The pet busy while the user makes a film fullscreen, then active: it hears of the film late, its request
# to bring the film back in front after its own windows must not pass for older than the user's action.
start_plain_window e2e-late-film 300x200+0+0
film=$PLAIN_WINDOW
FRAMES=([$(frame_of "$film")]=film)
kill -STOP "$PET_PID"
wmctrl -i -r "$film" -b add,fullscreen
wmctrl -i -a "$film"
wait_until is_active "$film"
kill -CONT "$PET_PID"
wait_until pet_in_front film
xdotool windowkill "$film"
wait_until pet_in_front pet

# A pager that gives no time (wmctrl) makes a film active while the window manager is busy: mutter handles
# that request after the pet has asked for the film in front, and gives it the time it handles it, newer than
# the pet's, which it then takes for stale. The pet hears of the film while mutter is stopped.
start_plain_window e2e-paged-film 300x200+0+0
film=$PLAIN_WINDOW
FRAMES=([$(frame_of "$film")]=film)
wait_until is_active "$film"
fullscreen() {
    xprop -id "$1" -notype _NET_WM_STATE | grep _NET_WM_STATE_FULLSCREEN
}
# The requests that clients send the window manager, heard from the moment a property change on the root
# shows the listener is there.
start_client xev -root -event substructure -event property >"$E2E_TMP/requests.txt"
listening() {
    xprop -root -f _E2E_LISTENING 8s -set _E2E_LISTENING 1
    grep -c _E2E_LISTENING "$E2E_TMP/requests.txt"
}
wait_until listening
kill -STOP "$PET_PID"
wmctrl -i -r "$film" -b add,fullscreen
wait_until fullscreen "$film"
kill -STOP "$WM_PID"
wmctrl -i -a "$film"
kill -CONT "$PET_PID"
# wmctrl's request and the pet's, which the window manager has not handled yet.
activations_sent() {
    local sent
    sent=$(grep -c '(_NET_ACTIVE_WINDOW)' "$E2E_TMP/requests.txt")
    echo "$sent requests for an active window"
    ((sent >= 2))
}
wait_until activations_sent
kill -CONT "$WM_PID"
wait_until pet_in_front film
expect_pet_running
