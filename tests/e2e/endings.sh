#!/usr/bin/env bash
# SIGTERM and SIGINT end the pet at once, by that signal and without a word; the X server going away ends
# it with one line saying so and a failure status, without a core dump.
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"

pet_gone() { ! is_running "$PET_PID"; }

expect_silent_log() {
    [[ ! -s $PET_LOG ]] || fail "the pet said something: $(cat "$PET_LOG")"
}

start_desktop
for signal in TERM:143 INT:130; do
    start_pet
    kill -"${signal%:*}" "$PET_PID"
    wait_until -t 2 pet_gone
    expect_pet_exit "${signal#*:}" "the status after SIG${signal%:*}"
    expect_silent_log
done

start_pet
stop_process "$XVFB_PID"
wait_until -t 5 pet_gone
expect_pet_exit 1 "the status once the X server is gone"
expect_eq "lines the pet wrote" 1 "$(wc -l <"$PET_LOG")"
grep -q "X11 connection broke" "$PET_LOG" || fail "the pet did not say why it ended: $(cat "$PET_LOG")"
