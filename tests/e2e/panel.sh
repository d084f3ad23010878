#!/usr/bin/env bash
# The control panel as a user meets it: it fades in and docks in the bottom-right corner; the pointer over
# "Есть" opens the food menu, over "Каша - малаша" shows the porridge too, over a meter closes them; a click
# on the porridge sets the creature eating at its table; "_" takes every window off the screen and the
# task-bar entry brings them back.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry and window_state assign the capitals
source "$(dirname "$0")/lib.sh"

start_desktop
start_pet
shown_ms=$(now_ms)
panel=$(pet_window panel)
character=$(pet_window character)

panel_docked_and_opaque() {
    local opacity
    eval "$(window_geometry "$panel")"
    opacity=$(xprop -id "$panel" -notype _NET_WM_WINDOW_OPACITY | sed -n 's/^_NET_WM_WINDOW_OPACITY = //p')
    echo "the panel ${OUTER_W}x$OUTER_H at $OUTER_X,$OUTER_Y, opacity $opacity"
    [[ $OUTER_X,$OUTER_Y == "$(dock_place 262 "$OUTER_W" "$OUTER_H")" ]] && ((opacity == 0xffffffff))
}
wait_until -t 3 panel_docked_and_opaque
expect_between "ms from the windows showing to the panel docked and opaque" 0 1500 $(($(now_ms) - shown_ms))
# What the content needs, inside whatever frame the window manager draws.
expect_eq "panel's client size" "$(panel_client_size)" "${CLIENT_W}x$CLIENT_H"
PANEL_BOX="${CLIENT_W}x$CLIENT_H+$CLIENT_X+$CLIENT_Y"

# Places on the panel are in its client area's coordinates, wherever the window manager's frame puts it.
panel_pointer_to() {
    pointer_to $((CLIENT_X + $1)) $((CLIENT_Y + $2))
}

panel_shot() {
    import -window root -crop "$PANEL_BOX" +repage "$E2E_TMP/$1.png"
}

# changed_box A B X Y W H: the smallest box, as WxH+X+Y on the panel, around the pixels that differ between
# panel shots A and B inside the rectangle; "none" when none do.
changed_box() {
    local box w h x y
    box=$(convert "$E2E_TMP/$1.png" "$E2E_TMP/$2.png" -compose difference -composite \
        -crop "$5x$6+$3+$4" +repage -threshold 0 -bordercolor black -border 1 -format '%@' info: 2>/dev/null)
    IFS='x+' read -r w h x y <<<"$box"
    if ((w == 0 || h == 0)); then
        echo none
    else
        echo "${w}x$h+$((x - 1 + $3))+$((y - 1 + $4))"
    fi
}

# count_colours SHOT X Y W H: how many colours the rectangle of a panel shot holds.
count_colours() {
    convert "$E2E_TMP/$1.png" -crop "$4x$5+$2+$3" +repage -unique-colors -format '%w' info:
}

# ink_pixels SHOT X Y W H: how many pixels of the rectangle are far from white, as text on a button face is.
ink_pixels() {
    convert "$E2E_TMP/$1.png" -crop "$4x$5+$2+$3" +repage -fuzz 15% -fill white -opaque white \
        -fill black +opaque white -format '%[fx:round((1 - mean) * w * h)]' info:
}

# The menus' side of the panel, left of the meter bars and below the top bar.
MENU_SIDE='0 24 150 76'
FOOD_MENU=81x73+32+24

panel_shot closed

# The creature's pictures while it walks, to tell its meal from them.
learn_walking_pictures "$character"

shot_shows() {
    panel_shot "$1"
    local box
    # shellcheck disable=SC2086  # the rectangle is four words
    box=$(changed_box closed "$1" $MENU_SIDE)
    echo "changed on the menus' side: $box"
    [[ $box == "$2" ]]
}

# Over "Есть": three grey buttons one under the other, each with its name written on it.
panel_pointer_to 96 12
wait_until -t 3 shot_shows food-menu "$FOOD_MENU"
for top in 24 48 72; do
    expect_between "ink on the food button at $top" 100 500 "$(ink_pixels food-menu 36 $((top + 4)) 73 17)"
done
for line in 24 48 72 96; do
    expect_eq "colours of the buttons' edge at $line" 1 "$(count_colours food-menu 36 "$line" 71 1)"
done
screenshot panel-food-menu

# Straight down onto "Каша - малаша": the menu stays, and the porridge shows left of it.
panel_pointer_to 96 36
porridge_shown() {
    panel_shot porridge
    local menu picture
    menu=$(changed_box closed porridge 33 24 117 76)
    picture=$(changed_box closed porridge 0 24 32 76)
    echo "changed: $menu right of the picture, $picture where it goes"
    [[ $menu == 80x73+33+24 && $picture != none ]]
}
wait_until -t 3 porridge_shown
IFS='x+' read -r w h x y <<<"$(changed_box closed porridge 0 24 32 76)"
((x >= 0 && y >= 32 && x + w <= 33 && y + h <= 65 && w >= 24 && h >= 24)) ||
    fail "the porridge picture: expected it inside 33x33+0+32, saw ${w}x$h+$x+$y"
screenshot panel-porridge

# Onto a meter bar: the menu and the picture go.
panel_pointer_to 200 64
wait_until -t 3 shot_shows menu-gone none

# The porridge clicked: the menu goes and the creature sits down to eat.
panel_pointer_to 96 12
wait_until -t 3 shot_shows food-menu "$FOOD_MENU"
panel_pointer_to 96 36
wait_until -t 3 porridge_shown
# At the screen's sides the creature turns whatever it does, a meal too: click while it walks well inside.
character_inside() (
    eval "$(window_geometry "$character")"
    echo "the character at $OUTER_X"
    ((OUTER_X >= 150 && OUTER_X <= 1024 - 200 - 150))
)
wait_until -t 10 character_inside
xdotool click 1
wait_until -t 3 shot_shows after-meal none

wait_until -t 5 stays_put "$character" 1000

# A table top: one straight edge of at least 40 px in the lower third, which no walking picture has.
longest_edge_below() {
    import -window "$character" -depth 8 txt:- | awk -v from="$1" '
        NR > 1 { split($1, at, "[,:]") }
        NR > 1 && at[2] >= from && $3 != "#000000" && $3 != "#FF00FF" { n[at[2] " " $3]++ }
        END { m = 0; for (k in n) if (n[k] > m) m = n[k]; print m }'
}
creature_animated "$character" eats
# As the desktop shows it: the shape keeps up with every new frame, so no magenta shows around the meal.
# A subshell, so the panel's geometry read above stays as it is.
magenta_around_character_now() (
    eval "$(window_geometry "$character")"
    import -window root -crop "${OUTER_W}x$OUTER_H+$OUTER_X+$OUTER_Y" -depth 8 txt:- | grep -c '#FF00FF' || true
)
magenta_around_character() {
    samples 8 0.07 magenta_around_character_now | sort -n | tail -1
}
expect_eq "most magenta pixels on the screen around the eating creature" 0 "$(magenta_around_character)"
expect_between "longest straight edge in the eating picture's lower third" 40 72 "$(longest_edge_below 48)"
screenshot panel-eating

# "_": every window leaves the screen, and the pet runs on until the task-bar entry is used.
panel_pointer_to 192 12
xdotool click 1
wait_until -t 3 roles_shown none
expect_pet_running_for 1
roles_shown none >/dev/null || fail "a window came back by itself"
screenshot panel-minimised

restore_from_taskbar
wait_until -t 3 roles_shown "panel character tips"
wait_until -t 3 panel_docked_and_opaque
screenshot panel-restored
expect_pet_running
