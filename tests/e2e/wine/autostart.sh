#!/usr/bin/env bash
# The autostart buttons of the options window write the value "frund.exe" under the machine's Run key, as
# Wine's own `reg query` reads it back: the quoted path of the running frund.exe, then "unactive".
# shellcheck source=SCRIPTDIR/../lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/../lib.sh"

RUN_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'

# The data of the value, or "none".
run_value() {
    local out
    out=$("${PET_RUNNER[@]}" reg query "$RUN_KEY" /v frund.exe 2>/dev/null | tr -d '\r') || true
    sed -n 's/^ *frund\.exe *REG_SZ *//p' <<<"$out" | grep . || echo none
}

run_value_is() {
    local seen
    seen=$(run_value)
    echo "the value is $seen"
    [[ $seen == "$1" ]]
}

"${PET_RUNNER[@]}" reg delete "$RUN_KEY" /v frund.exe /f >/dev/null 2>&1 || true
expect_eq "the value before the test" none "$(run_value)"

start_desktop
start_pet
panel=$(pet_window panel)
wait_until -t 5 opaque "$panel"
eval "$(window_geometry "$panel")"
click_at $((CLIENT_X + 92)) $((CLIENT_Y + 112))  # "Опции"
wait_until -t 3 pet_window_mapped options
eval "$(window_geometry "$(pet_window options)")"
OPT_X=$CLIENT_X OPT_Y=$CLIENT_Y

# The path as Windows names the unpacked frund.exe: Wine's drive Z: is the Linux root.
exe="Z:${FRUND//\//\\}"
click_at $((OPT_X + 112)) $((OPT_Y + 84))  # "Загружать при старте Системы"
wait_until -t 5 run_value_is "\"$exe\""
screenshot wine-autostart-on
click_at $((OPT_X + 316)) $((OPT_Y + 84))  # "Не загружать при старте Системы"
wait_until -t 5 run_value_is unactive
expect_pet_running
