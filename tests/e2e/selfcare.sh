#!/usr/bin/env bash
# Left alone, the creature takes care of itself: thirst drains 5 every 5 s, and some 45 s after start, with
# thirst below 60, it stops walking to drink, and the thirst meter fills again. Slow by nature.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

start_desktop
start_pet
started_ms=$(now_ms)
character=$(pet_window character)
eval "$(window_geometry "$(pet_window panel)")"

learn_walking_pictures "$character"

# The thirst meter's bar is red where thirst has drained.
thirst_drained_px() {
    import -window root -crop "110x1+$((CLIENT_X + 150))+$((CLIENT_Y + 72))" -depth 8 txt:- | grep -c '#FF0000' || true
}

wait_until -t 70 stays_put "$character" 2000
stood_ms=$(($(now_ms) - 2000))
expect_between "s from start to standing still" 40 70 $(((stood_ms - started_ms) / 1000))
note "the creature stood still $((stood_ms - started_ms)) ms after its windows showed"
screenshot selfcare-drinking

creature_animated "$character" stands

drained=$(thirst_drained_px)
((drained > 0)) || fail "the thirst meter showed no drain when the creature stopped"
thirst_filling() {
    local now
    now=$(thirst_drained_px)
    echo "thirst drained by $drained px when the creature stopped, now $now px"
    ((now < drained))
}
wait_until -t 8 thirst_filling
screenshot selfcare-drunk
expect_pet_running
