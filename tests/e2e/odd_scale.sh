#!/usr/bin/env bash
# A QT_SCALE_FACTOR that is no whole factor from 1 to 8 is ignored with one line on stderr: the pet shows its
# windows at the factor it would have had without it (1 on this desktop), rather than none or huge ones.
# shellcheck source=SCRIPTDIR/lib.sh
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
