#!/usr/bin/env bash
# On IceWM with its task bar, the pet has one button there, the panel's: every other window it shows asks
# to be left off task bars and pagers, also when shown later or brought back from the task bar. "_" leaves
# the button, and a click on it brings the pet back.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

E2E_WM=icewm
start_desktop
start_pet

# The pet's windows the window manager manages, each as "ROLE listed|skipped".
managed_windows() {
    local id role state
    for id in $(xprop -root _NET_CLIENT_LIST | sed -n 's/.*# //p' | tr -d ,); do
        [[ $(xprop -id "$id" _NET_WM_PID | sed -n 's/.* = //p') == "$PET_PID" ]] || continue
        role=other
        for r in panel character tips options; do
            window_is "$r" "$id" && role=$r && break
        done
        state=$(xprop -id "$id" -notype _NET_WM_STATE)
        if [[ $state == *_NET_WM_STATE_SKIP_TASKBAR* && $state == *_NET_WM_STATE_SKIP_PAGER* ]]; then
            echo "$role skipped"
        else
            echo "$role listed"
        fi
    done | sort | paste -sd ' '
}

only_the_panel_listed() {
    local seen
    seen=$(managed_windows)
    echo "$seen"
    [[ $seen == "$1" ]]
}

wait_until only_the_panel_listed "character skipped panel listed tips skipped"

# The task bar right of the entry's button is bare.
task_bar_bare() {
    local colours
    colours=$(import -window root -crop 480x10+520+752 png:- | convert - -unique-colors -format '%w' info:)
    echo "$colours colours on the task bar right of the first button"
    ((colours == 1))
}
wait_until task_bar_bare
screenshot taskbar

# The options window, shown later, and every window brought back from the task bar stay off it too.
eval "$(window_geometry "$(pet_window panel)")"
click_at $((CLIENT_X + 92)) $((CLIENT_Y + 112))
wait_until only_the_panel_listed "character skipped options skipped panel listed tips skipped"
click_at $((CLIENT_X + 192)) $((CLIENT_Y + 12))
wait_until only_the_panel_listed "panel listed"
wait_until roles_shown none
screenshot taskbar-minimised
click_at 200 756  # the panel's button
wait_until only_the_panel_listed "character skipped options skipped panel listed tips skipped"
wait_until task_bar_bare
screenshot taskbar-restored
