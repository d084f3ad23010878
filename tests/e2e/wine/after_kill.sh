#!/usr/bin/env bash
# A pet ended from outside, as a crash or the task manager ends it, leaves nothing behind that keeps the
# next start from showing a pet: here Wine's server ends it with every other program of the prefix, and
# then gives the next start the same process number.
# shellcheck source=SCRIPTDIR/../lib.sh
source "$(dirname "$0")/../lib.sh"

start_desktop
start_pet
"${PET_RUNNER[@]}" --end
wait "$PET_PID" 2>/dev/null || true
start_pet
expect_pet_running_for 2
