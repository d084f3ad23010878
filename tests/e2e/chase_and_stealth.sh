#!/usr/bin/env bash
# "Ко мне" brings the creature to the pointer, where it stops and sleeps; "Убегай" sends it away to the
# screen's edge; "Стелс" shrinks the panel to its faint, frameless 41 x 25 button and a second click brings the
# full panel back docked.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry and window_state assign the capitals
source "$(dirname "$0")/lib.sh"

start_desktop
start_pet
character=$(pet_window character)

panel_ready() {
    look_at_panel || return 1
    eval "$(window_state "$PANEL")"
    echo "the panel at $OUTER_X,$OUTER_Y, ${OUTER_W}x$OUTER_H, opacity $OPACITY, framed $FRAMED"
    ((OUTER_X == 1024 - 259 && OUTER_Y == 768 - 188 && OPACITY == 255 && FRAMED == 1))
}
# The stealth button shows in the step that ends the fade-in, so an opaque panel has it.
wait_until -t 5 panel_ready

character_place() {
    eval "$(window_geometry "$character")"
    echo "the character at $OUTER_X,$OUTER_Y, the pointer at $AIM_X"
}

# Arrived: the pointer's X lies within the creature's span, and the creature stays there.
arrived() {
    character_place
    ((OUTER_X <= AIM_X && AIM_X <= OUTER_X + 72))
}

AIM_X=300
click_on_panel 32 128  # "Ко мне"
pointer_to "$AIM_X" 200
wait_until -t 10 arrived
# The step under way when the pointer's X came within the creature lands; then it stops.
wait_until -t 3 stays_put "$character" 500
arrived >/dev/null || fail "moved on after arriving: $(character_place)"
stopped_at=$OUTER_X,$OUTER_Y
let_pass 1 "the creature sleeps where it arrived"
character_place >/dev/null
expect_eq "the creature's place a second after arriving" "$stopped_at" "$OUTER_X,$OUTER_Y"
screenshot chase-arrived
note "arrived at $stopped_at"

click_on_panel 92 128  # "Убегай"
character_place >/dev/null
# Level with the creature and just right of its left edge: it runs left, to the edge, and stays there.
AIM_X=$((OUTER_X + 20))
pointer_to "$AIM_X" $((OUTER_Y + 36))
at_the_left_edge() {
    character_place
    ((OUTER_X <= 10))
}
wait_until -t 10 at_the_left_edge
let_pass 0.5 "the creature stays at the edge"
at_the_left_edge >/dev/null || fail "left the edge: $(character_place)"
note "ran away to $OUTER_X,$OUTER_Y"

click_on_panel 60 12  # "Стелс"
stealthy() {
    look_at_panel || return 1
    eval "$(window_state "$PANEL")"
    echo "the panel at $OUTER_X,$OUTER_Y, ${OUTER_W}x$OUTER_H, opacity $OPACITY, framed $FRAMED, mapped $MAPPED"
    ((OUTER_X == 1024 - 259 + 40 && OUTER_Y == 768 - 188 + 20 && OUTER_W == 41 && OUTER_H == 25)) &&
        ((OPACITY == 150 && FRAMED == 0 && MAPPED == 1))
}
wait_until -t 5 stealthy
eval "$(window_state "$character")"
expect_eq "the character's opacity in stealth mode" 50 "$OPACITY"
pet_window_mapped tips && fail "the tips window is still shown in stealth mode"
screenshot stealth
pointer_to $((OUTER_X + 20)) $((OUTER_Y + 12))
let_pass 0.3 "the pointer rests on the stealth button, which stays faint"
eval "$(window_state "$(pet_window panel)")"
expect_eq "the stealth button's opacity under the pointer" 150 "$OPACITY"

xdotool click 1  # "Стелс" again
wait_until -t 5 panel_ready
expect_eq "the panel's outer size after stealth mode" 259x163 "${OUTER_W}x$OUTER_H"
eval "$(window_state "$character")"
expect_eq "the character's opacity after stealth mode" 255 "$OPACITY"
screenshot stealth-left
expect_pet_running
