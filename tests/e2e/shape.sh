#!/usr/bin/env bash
# The character window is see-through where its picture is magenta: the pointer over its top-left corner
# is over the window below it, and a click there goes to that window; over its middle it is over the
# character.
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"

start_desktop
# A plain window under the whole desktop that logs the clicks it gets.
start_client xev -geometry 1022x743+0+0 -name e2e-below -event button >"$E2E_TMP/below.log" 2>&1
wait_until search_windows_found --onlyvisible --name '^e2e-below$'
below=$(search_windows --onlyvisible --name '^e2e-below$')
start_pet
character=$(pet_window character)

# The pet's other windows that stay on top, as left top right bottom.
others=()
declare -A frames=([$(frame_of "$below")]=below [$(frame_of "$character")]=character)
for role in panel tips; do
    id=$(pet_window "$role")
    frames[$(frame_of "$id")]=$role
    eval "$(window_geometry "$id")"
    others+=("$OUTER_X $OUTER_Y $((OUTER_X + OUTER_W)) $((OUTER_Y + OUTER_H))")
done

# Which window the frame ID holds, for the messages.
frame_label() {
    echo "${frames[$1]:-$(printf 'unknown window 0x%x' "$1")}"
}

character_clear_of_others() {
    local left top right bottom rect
    for rect in "${others[@]}"; do
        read -r left top right bottom <<<"$rect"
        if ((OUTER_X < right && OUTER_X + OUTER_W > left && OUTER_Y < bottom && OUTER_Y + OUTER_H > top)); then
            echo "the character at $OUTER_X,$OUTER_Y overlaps the window at $rect"
            return 1
        fi
    done
}

# The creature walks: each look at it counts only if it stood still meanwhile, away from the pet's other
# windows. act DX DY CMD... points at the character's (DX, DY), runs CMD, and keeps in UNDER the window the
# pointer was over.
act() {
    local dx=$1 dy=$2 x y
    shift 2
    eval "$(window_geometry "$character")"
    character_clear_of_others || return 1
    x=$((OUTER_X + dx))
    y=$((OUTER_Y + dy))
    pointer_to "$x" "$y"
    UNDER=$(window_under_pointer)
    "$@"
    eval "$(window_geometry "$character")"
    [[ $((OUTER_X + dx)),$((OUTER_Y + dy)) == "$x,$y" ]] || {
        echo "the character moved while looked at"
        return 1
    }
}

nothing() {
    true
}

wait_until act 0 0 nothing
expect_eq "window under the character's top-left corner" below "$(frame_label "$UNDER")"
wait_until act 36 36 nothing
expect_eq "window under the character's middle" character "$(frame_label "$UNDER")"

corner_colour() {
    COLOUR=$(pixel_at "$x" "$y")
}
wait_until act 0 0 corner_colour
expect_ne "colour on screen at the character's top-left corner" "#FF00FF" "$COLOUR"

clicks_below() {
    grep -c '^ButtonPress event' "$E2E_TMP/below.log" || true
}
more_clicks_below() {
    (($(clicks_below) > $1))
}
# The pointer goes to the corner and clicks at once: the creature may take a step meanwhile, so a try
# counts when the press reaches the window below within a second, which it would not had it hit the creature.
click_corner() {
    local before
    before=$(clicks_below)
    eval "$(window_geometry "$character")"
    character_clear_of_others || return 1
    xdotool mousemove "$OUTER_X" "$OUTER_Y" click 1
    poll 1 more_clicks_below "$before"
}
wait_until click_corner
screenshot shape
expect_pet_running
