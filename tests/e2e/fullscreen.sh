#!/usr/bin/env bash
# Another program's fullscreen window is not covered by the pet's windows that stay on top; they are in
# front again once it leaves fullscreen or another window takes the focus. The creature walks on meanwhile.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

start_desktop
start_pet
character=$(pet_window character)
panel=$(pet_window panel)
tips=$(pet_window tips)
start_client xev -geometry 300x200+0+0 -name e2e-film >/dev/null
wait_until xdotool search --onlyvisible --name '^e2e-film$'
film=$(xdotool search --onlyvisible --name '^e2e-film$')
declare -A frames=([$(frame_of "$film")]=film [$(frame_of "$character")]=character
    [$(frame_of "$panel")]=panel [$(frame_of "$tips")]=tips)

# in_front WINDOW ROLE: the pointer over the middle of the pet's window WINDOW is over ROLE's window.
in_front() {
    local seen
    eval "$(window_geometry "$1")"
    pointer_to $((CLIENT_X + CLIENT_W / 2)) $((CLIENT_Y + CLIENT_H / 2))
    seen=${frames[$(window_under_pointer)]:-another window}
    echo "over the middle of the pet's window $1: $seen"
    [[ $seen == "$2" ]]
}

# pet_in_front ROLE: over each of the pet's windows that stay on top the pointer finds ROLE's window, or
# the pet's own window when ROLE is "pet". The creature walks, so it counts where it stood at the time.
pet_in_front() {
    local role want
    for role in panel tips character; do
        want=$1
        [[ $want == pet ]] && want=$role
        in_front "$(pet_window "$role")" "$want" || return 1
    done
}

wait_until -t 3 pet_in_front pet
wmctrl -i -r "$film" -b add,fullscreen
wmctrl -i -a "$film"
wait_until -t 3 pet_in_front film
eval "$(window_geometry "$character")"
walked_from="$CLIENT_X,$CLIENT_Y"
screenshot fullscreen
expect_pet_running_for 1
eval "$(window_geometry "$character")"
expect_ne "the creature's place after a second behind the film" "$walked_from" "$CLIENT_X,$CLIENT_Y"

wmctrl -i -r "$film" -b remove,fullscreen
wait_until -t 3 pet_in_front pet

# Fullscreen again, then another window takes the focus.
wmctrl -i -r "$film" -b add,fullscreen
wmctrl -i -a "$film"
wait_until -t 3 pet_in_front film
start_client xev -geometry 50x50+0+0 -name e2e-other >/dev/null
wait_until xdotool search --onlyvisible --name '^e2e-other$'
wmctrl -i -a "$(xdotool search --onlyvisible --name '^e2e-other$')"
wait_until -t 3 pet_in_front pet
expect_pet_running
