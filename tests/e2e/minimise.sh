#!/usr/bin/env bash
# "_" takes every window of the pet off the screen and leaves one task-bar entry, the panel's, on every
# window manager and on Windows: the pet stays minimised until that entry is clicked, which brings back the
# windows that were shown. Nothing comes and goes by itself meanwhile: a window manager that minimises a
# group's windows with one of them (KWin), or a system that activates the next window when the active one
# goes (Windows), must not take the pet away at the start or bring it straight back. Where the window manager
# cannot minimise at all (sway), "_" takes the panel off the screen too, and a second start brings it all
# back.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry and window_state assign the capitals
source "$(dirname "$0")/lib.sh"

# roles_stay ROLES SECONDS: the pet's windows on the screen are ROLES all the while.
roles_stay() {
    local deadline=$(($(now_ms) + $2 * 1000))
    while (($(now_ms) < deadline)); do
        roles_shown "$1" >"$E2E_TMP/shown" || fail "expected $1 to stay, saw $(cat "$E2E_TMP/shown")"
        sleep 0.1
    done
}

# The panel as the window manager lists it: "listed" unless it asks to be left off task bars, and whether
# it is iconic.
panel_entry() {
    local id state
    id=$(pet_window panel) || return 1
    state=$(xprop -id "$id" -notype _NET_WM_STATE WM_STATE)
    if [[ $state != *"window state: "* || $state == *"window state: Withdrawn"* ]]; then
        echo withdrawn
        return
    fi
    [[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] && echo -n "skipped" || echo -n "listed"
    [[ $state == *"window state: Iconic"* ]] && echo " iconic" || echo " normal"
}

start_desktop
start_pet
roles_stay "panel character tips" 2
expect_eq "the panel's entry at start" "listed normal" "$(panel_entry)"

click_on_panel 192 12  # "_"
# A window manager that cannot minimise is given 3 s to do it.
wait_until roles_shown none
roles_stay none 2
screenshot "minimised-$E2E_WM"
if [[ $E2E_WM == sway ]]; then
    expect_eq "the panel while minimised" withdrawn "$(panel_entry)"
    out=$(timeout 10 "${PET_RUNNER[@]}" "$FRUND" 2>&1) || fail "a second start failed: $out"
else
    expect_eq "the panel's entry while minimised" "listed iconic" "$(panel_entry)"
    restore_from_taskbar
fi
wait_until roles_shown "panel character tips"
roles_stay "panel character tips" 1
expect_eq "the panel's entry after the restore" "listed normal" "$(panel_entry)"
screenshot "restored-$E2E_WM"
expect_pet_running
