#!/usr/bin/env bash
# The creature is on every workspace: it stays on the screen when the user switches to another one and
# back, also after the pet was minimised and restored. The panel and the tips stay on the workspace where
# they were.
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
    wait_until -t 3 on_workspace "$1"
    wait_until -t 3 roles_shown "$2"
}

start_desktop
has_two_workspaces || wmctrl -n 2
wait_until -t 3 has_two_workspaces
start_pet
expect_eq "workspace at start" 0 "$(current_workspace)"

switch_to 1 character
screenshot workspaces-other
switch_to 0 "panel character tips"

# The window manager forgets a window's workspaces when it leaves the screen: "_" on the panel, then the
# task-bar entry.
eval "$(window_geometry "$(pet_window panel)")"
click_at $((CLIENT_X + 192)) $((CLIENT_Y + 12))
wait_until -t 3 roles_shown none
xdotool windowactivate "$(pet_window taskbar)"
wait_until -t 3 roles_shown "panel character tips"
switch_to 1 character
expect_pet_running
