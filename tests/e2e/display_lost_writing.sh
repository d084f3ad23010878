#!/usr/bin/env bash
# The X server going away while the pet writes to it ends the pet as any end of the server does, with one
# line saying so and status 1, not silently by SIGPIPE: every write waits a while (E2E_SLOW_WRITE_LIBRARY,
# preloaded), so that one is on its way as the server ends.
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"

[[ -f ${E2E_SLOW_WRITE_LIBRARY:-} ]] ||
    fail "no library that slows writes at '${E2E_SLOW_WRITE_LIBRARY:-}' (CTest sets E2E_SLOW_WRITE_LIBRARY)"
pet_gone() { ! is_running "$PET_PID"; }

start_desktop
export E2E_SLOW_WRITES=$E2E_TMP/slow-writes
LD_PRELOAD=$E2E_SLOW_WRITE_LIBRARY start_pet
# The creature walks, so the pet writes to the server several times a second.
touch "$E2E_SLOW_WRITES"
stop_process "$XVFB_PID"
wait_until -t 5 pet_gone
expect_pet_exit 1 "the status once the X server is gone"
expect_eq "lines the pet wrote" 1 "$(wc -l <"$PET_LOG")"
grep -q "X11 connection broke" "$PET_LOG" || fail "the pet did not say why it ended: $(cat "$PET_LOG")"
