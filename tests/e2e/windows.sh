#!/usr/bin/env bash
# The windows the pet opens at start: which are shown, their sizes and places, layer, frame and opacity.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_state and window_geometry assign the capitals
source "$(dirname "$0")/lib.sh"

start_desktop
started=$(now_ms)
start_pet
eval "$(window_state "$(pet_window panel)")"
panel_opacity_at_start=$OPACITY
looked_after=$(($(now_ms) - started))

# The creature starts walking about a second after start, so its starting point is read first; on a slow
# machine the look may come after its first step, 12 px to the left and 12 px up or down.
eval "$(window_geometry "$(pet_window character)")"
expect_between "character's left at start" -12 923 "$OUTER_X"
expect_between "character's top at start" -12 $((667 + 12)) "$OUTER_Y"

# Plain windows, so that no window manager hides or minimises them as tools of another. The panel lets
# the window manager minimise it, which "_" asks for, but asks for no button.
# role       on top  framed  opacity  type                          functions it allows
shown_windows='
panel       1       1       *        _NET_WM_WINDOW_TYPE_NORMAL    minimize
character   1       0       255      *                             *
tips        1       1       235      _NET_WM_WINDOW_TYPE_NORMAL    close
'
while read -r role want_above want_framed want_opacity want_type want_buttons; do
    [[ -n $role ]] || continue
    eval "$(window_state "$(pet_window "$role")")"
    expect_eq "$role mapped" 1 "$MAPPED"
    expect_eq "$role always on top" "$want_above" "$ABOVE"
    expect_eq "$role framed" "$want_framed" "$FRAMED"
    [[ $want_opacity == '*' ]] || expect_eq "$role opacity" "$want_opacity" "$OPACITY"
    [[ $want_type == '*' ]] || expect_eq "$role window type" "$want_type" "${TYPE%% *}"
    if [[ $want_buttons != '*' ]]; then
        buttons=$(tr ' ' '\n' <<<"$FUNCTIONS" | grep -xE 'minimize|maximize|close|all' | paste -sd ' ' || true)
        expect_eq "$role title-bar buttons" "$want_buttons" "${buttons:--}"
    fi
done <<<"$shown_windows"

# The panel starts see-through and fades in until opaque.
panel_faded_in() {
    local before=$OPACITY
    eval "$(window_state "$(pet_window panel)")"
    echo "panel opacity $before, then $OPACITY"
    ((OPACITY >= before)) || fail "the panel's opacity fell from $before to $OPACITY while fading in"
    ((OPACITY == 255))
}
# The fade lasts 13 steps of 50 ms from the panel's showing: a look that a loaded machine made later than that
# cannot see it.
if ((looked_after < 650)); then
    ((panel_opacity_at_start < 255)) || fail "panel opacity at start: expected below 255, saw $panel_opacity_at_start"
else
    note "the first look came $looked_after ms after the start, too late to see the fade"
fi
OPACITY=$panel_opacity_at_start
wait_until -t 3 panel_faded_in

eval "$(window_geometry "$(pet_window panel)")"
expect_eq "panel's client size" "$(panel_client_size)" "${CLIENT_W}x$CLIENT_H"
panel_top=$OUTER_Y

# A window without a caption is named by one blank, in both the names a window manager may read.
names() {
    xprop -id "$1" -notype _NET_WM_NAME WM_NAME | paste -sd ' '
}
for role in character tips; do
    expect_eq "$role's names" '_NET_WM_NAME = " " WM_NAME = " "' "$(names "$(pet_window "$role")")"
done

eval "$(window_geometry "$(pet_window character)")"
expect_eq "character's size" 72x72 "${OUTER_W}x$OUTER_H"

eval "$(window_geometry "$(pet_window tips)")"
expect_eq "tips' client size" 217x118 "${CLIENT_W}x$CLIENT_H"
expect_eq "tips' right edge" 1024 $((OUTER_X + OUTER_W))
expect_eq "tips' bottom edge (the panel's top)" "$panel_top" $((OUTER_Y + OUTER_H))

for role in bubble options; do
    if id=$(pet_window "$role" 2>/dev/null); then
        eval "$(window_state "$id")"
        expect_eq "$role mapped" 0 "$MAPPED"
    fi
done
mapped=0
for id in $(pet_window_ids); do
    is_mapped "$id" && mapped=$((mapped + 1))
done
expect_eq "number of the pet's windows shown" 3 "$mapped"

expect_pet_running_for 3
screenshot windows-start
