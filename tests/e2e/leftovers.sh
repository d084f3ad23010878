#!/usr/bin/env bash
# On a display without a session bus (none named, none in the runtime folder), the pet starts no bus of its
# own for Qt's accessibility: once "Выход" has ended it, no process it started runs on. Where a session bus
# is named, the pet's accessibility reaches the accessibility bus that the session bus starts; where one is
# in the runtime folder alone, the pet connects to it; and again it leaves nothing behind.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

unset DBUS_SESSION_BUS_ADDRESS

# The processes other than the pet that carry the mark: its children, and theirs.
pets_processes() {
    local environ pid found=()
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [[ $pid != "$PET_PID" ]] && tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "E2E_PET_MARK=$E2E_TMP" &&
            found+=("$pid $(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline")")
    done
    printf '%s\n' "${found[@]}"
}
none_left() {
    local left
    left=$(pets_processes)
    echo "left behind: ${left:-nothing}"
    [[ -z $left ]]
}

# "Выход", and nothing of the pet's may run on.
end_pet() {
    local panel
    panel=$(pet_window panel)
    eval "$(window_geometry "$panel")"
    click_at $((CLIENT_X + 224)) $((CLIENT_Y + 12))
    wait_until -t 5 eval "! is_running $PET_PID"
    expect_pet_exit 0 "the pet's exit status"
    wait_until -t 3 none_left
}

start_desktop
# Whatever the pet starts inherits its environment, and with it this mark.
E2E_PET_MARK=$E2E_TMP start_pet
end_pet

bus_send() {
    dbus-send --bus="$1" --print-reply --dest="$2" "${@:3}" 2>&1
}
# pet_on_bus BUS: one of the connections to the bus at BUS is the pet's.
pet_on_bus() {
    local name
    for name in $(bus_send "$1" org.freedesktop.DBus / org.freedesktop.DBus.ListNames |
        grep -o '":[0-9.]*"' | tr -d '"'); do
        bus_send "$1" org.freedesktop.DBus / org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" |
            grep -qx "   uint32 $PET_PID" && return 0
    done
    echo "no connection of the pet's on $1"
    return 1
}
# start_pet_with ENVIRONMENT...: the pet, told to be accessible whether or not a screen reader runs.
start_pet_with() {
    env "$@" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 E2E_PET_MARK="$E2E_TMP" "$FRUND" >"$PET_LOG" 2>&1 3>&- &
    PET_PID=$!
    wait_until pet_windows_shown
}

# The session bus that the environment names starts the accessibility bus when it is first asked for it, as
# a desktop's screen reader asks; the pet then connects to it.
start_session_bus
start_pet_with DBUS_SESSION_BUS_ADDRESS="$BUS_ADDRESS"
a11y=$(bus_send "$BUS_ADDRESS" org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | sed -n 's/^ *string "\(.*\)"$/\1/p')
[[ -n $a11y ]] || fail "the session bus gave no accessibility bus"
wait_until pet_on_bus "$a11y"
end_pet

# With none named, the pet finds the session bus in the user's runtime folder, where systemd's user session
# puts it. (Its accessibility bus would be the one above: the display names that one to every program.)
export XDG_RUNTIME_DIR=$E2E_TMP/runtime-bus
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_client dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" >"$E2E_TMP/runtime-bus.log" 2>&1
wait_until -t 5 test -S "$XDG_RUNTIME_DIR/bus"
start_pet_with
wait_until pet_on_bus "unix:path=$XDG_RUNTIME_DIR/bus"
end_pet
