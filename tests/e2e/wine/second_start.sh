#!/usr/bin/env bash
# One pet per desktop under Wine: a second frund.exe says so in one line, exits with 0 and makes no second
# pet; the running one comes up over the window that covered its panel. (Wine activates the panel, its
# caption turns blue, but does not tell the window manager, so _NET_ACTIVE_WINDOW is not looked at.)
# shellcheck source=SCRIPTDIR/../lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/../lib.sh"

# The shown panels of every frund.exe on the display.
panels_shown() {
    local id count=0
    for id in $(xdotool search --onlyvisible --class '^frund\.exe$' 2>/dev/null); do
        window_is panel "$id" && count=$((count + 1))
    done
    echo "$count"
}

start_desktop
start_pet
panel=$(pet_window panel)
cover_window "$panel"
pointer_to $((CLIENT_X + 130)) $((CLIENT_Y + 60))

status=0
second=$(timeout 30 "${PET_RUNNER[@]}" "$FRUND" 2>&1 | grep -v '^ALSA lib') || status=$?
expect_eq "status of a second start" 0 "$status"
expect_eq "lines a second start writes" 1 "$(wc -l <<<"$second")"
[[ $second == *"already runs"* ]] || fail "a second start said: $second"
note "a second start said: $second"

panel_over_cover() {
    local under
    under=$(window_under_pointer)
    echo "under the pointer: $under"
    ((under == $(frame_of "$panel")))
}
wait_until -t 3 panel_over_cover
expect_eq "panels shown" 1 "$(panels_shown)"
screenshot wine-second-start
expect_pet_running
