#!/usr/bin/env bash
# On a screen smaller than the control panel the pet lives on: the panel docks by the screen's own size,
# and the creature walks, all without a word.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

E2E_SCREEN=320x240
start_desktop
start_pet
expect_pet_running_for 5
eval "$(window_geometry "$(pet_window panel)")"
expect_eq "the panel's outer top-left" "61,52" "$OUTER_X,$OUTER_Y"
[[ ! -s $PET_LOG ]] || fail "the pet said something: $(cat "$PET_LOG")"
screenshot small-screen
