#!/usr/bin/env bash
# SIGTERM and SIGINT end the pet at once, by that signal and without a word, unless it was started with
# SIGINT ignored, as a script's background job is: that one stays ignored. The X server going away ends it
# with one line saying so and a failure status, without a core dump.
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"

pet_gone() { ! is_running "$PET_PID"; }

expect_silent_log() {
    [[ ! -s $PET_LOG ]] || fail "the pet said something: $(cat "$PET_LOG")"
}

# ignores_sigint PID: 0 or 1, from the mask of signals the process ignores.
ignores_sigint() {
    local mask
    mask=$(awk '$1 == "SigIgn:" { print $2 }' "/proc/$1/status")
    echo $(((16#$mask >> 1) & 1))
}

# with_sigint OPTION: the pet's program from now on is started with SIGINT as env's OPTION leaves it.
with_sigint() {
    printf '#!/bin/sh\nexec env %s %q\n' "$1" "$PET_PROGRAM" >"$E2E_TMP/frund$1"
    chmod +x "$E2E_TMP/frund$1"
    FRUND=$E2E_TMP/frund$1
}
PET_PROGRAM=$FRUND

start_desktop
# A background job of a script starts with SIGINT ignored: these start it as a terminal would.
with_sigint --default-signal=INT
for signal in TERM:143 INT:130; do
    start_pet
    kill -"${signal%:*}" "$PET_PID"
    wait_until -t 2 pet_gone
    expect_pet_exit "${signal#*:}" "the status after SIG${signal%:*}"
    expect_silent_log
done

with_sigint --ignore-signal=INT
start_pet
expect_eq "SIGINT ignored by a pet started with it ignored" 1 "$(ignores_sigint "$PET_PID")"
kill -INT "$PET_PID"
let_pass 1 "SIGINT was sent to a pet that ignores it"
stop_process "$PET_PID"
FRUND=$PET_PROGRAM

start_pet
stop_process "$XVFB_PID"
wait_until -t 5 pet_gone
expect_pet_exit 1 "the status once the X server is gone"
expect_eq "lines the pet wrote" 1 "$(wc -l <"$PET_LOG")"
grep -q "X11 connection broke" "$PET_LOG" || fail "the pet did not say why it ended: $(cat "$PET_LOG")"
