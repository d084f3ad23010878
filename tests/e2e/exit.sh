#!/usr/bin/env bash
# "Выход" on the panel ends the pet: after the goodbye sound (or the bell) it exits with status 0, its windows
# on screen until it goes.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

start_desktop
start_pet
panel=$(pet_window panel)
eval "$(window_geometry "$panel")"
click_at $((CLIENT_X + 224)) $((CLIENT_Y + 12))
clicked_ms=$(now_ms)

windows_shown() {
    local role shown=()
    for role in character tips; do
        pet_window_mapped "$role" && shown+=("$role")
    done
    echo "still shown: ${shown[*]:-none}"
}

# Until the pet is gone: a panel off the screen is fine only for the moment the pet takes to close down.
looks=0 mapped_looks=0 gone_ms=
while is_running "$PET_PID"; do
    (($(now_ms) - clicked_ms < 5000)) || fail "the pet still runs 5 s after the click on Выход"
    if is_mapped "$panel"; then
        mapped_looks=$((mapped_looks + 1))
    elif [[ -z $gone_ms ]]; then
        gone_ms=$(now_ms)
    elif (($(now_ms) - gone_ms > 500)) && is_running "$PET_PID"; then
        fail "the pet runs on $(($(now_ms) - gone_ms)) ms after its panel left the screen; $(windows_shown)"
    fi
    looks=$((looks + 1))
    sleep 0.01
done
note "the pet exited $(($(now_ms) - clicked_ms)) ms after the click; $mapped_looks of $looks looks saw the panel"
expect_pet_exit 0 "the pet's exit status"
