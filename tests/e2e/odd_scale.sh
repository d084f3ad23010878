#!/usr/bin/env bash
# A QT_SCALE_FACTOR that is no whole factor from 1 to 8 is ignored with one line on stderr: the pet shows its
# windows at the factor it would have had without it (1 on this desktop), rather than none or huge ones. One
# at which the control panel would outgrow the screen gives way, with one line too, to the largest whole
# factor at which it fits, so that every control of it can be reached.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

start_desktop
for factor in 0 -1 nan inf 1e308 1000; do
    QT_SCALE_FACTOR=$factor "$FRUND" >"$PET_LOG" 2>&1 3>&- &
    PET_PID=$!
    wait_until pet_windows_shown
    expect_eq "the character's size at QT_SCALE_FACTOR=$factor" 72x72 "$(client_size "$(pet_window character)")"
    expect_eq "lines on stderr at QT_SCALE_FACTOR=$factor" 1 "$(wc -l <"$PET_LOG")"
    grep -q "QT_SCALE_FACTOR \"$factor\".*ignored" "$PET_LOG" || fail "at $factor the pet said: $(cat "$PET_LOG")"
    stop_process "$PET_PID"
done

# At 8.4, rounded to 8, the panel would be 2096 x 1304 on this 1024 x 768 screen; at 3 it is 786 x 489.
FIT=3
# panel_in_reach: the panel is docked and its "Выход" lies on the screen.
panel_in_reach() {
    look_at_panel || return 1
    echo "the panel ${OUTER_W}x$OUTER_H at $OUTER_X,$OUTER_Y"
    ((OUTER_X >= 0 && OUTER_Y >= 0 && OUTER_Y + OUTER_H <= 768 && CLIENT_X + 224 * FIT < 1024))
}
QT_SCALE_FACTOR=8.4 "$FRUND" >"$PET_LOG" 2>&1 3>&- &
PET_PID=$!
# The windows are known by their sizes in the pet's own pixels, at the factor it should take.
QT_SCALE_FACTOR=$FIT wait_until pet_windows_shown
expect_eq "lines on stderr at QT_SCALE_FACTOR=8.4" 1 "$(wc -l <"$PET_LOG")"
grep -q "QT_SCALE_FACTOR \"8.4\".*larger than the 1024 x 768 screen.* $FIT " "$PET_LOG" ||
    fail "at 8.4 the pet said: $(cat "$PET_LOG")"
wait_until panel_in_reach
screenshot odd-scale-fitted
click_on_panel $((224 * FIT)) $((12 * FIT))
wait_until -t 5 eval "! is_running $PET_PID"
expect_pet_exit 0 "the pet's exit status after Выход at QT_SCALE_FACTOR=8.4"
