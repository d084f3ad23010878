# shellcheck shell=bash
# Sourced by lib.sh: the Wayland sessions the pet meets, in which it runs as an X11 client of the
# compositor's XWayland. E2E_WM names one: mutter-wayland (GNOME's), kwin-wayland (KDE's) or sway, each
# headless on one 1024 x 768 output, with a runtime folder, a Wayland socket and (for GNOME's and KDE's) a
# session bus of the test's own. The compositor starts wayland-ready.sh, which writes where its XWayland is.

WAYLAND_RUNTIME=
WAYLAND_NAME=

is_wayland_session() {
    [[ $E2E_WM == mutter-wayland || $E2E_WM == kwin-wayland || $E2E_WM == sway ]]
}

# sway refuses to run as root: a root test runs it as nobody, in a runtime folder of nobody's, and its
# XWayland lets root in.
start_sway() {
    local ready=$1 as=() user=
    if (($(id -u) == 0)); then
        as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
        user=root
        chown nobody:nogroup "$WAYLAND_RUNTIME"
        chmod 711 "$E2E_TMP"
        install -m 755 "$E2E_DIR/wayland-ready.sh" "$WAYLAND_RUNTIME/ready.sh"
    else
        cp "$E2E_DIR/wayland-ready.sh" "$WAYLAND_RUNTIME/ready.sh"
    fi
    { cat "$E2E_DIR/sway-config"; echo "exec $WAYLAND_RUNTIME/ready.sh $ready $user"; } >"$WAYLAND_RUNTIME/config"
    env -u DISPLAY -u WAYLAND_DISPLAY WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
        XDG_RUNTIME_DIR="$WAYLAND_RUNTIME" HOME="$WAYLAND_RUNTIME" \
        "${as[@]}" sway -c "$WAYLAND_RUNTIME/config" >"$E2E_TMP/wm.log" 2>&1 3>&- &
}

start_compositor() {
    local ready=$1
    case $E2E_WM in
        mutter-wayland)
            # It ends when the command it started ends: the ready script stays as long as it does. Its screen
            # is recorded through PipeWire, with WirePlumber to link the streams.
            start_session_bus
            start_pipewire
            env -u DISPLAY -u WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS="$BUS_ADDRESS" XDG_RUNTIME_DIR="$WAYLAND_RUNTIME" \
                mutter --headless --wayland --wayland-display=frund-e2e --virtual-monitor 1024x768 --sm-disable \
                -- "$E2E_DIR/wayland-ready.sh" "$ready" "" --stay >"$E2E_TMP/wm.log" 2>&1 3>&- &
            ;;
        kwin-wayland)
            # Debian's binary carries file capabilities, which stop it starting where they cannot be granted
            # (as root in a container); a copy carries none. Its screenshots are open to the test's client.
            start_session_bus
            cp "$(command -v kwin_wayland)" "$E2E_TMP/kwin_wayland" || fail "no kwin_wayland to start"
            env -u DISPLAY -u WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS="$BUS_ADDRESS" XDG_RUNTIME_DIR="$WAYLAND_RUNTIME" \
                KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 "$E2E_TMP/kwin_wayland" --virtual --xwayland \
                --width 1024 --height 768 --socket frund-e2e --no-lockscreen --no-global-shortcuts \
                "'$E2E_DIR/wayland-ready.sh' '$ready'" >"$E2E_TMP/wm.log" 2>&1 3>&- &
            ;;
        sway) start_sway "$ready" ;;
    esac
    WM_PID=$!
}

start_pipewire() {
    local service
    for service in pipewire wireplumber; do
        start_client env DBUS_SESSION_BUS_ADDRESS="$BUS_ADDRESS" XDG_RUNTIME_DIR="$WAYLAND_RUNTIME" \
            "$service" >"$E2E_TMP/$service.log" 2>&1
    done
    poll 5 test -S "$WAYLAND_RUNTIME/pipewire-0" || fail "no PipeWire: $(cat "$E2E_TMP/pipewire.log")"
}

compositor_ready() {
    is_running "$WM_PID" || fail "$E2E_WM exited: $(tail -n 20 "$E2E_TMP/wm.log")"
    [[ -s $1 ]]
}

# x_server_answers PID: waits for the XWayland of compositor PID on $DISPLAY, whose lock names PID; false
# at once when the compositor died.
x_server_answers() {
    local display=${DISPLAY#:} deadline=$(($(now_ms) + 10000))
    while is_running "$1"; do
        if xdpyinfo >/dev/null 2>&1; then
            [[ $(tr -d ' \0' <"/tmp/.X$display-lock") == "$1" ]]
            return
        fi
        (($(now_ms) < deadline)) || return 1
        sleep 0.1
    done
    return 1
}

start_wayland_desktop() {
    local ready
    WAYLAND_RUNTIME=$E2E_TMP/wayland
    ready=$WAYLAND_RUNTIME/ready
    mkdir -m 700 "$WAYLAND_RUNTIME"
    start_compositor "$ready"
    poll 30 compositor_ready "$ready" ||
        fail "$E2E_WM started no XWayland in 30 s: $(tail -n 20 "$E2E_TMP/wm.log")"
    export DISPLAY
    DISPLAY=$(sed -n 's/^DISPLAY=//p' "$ready")
    WAYLAND_NAME=$(sed -n 's/^WAYLAND_DISPLAY=//p' "$ready")
    XAUTHORITY=$(sed -n 's/^XAUTHORITY=//p' "$ready")
    if [[ -n $XAUTHORITY ]]; then export XAUTHORITY; else unset XAUTHORITY; fi
    x_server_answers "$WM_PID" || fail "the XWayland of $E2E_WM on $DISPLAY does not answer"
    wait_until xprop -root _NET_SUPPORTING_WM_CHECK
}

# The compositor's picture of its screen: sway's through grim, KWin's through its screenshot interface,
# mutter's through its screen cast (it has no screenshot interface of its own: that is GNOME Shell's).
# Rootless XWayland refuses a capture of its root window.
capture_wayland_screen() {
    case $E2E_WM in
        sway) XDG_RUNTIME_DIR=$WAYLAND_RUNTIME WAYLAND_DISPLAY=$WAYLAND_NAME grim "$1" ;;
        kwin-wayland) DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS /usr/bin/python3 "$E2E_DIR/kwin-screenshot.py" "$1" ;;
        mutter-wayland)
            DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS XDG_RUNTIME_DIR=$WAYLAND_RUNTIME \
                /usr/bin/python3 "$E2E_DIR/mutter-screenshot.py" "$1"
            ;;
    esac
}
