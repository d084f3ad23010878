#!/usr/bin/env bash
# A tip that changes under "Полная прозрачность" replaces the old one: after "Нету" the tips window shows
# the new tip alone, as it does when it is shown afresh, not the tips that came and went while its cream was
# cut out.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

ROOT_COLOUR='#3366CC'
CREAM='#FFFBF0'

start_desktop
xsetroot -solid "$ROOT_COLOUR"
start_pet
panel=$(pet_window panel)
tips=$(pet_window tips)
wait_until -t 3 opaque "$panel"
eval "$(window_geometry "$panel")"
PANEL_X=$CLIENT_X PANEL_Y=$CLIENT_Y

# "Опции", at 64, 104 on the panel.
click_at $((PANEL_X + 92)) $((PANEL_Y + 112))
wait_until -t 3 pet_window_mapped options
options=$(pet_window options)
options_placed() {
    eval "$(window_geometry "$options")"
    echo "the options window's outer corner at $OUTER_X,$OUTER_Y"
    ((OUTER_X == 333 && OUTER_Y == 271))
}
wait_until -t 3 options_placed
OPT_X=$CLIENT_X OPT_Y=$CLIENT_Y

# The tip's box, and the tips window's cream beside the picture, as the screen shows them.
eval "$(window_geometry "$tips")"
TIP_BOX="145x89+$((CLIENT_X + 8))+$((CLIENT_Y + 24))"
CREAM_X=$((CLIENT_X + 200)) CREAM_Y=$((CLIENT_Y + 100))
tip_picture() {
    import -window root -crop "$TIP_BOX" +repage "$E2E_TMP/$1.png"
    md5sum <"$E2E_TMP/$1.png" | cut -c1-32
}
tips_cream_is() {
    local seen
    seen=$(pixel_at "$CREAM_X" "$CREAM_Y")
    echo "the tips window's cream shows $seen"
    [[ $seen == "$1" ]]
}

click_at $((OPT_X + 244)) $((OPT_Y + 160))  # "Полная прозрачность"
wait_until -t 3 tips_cream_is "$ROOT_COLOUR"
# Each tip is drawn within its own text's shape; two changes leave two tips behind the cut-out cream.
for change in 1 2; do
    before=$(tip_picture "full-$change")
    tip_changed() {
        local now
        now=$(tip_picture "full-$change-after")
        echo "tip picture $now, before $before"
        [[ $now != "$before" ]]
    }
    # A new tip comes every 10 s, and one in ten is the tip already shown.
    wait_until -t 31 tip_changed
done

click_at $((OPT_X + 180)) $((OPT_Y + 140))  # "Нету"
wait_until -t 3 tips_cream_is "$CREAM"
sleep 0.3
after_none=$(tip_picture after-none)
screenshot tips-after-none

# The book button hides the tips window and shows it again, painted afresh: the same tip, alone.
book_x=$((PANEL_X + 148)) book_y=$((PANEL_Y + 116))
tips_mapped() {
    eval "$(window_state "$tips")"
    echo "tips mapped: $MAPPED"
    ((MAPPED == $1))
}
click_at "$book_x" "$book_y"
wait_until -t 3 tips_mapped 0
click_at "$book_x" "$book_y"
wait_until -t 3 tips_mapped 1
wait_until -t 3 tips_cream_is "$CREAM"
sleep 0.3
afresh=$(tip_picture afresh)
if [[ $after_none != "$afresh" ]]; then
    convert "$E2E_TMP/after-none.png" "$E2E_TMP/afresh.png" -scale 300% +append "$E2E_TMP/compared.png"
    mkdir -p "$E2E_SHOTS"
    cp "$E2E_TMP/compared.png" "$E2E_SHOTS/tips-transparency-compared.png"
    fail "after Нету the tip differs from the same tip shown afresh (left and right in $E2E_SHOTS/tips-transparency-compared.png)"
fi
expect_pet_running
