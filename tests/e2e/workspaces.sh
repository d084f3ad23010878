#!/usr/bin/env bash
# The creature and its bubble are on every workspace: they stay on the screen when the user switches to
# another one and back, the creature also after the pet was minimised and restored. The panel and the tips
# stay on the workspace where they were.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

has_two_workspaces() {
    (($(wmctrl -d | wc -l) >= 2))
}

current_workspace() {
    wmctrl -d | awk '$2 == "*" { print $1 }'
}

on_workspace() {
    [[ $(current_workspace) == "$1" ]]
}

# switch_to N ROLES: the user goes to workspace N, where the windows ROLES are then on the screen.
switch_to() {
    wmctrl -s "$1"
    wait_until on_workspace "$1"
    wait_until roles_shown "$2"
}

start_desktop
has_two_workspaces || wmctrl -n 2
wait_until has_two_workspaces
start_pet
expect_eq "workspace at start" 0 "$(current_workspace)"
# "О программе" on the docked panel brings up the bubble for 20 s.
panel_docked() {
    eval "$(window_geometry "$(pet_window panel)")"
    echo "the panel at $OUTER_X,$OUTER_Y"
    ((OUTER_X > 1024 - 300 && OUTER_Y > 768 - 250))
}
wait_until panel_docked
click_at $((CLIENT_X + 212)) $((CLIENT_Y + 116))
wait_until pet_window_mapped bubble

switch_to 1 character
pet_window_mapped bubble || fail "the bubble stayed behind on the first workspace"
screenshot workspaces-other
switch_to 0 "panel character tips"

# The window manager forgets a window's workspaces when it leaves the screen: "_" on the panel, then the
# task-bar entry.
click_at $((CLIENT_X + 192)) $((CLIENT_Y + 12))
wait_until roles_shown none
restore_from_taskbar
wait_until roles_shown "panel character tips"
switch_to 1 character
expect_pet_running
