#!/usr/bin/env bash
# Eight starts of frund.exe at once under Wine, as a double click gone wild: one becomes the pet, and however
# busy the machine is while it comes up, its tips window stands on the docked panel, placed from the frames
# both really have: its right edge on the screen's, its bottom on the panel's top.
# shellcheck source=SCRIPTDIR/../lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/../lib.sh"

start_desktop
starts=()
for ((i = 0; i < 8; i++)); do
    "${PET_RUNNER[@]}" "$FRUND" >"$E2E_TMP/start$i.log" 2>&1 3>&- &
    starts+=($!)
done
# The pet is the start that runs on; the others end once they have brought it forward.
one_runs_on() {
    local pid running=()
    for pid in "${starts[@]}"; do
        is_running "$pid" && running+=("$pid")
    done
    echo "running: ${running[*]:-none}"
    ((${#running[@]} == 1)) && PET_PID=${running[0]}
}
wait_until one_runs_on
wait_until pet_windows_shown
note "pet $PET_PID shows its windows"

tips_on_panel() {
    local tips_right tips_bottom
    eval "$(window_geometry "$(pet_window tips)")"
    tips_right=$((OUTER_X + OUTER_W)) tips_bottom=$((OUTER_Y + OUTER_H))
    look_at_panel || return 1
    echo "the tips window ends at $tips_right,$tips_bottom; the panel ${OUTER_W}x$OUTER_H at $OUTER_X,$OUTER_Y"
    ((tips_right == 1024 && tips_bottom == OUTER_Y)) && panel_docked 262 >/dev/null
}
wait_until -t 5 tips_on_panel
screenshot wine-crowd-start
expect_pet_running
