#!/usr/bin/env bash
# Other clients of the display and the pet's place on it. A program that holds the place keeps a start from
# making a pet: the start says at once that another program holds it, and which, even when that program
# answers as the pet would. A client that takes the place from the running pet loses it again, so that a
# later start still finds the pet. Requests that piled up while the pet was busy bring it forward once, and
# the pet answers each window that asked, never the pointer's or the focus's, also one that asks while the
# pet writes its answers to the others (each write slowed by E2E_SLOW_WRITE_LIBRARY, preloaded).
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"

# meddle ARGS...: a client of lock-client.py, once it has done its part; its output in MEDDLER_LOG.
meddle() {
    MEDDLER_LOG=$E2E_TMP/meddler${#CLIENT_PIDS[@]}.log
    start_client /usr/bin/python3 "$E2E_DIR/lock-client.py" "$@" >"$MEDDLER_LOG"
    MEDDLER_PID=${CLIENT_PIDS[-1]}
    wait_until -t 10 grep -q ready "$MEDDLER_LOG"
}

# start_again: a start, its status in STATUS and what it wrote in SAID.
start_again() {
    STATUS=0
    SAID=$(timeout 15 "$FRUND" 2>&1 3>&-) || STATUS=$?
}

meddler_gone() { ! is_running "$MEDDLER_PID"; }

[[ -f ${E2E_SLOW_WRITE_LIBRARY:-} ]] ||
    fail "no library that slows writes at '${E2E_SLOW_WRITE_LIBRARY:-}' (CTest sets E2E_SLOW_WRITE_LIBRARY)"

start_desktop

held="frund: another program holds the pet's place on this display"
for how in "hold" "hold --answer" "hold --nameless"; do
    # shellcheck disable=SC2086  # the words of the case are its arguments
    meddle $how
    name=" Hostile (process $MEDDLER_PID)"
    [[ $how == *--nameless* ]] && name=
    start_again
    expect_eq "status of a start beside a client that does \"$how\"" 1 "$STATUS"
    expect_eq "what a start beside a client that does \"$how\" said" "$held${name:+:$name}." "$SAID"
    stop_process "$MEDDLER_PID"
done

export E2E_SLOW_WRITES=$E2E_TMP/slow-writes
LD_PRELOAD=$E2E_SLOW_WRITE_LIBRARY start_pet
status=0
/usr/bin/python3 "$E2E_DIR/lock-client.py" steal >"$E2E_TMP/steal.log" 3>&- || status=$?
expect_eq "what a client that took the pet's place saw" "ready taken back" "$(tr '\n' ' ' <"$E2E_TMP/steal.log" | xargs)"
start_again
expect_eq "status of a start after the place was taken back" 0 "$STATUS"
[[ $SAID == *"already runs"*"brought forward"* ]] || fail "a start after the place was taken back said: $SAID"

kill -STOP "$PET_PID"
meddle flood 60
touch "$E2E_SLOW_WRITES"
kill -CONT "$PET_PID"
wait_until meddler_gone
rm "$E2E_SLOW_WRITES"
expect_eq "answers to 60 requests from each of 3 windows and 2 to no window" "answers 1 1 1 elsewhere 0" \
    "$(tail -n 1 "$MEDDLER_LOG")"
wait_until pet_windows_shown
# The panel's fade-in, held up meanwhile, has ended and shown every button.
wait_until opaque "$(pet_window panel)"
screenshot other-clients
