#!/usr/bin/env bash
# The creature walks, and what lies beneath shows all round it and round its bubble, with no box about
# their pictures: also where the compositor draws a window's whole rectangle whatever its shape, and
# centres every window it manages, as sway does through XWayland.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

# The bubble's place against the character's client.
BUBBLE_DX=52
BUBBLE_DY=-157

start_desktop
start_pet
character=$(pet_window character)

track_window "$character" 4000 >"$E2E_TMP/walk.txt"
steps=$(($(wc -l <"$E2E_TMP/walk.txt") - 1))
((steps >= 2)) || fail "the creature took $steps steps in 4 s: $(cut -d ' ' -f 2- "$E2E_TMP/walk.txt" | paste -sd ,)"

# The pet's framed windows, as left top right bottom, which nothing looked at may touch.
framed=()
for role in panel tips; do
    eval "$(window_geometry "$(pet_window "$role")")"
    framed+=("$OUTER_X $OUTER_Y $((OUTER_X + OUTER_W)) $((OUTER_Y + OUTER_H))")
done

# clear_of_framed X Y W H: the rectangle lies on the screen and meets none of the framed windows.
clear_of_framed() {
    local left top right bottom rect
    (($1 >= 0 && $2 >= 0 && $1 + $3 <= 1024 && $2 + $4 <= 768)) || return 1
    for rect in "${framed[@]}"; do
        read -r left top right bottom <<<"$rect"
        (($1 >= right || $1 + $3 <= left || $2 >= bottom || $2 + $4 <= top)) || return 1
    done
}

colour_in() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-Fa-f]\{6\}'
}

# corners_show_beneath ID: on one picture of the screen, the top corners of window ID's client area have
# the colour 3 px diagonally outside them, of what lies beneath. The look counts only when the window stood
# still meanwhile, clear of the framed windows.
corners_show_beneath() {
    local place corner cx dx inside beneath why
    eval "$(window_geometry "$1")"
    place="$CLIENT_X $CLIENT_Y"
    clear_of_framed $((CLIENT_X - 3)) $((CLIENT_Y - 3)) $((CLIENT_W + 6)) $((CLIENT_H + 6)) || {
        echo "the window at $place is near the panel or the tips, or the screen's side"
        return 1
    }
    why=$(capture_screen "$E2E_TMP/screen.png" 2>&1) || fail "no picture of the screen: $why"
    eval "$(window_geometry "$1")"
    [[ "$CLIENT_X $CLIENT_Y" == "$place" ]] || {
        echo "the window moved while looked at"
        return 1
    }
    for corner in "0 -3" "$((CLIENT_W - 1)) 3"; do
        read -r cx dx <<<"$corner"
        inside=$(colour_in "$E2E_TMP/screen.png" $((CLIENT_X + cx)) "$CLIENT_Y")
        beneath=$(colour_in "$E2E_TMP/screen.png" $((CLIENT_X + cx + dx)) $((CLIENT_Y - 3)))
        echo "at $place, corner x+$cx: $inside, beneath it $beneath"
        [[ $inside == "$beneath" ]] || return 1
    done
}

wait_until corners_show_beneath "$character"
screenshot see-through-creature

# "О программе" brings the bubble above the creature, where it stays while the creature drinks: it is given
# when the bubble would come well clear of the other windows, a step or two of the creature's included.
bubble_spot_clear() {
    eval "$(window_geometry "$character")"
    echo "the creature at $CLIENT_X,$CLIENT_Y"
    clear_of_framed $((CLIENT_X + BUBBLE_DX - 30)) $((CLIENT_Y + BUBBLE_DY - 30)) $((193 + 60)) $((177 + 60)) &&
        clear_of_framed $((CLIENT_X - 30)) $((CLIENT_Y - 30)) $((72 + 60)) $((72 + 60))
}
bubble_shown() {
    local id
    id=$(pet_window bubble) && is_mapped "$id" && echo "$id"
}
wait_until -t 30 bubble_spot_clear
eval "$(window_geometry "$(pet_window panel)")"
click_at $((CLIENT_X + 212)) $((CLIENT_Y + 116))
wait_until -t 3 bubble_shown
bubble=$(bubble_shown)
wait_until -t 5 corners_show_beneath "$bubble"
screenshot see-through-bubble
expect_pet_running
