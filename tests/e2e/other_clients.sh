#!/usr/bin/env bash
# Other clients of the display and the pet's place on it. A program that holds the place keeps a start from
# making a pet: the start says at once that another program holds it, and which, even when that program
# answers as the pet would.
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

