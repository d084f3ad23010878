#!/usr/bin/env bash
# Without a UTF-8 locale and without a home the pet still starts silently and its Cyrillic titles stay right.
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"

start_desktop
(
    unset HOME
    export LC_ALL=C LANG=C
    exec "$FRUND" >"$PET_LOG" 2>&1 3>&-
) &
PET_PID=$!
wait_until pet_windows_shown
panel=$(pet_window panel)
title=$(window_name "$panel")
expect_eq "the panel's title, whichever letter the title's run has raised" "фрундик" "${title,,}"
expect_pet_running_for 1
[[ ! -s $PET_LOG ]] || fail "the pet said something: $(cat "$PET_LOG")"
screenshot plain-locale
