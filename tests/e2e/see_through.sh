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
# A plain window under the pet, of one colour that no desktop's background may share with a box.
start_plain_window e2e-below 1022x743+0+0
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
# xev draws a square of its own in its window's corner, black, its border of 4 px round its size: the looks
# keep clear of it as well.
square=$(xwininfo -children -id "$PLAIN_WINDOW" | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | head -n 1)
eval "$(window_geometry "$square")"
framed+=("$CLIENT_X $CLIENT_Y $((CLIENT_X + CLIENT_W + 8)) $((CLIENT_Y + CLIENT_H + 8))")

# What lies beneath is the plain window's inside, not its frame: its title bar is of another colour.
eval "$(window_geometry "$PLAIN_WINDOW")"
BELOW_LEFT=$CLIENT_X BELOW_TOP=$CLIENT_Y
BELOW_RIGHT=$((CLIENT_X + CLIENT_W)) BELOW_BOTTOM=$((CLIENT_Y + CLIENT_H))

# clear_of_framed X Y W H: the rectangle lies inside the plain window and meets none of the framed windows.
clear_of_framed() {
    local left top right bottom rect
    (($1 >= BELOW_LEFT && $2 >= BELOW_TOP && $1 + $3 <= BELOW_RIGHT && $2 + $4 <= BELOW_BOTTOM)) || return 1
    for rect in "${framed[@]}"; do
        read -r left top right bottom <<<"$rect"
        (($1 >= right || $1 + $3 <= left || $2 >= bottom || $2 + $4 <= top)) || return 1
    done
}

# corners_show_beneath ID CORNERS...: on one picture of the screen, each corner of window ID's client area
# (TOP or BOTTOM, a dash, LEFT or RIGHT) has the colour 3 px diagonally outside it, of what lies beneath. The
# look counts only when the window stood still meanwhile, clear of the framed windows.
corners_show_beneath() {
    local id=$1 place corner x y dx dy inside beneath why
    shift
    eval "$(window_geometry "$id")"
    place="$CLIENT_X $CLIENT_Y"
    clear_of_framed $((CLIENT_X - 3)) $((CLIENT_Y - 3)) $((CLIENT_W + 6)) $((CLIENT_H + 6)) || {
        echo "the window at $place is near the panel or the tips, or off the plain window"
        return 1
    }
    why=$(capture_screen "$E2E_TMP/screen.png" 2>&1) || fail "no picture of the screen: $why"
    eval "$(window_geometry "$id")"
    [[ "$CLIENT_X $CLIENT_Y" == "$place" ]] || {
        echo "the window moved while looked at"
        return 1
    }
    for corner in "$@"; do
        x=$CLIENT_X y=$CLIENT_Y dx=-3 dy=-3
        [[ $corner != *right ]] || x=$((CLIENT_X + CLIENT_W - 1)) dx=3
        [[ $corner != bottom* ]] || y=$((CLIENT_Y + CLIENT_H - 1)) dy=3
        inside=$(colour_in "$E2E_TMP/screen.png" "$x" "$y")
        beneath=$(colour_in "$E2E_TMP/screen.png" $((x + dx)) $((y + dy)))
        echo "at $place, the $corner corner: $inside, beneath it $beneath"
        [[ $inside == "$beneath" ]] || return 1
    done
}

# "О программе" brings the bubble above the creature, which stands still while it drinks, long enough for a
# compositor's slow picture: it is given when both would come well clear of the other windows, a step or two
# of the creature's included.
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
wait_until bubble_shown
bubble=$(bubble_shown)
# The bubble's tail covers the creature's top right corner.
wait_until corners_show_beneath "$character" top-left bottom-left bottom-right
wait_until corners_show_beneath "$bubble" top-left top-right
screenshot see-through
expect_pet_running
