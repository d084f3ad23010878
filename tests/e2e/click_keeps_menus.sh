#!/usr/bin/env bash
# A click on a drink or the music player, with the pointer left where it clicked, brings up the food buttons
# and leaves "Минералка" after coffee and cola: the button that goes from under the resting pointer is no
# movement of it. The next real move onto the panel's background closes them.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

start_desktop
start_pet
panel=$(pet_window panel)

wait_until opaque "$panel"
# The dock moves the panel 100 ms after start; it stays put from then on.
docked() {
    eval "$(window_geometry "$panel")"
    echo "the panel ${OUTER_W}x$OUTER_H at $OUTER_X,$OUTER_Y"
    [[ $OUTER_X,$OUTER_Y == "$(dock_place 262 "$OUTER_W" "$OUTER_H")" ]]
}
wait_until docked
PANEL_BOX="${CLIENT_W}x$CLIENT_H+$CLIENT_X+$CLIENT_Y"

panel_pointer_to() {
    pointer_to $((CLIENT_X + $1)) $((CLIENT_Y + $2))
}

panel_shot() {
    import -window root -crop "$PANEL_BOX" +repage "$E2E_TMP/$1.png"
}

# changed_pixels SHOT X Y W H: how many pixels of the rectangle differ from the shot with every menu closed.
changed_pixels() {
    local crop="$4x$5+$2+$3"
    compare -metric AE "$E2E_TMP/closed.png[$crop]" "$E2E_TMP/$1.png[$crop]" null: 2>&1 || true
}

# Where the buttons show, on the panel: the three food buttons, and a strip of "Минералка" over the lock
# buttons, clear of the toy pictures and of the bars, which change as the needs drain.
FOOD='32 24 81 73'
WATER='147 75 9 21'

# shown_after SHOT FOOD-SHOWN WATER-SHOWN: whether each place shows its buttons (1) or the closed panel (0).
shown_after() {
    local food water
    panel_shot "$1"
    # shellcheck disable=SC2086  # the rectangles are four words
    food=$(changed_pixels "$1" $FOOD) water=$(changed_pixels "$1" $WATER)
    echo "pixels changed: $food where the food buttons go, $water where Минералка goes"
    (((food > 0) == $2 && (water > 0) == $3))
}

# item_shown X Y: the menu's button at X, Y has come where the closed panel had something else.
item_shown() {
    panel_shot item
    local changed
    changed=$(changed_pixels item $(($1 - 4)) $(($2 - 4)) 9 9)
    echo "pixels changed around the item at $1,$2: $changed"
    ((changed > 0))
}

BACKGROUND='140 100'
# shellcheck disable=SC2086  # a point is two words
panel_pointer_to $BACKGROUND
# The closed panel: two shots a moment apart alike where the buttons go, so no menu is on its way.
closed_panel_still() {
    panel_shot closed
    shown_after closed-again 0 0
}
wait_until closed_panel_still

# menu button, item button (client x y of each), whether Минералка stays
cases='
drink 128 12  cola   144 60  1
drink 128 12  coffee 144 36  1
toy   164 12  player 164 60  0
'
while read -r menu menu_x menu_y item item_x item_y water; do
    [[ -n $menu ]] || continue
    panel_pointer_to "$menu_x" "$menu_y"
    panel_pointer_to "$item_x" "$item_y"
    wait_until item_shown "$item_x" "$item_y"
    xdotool click 1
    let_pass 1 "the fault emptied the menus within half a second of the click"
    shown_after "after-$item" 1 "$water" >"$E2E_TMP/shown.txt" ||
        fail "after a click on the $item in the $menu menu, the pointer still: $(cat "$E2E_TMP/shown.txt")"
    screenshot "click-keeps-menus-$item"
    # shellcheck disable=SC2086  # a point is two words
    panel_pointer_to $BACKGROUND
    wait_until shown_after "background-after-$item" 0 0
done <<<"$cases"
expect_pet_running
