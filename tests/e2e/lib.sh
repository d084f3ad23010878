# shellcheck shell=bash
# Sourced by each end-to-end test: a private X display with a window manager, the real pet on it, and ways
# to look at its windows and act on them as a user would. Every wait is bounded; a failure says what was
# expected and what was seen, shows the pet's log and leaves a screenshot.
set -euo pipefail
export LC_ALL=C.UTF-8

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_NAME=$(basename "$0" .sh)
FRUND=${FRUND:-$E2E_DIR/../../build/bin/frund}
# What starts the pet's program: nothing for a Linux build; Wine for a Windows one (E2E_RUNNER, a command).
read -r -a PET_RUNNER <<<"${E2E_RUNNER:-}"
E2E_SHOTS=${E2E_SHOTS:-$E2E_DIR/../../build/e2e-shots}
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/frund-e2e-$E2E_NAME.XXXXXX")
# Ample for a loaded machine: a wait ends as soon as its state is there.
E2E_WAIT_SECONDS=20
PET_LOG=$E2E_TMP/pet.log
PET_PID=
LETTING_PASS=
XVFB_PID=
NESTED_PID=
WM_PID=
BUS_PID=
CLIENT_PIDS=()

# Qt complains on stderr without a runtime dir; a home of its own keeps the user's settings out of the test.
export XDG_RUNTIME_DIR=$E2E_TMP/runtime HOME=$E2E_TMP/home XDG_CONFIG_HOME=$E2E_TMP/home/.config
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$HOME"

# Messages go to the test's own stderr even from a condition whose output wait_until keeps.
exec 3>&2

# xwininfo and import, told to look at an empty window id, let the user pick a window with the pointer and
# wait for a click that never comes: a look at a window that has just gone, or was never found, fails instead.
# with_window OPTION COMMAND ARGS...: COMMAND, unless the value of its OPTION is empty.
with_window() {
    local option=$1 previous='' arg
    shift
    for arg in "$@"; do
        if [[ $previous == "$option" && -z $arg ]]; then
            echo "$1: no window to look at" >&2
            return 1
        fi
        previous=$arg
    done
    command "$@"
}
xwininfo() {
    with_window -id xwininfo "$@"
}
import() {
    with_window -window import "$@"
}

now_ms() {
    echo $((${EPOCHREALTIME/./} / 1000))
}

# is_running PID: a process this test started runs. Once the shell has collected an ended one, its number
# may soon belong to another program, another test's X server or pet among them: only a child of this shell
# counts.
is_running() {
    local stat state parent
    [[ -n $1 ]] && stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    read -r state parent _ <<<"${stat##*) }"
    [[ $state != Z && $parent == "$$" ]]
}

stop_process() {
    local pid=$1 i
    is_running "$pid" || return 0
    kill "$pid" 2>/dev/null || true
    for ((i = 0; i < 20; i++)); do
        is_running "$pid" || break
        sleep 0.1
    done
    if is_running "$pid"; then
        kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}

cleanup() {
    local status=$? pid
    stop_process "$PET_PID"
    for pid in "${CLIENT_PIDS[@]}"; do
        stop_process "$pid"
    done
    # Wine's server and helpers outlive the pet: they go while their display is still there.
    ((${#PET_RUNNER[@]} == 0)) || "${PET_RUNNER[@]}" --end || true
    stop_process "$WM_PID"
    forget_x_locks "$WM_PID"
    stop_process "$BUS_PID"
    stop_process "$NESTED_PID"
    stop_process "$XVFB_PID"
    if ((status == 0)); then
        rm -rf "$E2E_TMP"
    else
        echo "logs kept in $E2E_TMP" >&3
    fi
    exit "$status"
}
# forget_x_locks PID: the lock files and sockets of X displays that a stopped process PID (a Wayland
# compositor, for its XWayland) left behind, which would keep their numbers from later tests.
forget_x_locks() {
    local lock number
    [[ -n $1 ]] || return 0
    for lock in /tmp/.X*-lock; do
        [[ -f $lock && $(tr -d ' \0' <"$lock" 2>/dev/null) == "$1" ]] || continue
        number=${lock#/tmp/.X}
        number=${number%-lock}
        rm -f "$lock" "/tmp/.X11-unix/X$number"
    done
}

trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 141' PIPE

# Each of the pet's windows as the X server and the window manager have it, for a failure's report.
show_pet_windows() {
    local id
    is_running "$PET_PID" || return 0
    for id in $(pet_window_ids 2>/dev/null); do
        echo "window $id \"$(window_name "$id" 2>/dev/null)\": $(xwininfo -id "$id" 2>&1 | grep -o 'Map State: .*'
            ), $(xprop -id "$id" -notype WM_STATE _NET_WM_STATE 2>&1 | tr '\n\t' '  ' | tr -s ' ')" >&3
    done
    echo "active: $(xprop -root -notype _NET_ACTIVE_WINDOW 2>&1)" >&3
}

show_pet_log() {
    if [[ ! -s $PET_LOG ]]; then
        echo "(the pet's log is empty)" >&3
        return
    fi
    echo "--- the pet's log, $PET_LOG ---" >&3
    tail -n 40 "$PET_LOG" >&3
    echo "---" >&3
}

fail() {
    echo "FAIL [$E2E_NAME]: $*" >&3
    if is_running "${XVFB_PID:-$WM_PID}"; then
        screenshot "$E2E_NAME-failure" >&3 2>&1 || true
        show_pet_windows
    fi
    show_pet_log
    exit 1
}

note() {
    echo "[$E2E_NAME] $*" >&3
}

expect_eq() {
    [[ $3 == "$2" ]] || fail "$1: expected $2, saw $3"
}

expect_ne() {
    [[ $3 != "$2" ]] || fail "$1: expected anything but $2, saw $3"
}

expect_between() {
    (($4 >= $2 && $4 <= $3)) || fail "$1: expected $2..$3, saw $4"
}

# Runs CMD every 100 ms until it succeeds or SECONDS pass; its last output is kept for the report.
poll() {
    local deadline=$(($(now_ms) + $1 * 1000))
    shift
    while true; do
        "$@" >"$E2E_TMP/poll.out" 2>&1 && return 0
        (($(now_ms) < deadline)) || return 1
        sleep 0.1
    done
}

# wait_until [-t SECONDS] CMD...: fails the test when CMD does not succeed in time.
wait_until() {
    local seconds=$E2E_WAIT_SECONDS
    if [[ $1 == -t ]]; then
        seconds=$2
        shift 2
    fi
    poll "$seconds" "$@" && return 0
    local seen
    seen=$(tr '\n' ' ' <"$E2E_TMP/poll.out")
    fail "waited ${seconds} s for: $*; last seen: ${seen:-no output}"
}

# Starts a helper client (a plain window, a listener) that is stopped with the rest.
start_client() {
    "$@" 3>&- &
    CLIENT_PIDS+=($!)
}

# The window manager: openbox, openbox-thick (openbox with a theme of wide borders and a tall title), icewm
# with its task bar, xfwm4 (compositing off unless E2E_COMPOSITOR=on), GNOME's mutter or KDE's kwin, or a
# Wayland session (wayland-lib.sh: mutter-wayland, kwin-wayland, sway); a test that wants another than
# openbox sets E2E_WM before start_desktop. Each runs with a fixed configuration of the tests' own, so frames
# have known sizes.
E2E_WM=${E2E_WM:-openbox}

# A window manager has been seen, rarely, to fail to open a display that had just answered: it is started
# again.
window_manager_running() {
    if ! is_running "$WM_PID"; then
        ((WM_STARTS < 3)) || fail "$E2E_WM exited: $(cat "$E2E_TMP/wm.log")"
        start_window_manager
        return 1
    fi
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# xfwm4 ends at once without its settings service, which a session bus starts on demand, and mutter and
# KWin want one too; the bus is the test's own, and only the window manager is told of it.
start_session_bus() {
    BUS_ADDRESS=unix:path=$E2E_TMP/bus
    is_running "$BUS_PID" && return
    dbus-daemon --session --nofork --address="$BUS_ADDRESS" >"$E2E_TMP/bus.log" 2>&1 3>&- &
    BUS_PID=$!
    poll 5 test -S "$E2E_TMP/bus" || fail "no session bus: $(cat "$E2E_TMP/bus.log")"
}

start_window_manager() {
    WM_STARTS=$((${WM_STARTS:-0} + 1))
    case $E2E_WM in
        openbox) openbox --sm-disable --config-file "$E2E_DIR/openbox-rc.xml" >"$E2E_TMP/wm.log" 2>&1 3>&- & ;;
        openbox-thick)
            # openbox finds themes in the user's own folder.
            ln -sfn "$E2E_DIR/openbox-themes" "$HOME/.themes"
            sed 's|<name>Clearlooks</name>|<name>Thick</name>|' "$E2E_DIR/openbox-rc.xml" >"$E2E_TMP/openbox-rc.xml"
            openbox --sm-disable --config-file "$E2E_TMP/openbox-rc.xml" >"$E2E_TMP/wm.log" 2>&1 3>&- &
            ;;
        icewm)
            # Its own empty directory, so no user's preferences or theme choice reach it.
            mkdir -p "$E2E_TMP/icewm"
            ICEWM_PRIVCFG=$E2E_TMP/icewm icewm --config="$E2E_DIR/icewm-preferences" --theme=default \
                >"$E2E_TMP/wm.log" 2>&1 3>&- &
            ;;
        xfwm4)
            start_session_bus
            DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS \
                xfwm4 --sm-client-disable --compositor="${E2E_COMPOSITOR:-off}" >"$E2E_TMP/wm.log" 2>&1 3>&- &
            ;;
        mutter)
            # GNOME's window manager, compositing, as an X11 window manager of the display.
            start_session_bus
            DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS mutter --x11 --replace --sm-disable >"$E2E_TMP/wm.log" 2>&1 3>&- &
            ;;
        kwin)
            # KDE's, with its settings in the test's own home.
            start_session_bus
            DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS kwin_x11 --replace >"$E2E_TMP/wm.log" 2>&1 3>&- &
            ;;
        *) fail "no window manager $E2E_WM" ;;
    esac
    WM_PID=$!
}

# start_x_server LOG SERVER ARGS...: SERVER on a display number drawn from 100 to 5099, which it tells once
# it takes connections; that display becomes $DISPLAY, its process id X_PID. A server whose number another
# has taken ends at once, and another number is drawn. The numbers below 100 are left to the Wayland
# sessions' XWayland, which looks for one among the first 33 only (sway's) and finds none when every test
# that runs beside it has taken one of those.
start_x_server() {
    local log=$1 told=$E2E_TMP/display-number attempt
    shift
    for ((attempt = 0; attempt < 5; attempt++)); do
        : >"$told"
        "$@" ":$((100 + RANDOM % 5000))" -displayfd 3 >"$log" 2>&1 3>"$told" &
        X_PID=$!
        if x_server_tells "$told"; then
            DISPLAY=:$(<"$told")
            export DISPLAY
            return
        fi
        stop_process "$X_PID"
    done
    fail "no $1 would start; the last one said: $(cat "$log")"
}

# x_server_tells FILE: waits for the X server X_PID to write its display number to FILE, a line; false at once
# when it died.
x_server_tells() {
    local deadline=$(($(now_ms) + 30000))
    while is_running "$X_PID"; do
        (($(wc -l <"$1") == 0)) || return 0
        (($(now_ms) < deadline)) || return 1
        sleep 0.1
    done
    return 1
}

# The X server listens on TCP too when a test sets E2E_LISTEN=-listen before start_desktop. A test that sets
# E2E_NESTED=1 gets a Xephyr inside the Xvfb as its desktop, whose screen can change its size as a real
# monitor's does (xrandr -s).
start_desktop() {
    if is_wayland_session; then
        start_wayland_desktop
        note "desktop on $DISPLAY, the XWayland of $E2E_WM"
        return
    fi
    start_x_server "$E2E_TMP/xvfb.log" \
        Xvfb -screen 0 "${E2E_SCREEN:-1024x768}x24" "${E2E_LISTEN:--nolisten}" tcp
    XVFB_PID=$X_PID
    if [[ -n ${E2E_NESTED:-} ]]; then
        start_x_server "$E2E_TMP/xephyr.log" \
            Xephyr -screen "${E2E_SCREEN:-1024x768}" -resizeable -nolisten tcp
        NESTED_PID=$X_PID
    fi
    start_window_manager
    # xfwm4 with its settings service, mutter and KWin take seconds to start on a loaded machine.
    wait_until -t 30 window_manager_running
    note "desktop on $DISPLAY with $E2E_WM"
}

# expect_pet_exit STATUS WHAT: waits for the pet to end and checks its status. In the test's own shell,
# not in a $(...): a subshell cannot collect the status of a pet the shell has already reaped.
expect_pet_exit() {
    local status=0
    wait "$PET_PID" 2>/dev/null || status=$?
    expect_eq "$2" "$1" "$status"
}

expect_pet_running() {
    is_running "$PET_PID" && return 0
    local status=0
    wait "$PET_PID" 2>/dev/null || status=$?
    fail "the pet exited with status $status${LETTING_PASS:+ while the test let time pass: $LETTING_PASS}"
}

# Watches the pet for SECONDS (a fraction too); it must not exit meanwhile.
expect_pet_running_for() {
    local deadline
    deadline=$(($(now_ms) + $(awk -v s="$1" 'BEGIN { printf "%d", s * 1000 }')))
    while (($(now_ms) < deadline)); do
        expect_pet_running
        sleep 0.1
    done
}

# let_pass SECONDS WHY: time passes on purpose, where a test must see that something does NOT happen
# meanwhile (WHY says what); the pet must run on throughout.
let_pass() {
    LETTING_PASS=$2
    expect_pet_running_for "$1"
    LETTING_PASS=
}

# samples COUNT SECONDS CMD...: runs CMD COUNT times, SECONDS apart, for a look at what changes with time.
samples() {
    local count=$1 i
    for ((i = 0; i < count; i++)); do
        ((i == 0)) || sleep "$2"
        "${@:3}"
    done
}

# stays_put ID MS: window ID stays where it is for MS milliseconds; the places seen are kept in
# $E2E_TMP/places.txt.
stays_put() {
    track_window "$1" "$2" >"$E2E_TMP/places.txt"
    echo "the places of window $1 over $2 ms: $(cut -d ' ' -f 2- "$E2E_TMP/places.txt" | paste -sd ' ')"
    (($(wc -l <"$E2E_TMP/places.txt") == 1))
}

# search_windows ARGS...: the ids of the windows that xdotool's search with ARGS finds. The search gives up
# at an X error, which a window closed meanwhile by any program causes: it is made again.
search_windows() {
    local found attempt
    for ((attempt = 0; attempt < 20; attempt++)); do
        found=$(xdotool search "$@" 2>&1) || true
        [[ $found == *"X Error"* ]] || break
    done
    grep -x '[0-9]\+' <<<"$found" || true
}

search_windows_found() {
    [[ -n $(search_windows "$@") ]]
}

# The ids of all the pet's windows, shown or not.
pet_window_ids() {
    search_windows --pid "$PET_PID"
}

# The client's size in the pet's own pixels: a test that runs the pet at a whole QT_SCALE_FACTOR sees
# every window that many times larger on the screen.
client_size() {
    xwininfo -id "$1" | awk -v scale="${QT_SCALE_FACTOR:-1}" '
        /^ *Width:/ { w = $2 / scale } /^ *Height:/ { h = $2 / scale } END { print w "x" h }'
}

window_name() {
    xprop -id "$1" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'
}

frame_extents() {
    local extents
    extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS | sed -n 's/^_NET_FRAME_EXTENTS = //p' | tr -d ,)
    echo "${extents:-0 0 0 0}"
}

# Tells the pet's windows apart: the panel by its title, whatever letter it capitalises; the character by its
# size and lack of a frame; the others by their client sizes.
window_is() {
    local name
    case $1 in
        panel)
            name=$(window_name "$2")
            [[ ${name,,} == фрундик ]]
            ;;
        character) [[ $(client_size "$2") == 72x72 && $(frame_extents "$2") == "0 0 0 0" ]] ;;
        tips) [[ $(client_size "$2") == 217x118 ]] ;;
        bubble) [[ $(client_size "$2") == 193x177 ]] ;;
        options) [[ $(client_size "$2") == 461x180 ]] ;;
        *) fail "no window role $1" ;;
    esac
}

# pet_window ROLE: the id of the pet's window in ROLE (character, panel, tips, bubble, options).
pet_window() {
    local id
    for id in $(pet_window_ids); do
        if window_is "$1" "$id"; then
            echo "$id"
            return 0
        fi
    done
    echo "the pet has no $1 window" >&2
    return 1
}

# What the user does on the pet's one task-bar entry, the panel's, to bring the whole pet back: a click
# restores a minimised panel, with the windows that went with it. A panel still on the screen is minimised
# by the first click, as task bars do with the active window, and restored by the second.
restore_from_taskbar() {
    local panel
    panel=$(pet_window panel)
    if is_mapped "$panel"; then
        xdotool windowminimize "$panel"
        wait_until eval "! is_mapped $panel"
    fi
    xdotool windowactivate "$panel"
}

# On the screen: a compositing window manager keeps a minimised window mapped but iconic, and one on another
# workspace mapped, iconic or not (KWin).
is_mapped() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' &&
        ! xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic' &&
        on_current_workspace "$1"
}

on_current_workspace() {
    local mine current
    mine=$(xprop -id "$1" -notype _NET_WM_DESKTOP 2>/dev/null | sed -n 's/^_NET_WM_DESKTOP = //p')
    current=$(xprop -root -notype _NET_CURRENT_DESKTOP | sed -n 's/^_NET_CURRENT_DESKTOP = //p')
    [[ -z $mine || -z $current || $mine == 4294967295 || $mine == "$current" ]]
}

pet_window_mapped() {
    local id
    id=$(pet_window "$1") && is_mapped "$id"
}

# open_options: "Опции" on the faded-in panel shows the options window, whose id it keeps in OPTIONS and
# the corner of whose client area in OPT_X, OPT_Y.
open_options() {
    local panel
    panel=$(pet_window panel)
    wait_until opaque "$panel"
    eval "$(window_geometry "$panel")"
    click_at $((CLIENT_X + 92)) $((CLIENT_Y + 112))
    wait_until -t 5 pet_window_mapped options
    OPTIONS=$(pet_window options)
    eval "$(window_geometry "$OPTIONS")"
    OPT_X=$CLIENT_X OPT_Y=$CLIENT_Y
}

# pet_box PANEL: a box of the pet's on the screen (an error report, the farewell), which bears the pet's title
# as the panel PANEL does; its id.
pet_box() {
    local id
    for id in $(pet_window_ids); do
        [[ $id != "$1" ]] && window_is panel "$id" && is_mapped "$id" && echo "$id" && return 0
    done
    echo "no box with the pet's title"
    return 1
}

# asks_for_attention ROLE: the window manager flags the pet's window of that role as asking for the user.
asks_for_attention() {
    [[ $(xprop -id "$(pet_window "$1")" -notype _NET_WM_STATE) == *_NET_WM_STATE_DEMANDS_ATTENTION* ]]
}

# roles_shown ROLES: the panel, character and tips windows on the screen are ROLES, in that order, or "none".
roles_shown() {
    local role shown=()
    for role in panel character tips; do
        pet_window_mapped "$role" && shown+=("$role")
    done
    echo "shown: ${shown[*]:-none}"
    [[ ${shown[*]:-none} == "$1" ]]
}

# window_geometry ID: the client's absolute place and size, the frame the window manager drew around it,
# and the outer rectangle, as shell assignments for eval.
window_geometry() {
    local info left right top bottom x y w h
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/^ *Width: *//p' <<<"$info")
    h=$(sed -n 's/^ *Height: *//p' <<<"$info")
    read -r left right top bottom <<<"$(frame_extents "$1")"
    echo "CLIENT_X=$x CLIENT_Y=$y CLIENT_W=$w CLIENT_H=$h"
    echo "FRAME_LEFT=$left FRAME_RIGHT=$right FRAME_TOP=$top FRAME_BOTTOM=$bottom"
    echo "OUTER_X=$((x - left)) OUTER_Y=$((y - top)) OUTER_W=$((w + left + right)) OUTER_H=$((h + top + bottom))"
}

# look_at_panel: PANEL, the panel's window, and its window_geometry capitals, read afresh, since a change of
# frame can give the panel a new window; fails while it has none.
look_at_panel() {
    PANEL=$(pet_window panel) || return 1
    eval "$(window_geometry "$PANEL")"
}

# click_on_panel X Y: a click at that place of the panel's client area, wherever the frame puts it.
click_on_panel() {
    look_at_panel
    click_at $((CLIENT_X + $1)) $((CLIENT_Y + $2))
}

# GNOME's and KDE's window managers keep a window wholly on the screen, whatever place it asks for.
wm_keeps_windows_on_screen() {
    [[ $E2E_WM == mutter* || $E2E_WM == kwin* ]]
}

# dock_place DESIGNED_WIDTH OUTER_W OUTER_H [SCREEN_W SCREEN_H]: where the dock puts the panel's frame, as
# "X,Y", on a screen of that size, 1024 x 768 unless told: at 1024 - 259, 768 - 188 for a panel that takes no
# more than DESIGNED_WIDTH x 163 with its frame; a frame that makes it larger moves it left until it ends at
# the screen's right edge, or up until it ends 25 px above the bottom. A window manager that keeps windows
# wholly on the screen keeps there the 3 columns that the panel's 262 px put beyond the right edge by design.
dock_place() {
    local width=${4:-1024} height=${5:-768}
    local x=$((width - 259)) y=$((height - 188))
    (($2 <= $1)) || x=$((width - $2))
    ! wm_keeps_windows_on_screen || x=$((x < width - $2 ? x : width - $2))
    (($3 <= 163)) || y=$((height - 25 - $3))
    echo "$x,$y"
}

# panel_docked DESIGNED_WIDTH: the panel's frame lies where the dock puts it, as dock_place says; PANEL and the
# window_geometry capitals are the panel's.
panel_docked() {
    look_at_panel || return 1
    echo "the panel ${OUTER_W}x$OUTER_H at $OUTER_X,$OUTER_Y, its client at $CLIENT_X,$CLIENT_Y"
    [[ $OUTER_X,$OUTER_Y == "$(dock_place "$1" "$OUTER_W" "$OUTER_H")" ]]
}

# panel_client_size: the expanded panel's client size, as WxH, inside the frame of window_geometry's
# capitals: what its outer 262 x 163 leave inside that frame, and at least the 260 x 142 a thin frame leaves.
panel_client_size() {
    local w=$((262 - FRAME_LEFT - FRAME_RIGHT)) h=$((163 - FRAME_TOP - FRAME_BOTTOM))
    echo "$((w > 260 ? w : 260))x$((h > 142 ? h : 142))"
}

# The window functions a window asks the window manager for (Motif hints): "all" unless it lists them.
motif_functions() {
    local hints flags functions names=() bit
    hints=$(xprop -id "$1" -notype _MOTIF_WM_HINTS | sed -n 's/^_MOTIF_WM_HINTS = //p' | tr -d ,)
    read -r flags functions _ <<<"$hints"
    if [[ -z $hints ]] || ((!(flags & 1) || (functions & 1))); then
        echo all
        return
    fi
    for bit in 2:resize 4:move 8:minimize 16:maximize 32:close; do
        ((functions & ${bit%%:*})) && names+=("${bit#*:}")
    done
    echo "${names[*]}"
}

# window_state ID: whether it is mapped, its _NET_WM_STATE (ABOVE separately), window type, opacity 0..255
# (255 when the window sets none), whether it has a frame, its Motif functions and title, for eval.
window_state() {
    local state type opacity
    state=$(xprop -id "$1" -notype _NET_WM_STATE | sed -n 's/^_NET_WM_STATE = //p' | tr -d ,)
    type=$(xprop -id "$1" -notype _NET_WM_WINDOW_TYPE | sed -n 's/^_NET_WM_WINDOW_TYPE = //p' | tr -d ,)
    opacity=$(xprop -id "$1" -notype _NET_WM_WINDOW_OPACITY | sed -n 's/^_NET_WM_WINDOW_OPACITY = //p')
    opacity=${opacity:-4294967295}
    printf 'MAPPED=%d\n' "$(is_mapped "$1" && echo 1 || echo 0)"
    printf 'ABOVE=%d\n' "$([[ " $state " == *" _NET_WM_STATE_ABOVE "* ]] && echo 1 || echo 0)"
    printf 'STATE=%q\n' "$state"
    printf 'TYPE=%q\n' "$type"
    printf 'OPACITY=%d\n' $(((opacity * 255 + 2147483647) / 4294967295))
    printf 'FRAMED=%d\n' "$([[ $(frame_extents "$1") != "0 0 0 0" ]] && echo 1 || echo 0)"
    printf 'FUNCTIONS=%q\n' "$(motif_functions "$1")"
    printf 'NAME=%q\n' "$(window_name "$1")"
}

# opaque ID: the window has faded in to full opacity.
opaque() {
    eval "$(window_state "$1")"
    echo "opacity $OPACITY"
    ((OPACITY == 255))
}

start_pet() {
    [[ -f $FRUND ]] || fail "no pet binary at $FRUND (CTest sets FRUND)"
    "${PET_RUNNER[@]}" "$FRUND" >"$PET_LOG" 2>&1 3>&- &
    PET_PID=$!
    wait_until pet_windows_shown
    note "pet $PET_PID shows its windows"
}

pet_windows_shown() {
    local role
    expect_pet_running
    for role in panel character tips; do
        pet_window_mapped "$role" || {
            echo "the $role window is not shown"
            return 1
        }
    done
}

# capture_screen FILE: a picture of the whole screen as a PNG; false, saying why, where there is none.
capture_screen() {
    if is_wayland_session; then
        capture_wayland_screen "$1"
    else
        import -window root "$1"
    fi
}

# A test goes on without a picture where the session offers none, and says so.
screenshot() {
    local why
    mkdir -p "$E2E_SHOTS"
    if why=$(capture_screen "$E2E_SHOTS/$1.png" 2>&1); then
        note "screenshot $E2E_SHOTS/$1.png"
    else
        note "no screenshot $1: ${why:-the capture failed}"
    fi
}

# cover_window ID: another program's window over window ID's outer rectangle, and active.
cover_window() {
    local cover
    eval "$(window_geometry "$1")"
    start_client xev -geometry "${OUTER_W}x$OUTER_H+$OUTER_X+$OUTER_Y" -name e2e-cover >/dev/null
    wait_until search_windows_found --onlyvisible --name '^e2e-cover$'
    cover=$(search_windows --onlyvisible --name '^e2e-cover$')
    xdotool windowactivate --sync "$cover"
}

# xdotool's --sync waits for the pointer to move (for 15 s when it is already there).
pointer_to() {
    [[ $(xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | paste -sd ,) == "$1,$2" ]] ||
        xdotool mousemove --sync "$1" "$2"
}

click_at() {
    pointer_to "$1" "$2"
    xdotool click 1
}

# The window manager's frame that holds window ID: its ancestor just below the root; the root for the root.
frame_of() {
    local id=$(($1)) info root parent
    while true; do
        info=$(xwininfo -children -id "$id")
        root=$(sed -n 's/^ *Root window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$info")
        parent=$(sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$info")
        if ((id == root || parent == root)); then
            echo "$id"
            return
        fi
        id=$((parent))
    done
}

# The window the window manager names as the active one, as a number; 0 for none.
active_window() {
    printf '%d\n' "$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')"
}

is_active() {
    echo "the active window: $(active_window)"
    (($(active_window) == $1))
}

# The frame of the window under the pointer.
window_under_pointer() {
    frame_of "$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')"
}

# start_plain_window NAME GEOMETRY: another program's plain window, shown, with the id PLAIN_WINDOW; its
# process is PLAIN_PID.
start_plain_window() {
    start_client xev -geometry "$2" -name "$1" >/dev/null
    PLAIN_PID=$!
    wait_until search_windows_found --onlyvisible --name "^$1\$"
    PLAIN_WINDOW=$(search_windows --onlyvisible --name "^$1\$")
}

# Other programs' windows that a test tells apart by what lies under the pointer, named by their frames' ids.
declare -A FRAMES=()

# What the pointer is over: a window named in FRAMES, "pet" for any of the pet's own, or "another window".
window_seen_under_pointer() {
    local under tree id
    under=$(window_under_pointer)
    if [[ -n ${FRAMES[$under]:-} ]]; then
        echo "${FRAMES[$under]}"
        return
    fi
    tree=$(xwininfo -tree -id "$under" 2>/dev/null | grep -o '0x[0-9a-f]*' || true)
    for id in $(pet_window_ids); do
        if grep -qx "$(printf '0x%x' "$id")" <<<"$tree"; then
            echo pet
            return
        fi
    done
    echo "another window"
}

# in_front WINDOW WHAT: over the middle of the pet's window WINDOW the pointer finds WHAT (as
# window_seen_under_pointer names it). Where the pet's windows overlap, any of them counts as the pet.
in_front() {
    local seen
    eval "$(window_geometry "$1")"
    pointer_to $((CLIENT_X + CLIENT_W / 2)) $((CLIENT_Y + CLIENT_H / 2))
    seen=$(window_seen_under_pointer)
    echo "over the middle of the pet's window $1: $seen"
    [[ $seen == "$2" ]]
}

# pet_above ON: the window manager keeps each of the pet's windows that stay on top and are shown at start
# above the others (ON 1) or not (ON 0), as their _NET_WM_STATE says.
pet_above() {
    local role
    for role in panel tips character; do
        eval "$(window_state "$(pet_window "$role")")"
        echo "$role above: $ABOVE"
        ((ABOVE == $1)) || return 1
    done
}

# pet_in_front WHAT: in_front holds for each of the pet's windows that stay on top and are shown at start.
pet_in_front() {
    local role id
    expect_pet_running
    for role in panel tips character; do
        id=$(pet_window "$role") || return 1
        in_front "$id" "$1" || {
            echo "; the $role's state: $(xprop -id "$id" -notype _NET_WM_STATE | cut -d= -f2-);" \
                "$(xprop -root -notype _NET_ACTIVE_WINDOW | cut -d'#' -f2-) active"
            return 1
        }
    done
}

# track_window ID MS: where window ID's client is while MS milliseconds pass, as lines "MS LEFT TOP" (MS since
# the epoch): the first is where it was at the start, then one each time it moved. Sampled about every 10 ms,
# so a window that moves every 150 ms shows every step.
track_window() {
    local id=$1 deadline=$(($(now_ms) + $2)) info place last=
    local re='Absolute upper-left X: +(-?[0-9]+).*Absolute upper-left Y: +(-?[0-9]+)'
    while (($(now_ms) < deadline)); do
        if ! info=$(xwininfo -id "$id" 2>&1) || [[ ! $info =~ $re ]]; then
            fail "no place for window $id: $info"
        fi
        place="${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
        if [[ $place != "$last" ]]; then
            echo "$(now_ms) $place"
            last=$place
        fi
        sleep 0.01
    done
}

# A fingerprint of the picture window ID shows.
picture_of() {
    import -window "$1" -depth 8 rgb:- | md5sum | cut -c1-32
}

# The creature's pictures while it walks, and those seen since while it does something else.
declare -A WALKING_PICTURES=() OTHER_PICTURES=()

remember_walking_picture() {
    WALKING_PICTURES[$(picture_of "$1")]=1
}

# learn_walking_pictures ID: what the creature ID shows over 0.8 s of its walk.
learn_walking_pictures() {
    samples 8 0.1 remember_walking_picture "$1"
}

# look_at_creature ID WHAT: one more look at the creature ID while it does WHAT, which must show none of its
# walking pictures; true once it has shown two pictures doing it.
look_at_creature() {
    local picture
    picture=$(picture_of "$1")
    [[ -z ${WALKING_PICTURES[$picture]:-} ]] || fail "the creature shows a walking picture while it $2"
    OTHER_PICTURES[$picture]=1
    echo "${#OTHER_PICTURES[@]} pictures of the creature while it $2"
    ((${#OTHER_PICTURES[@]} >= 2))
}

# creature_animated ID WHAT: over 0.8 s and until it has shown two pictures, the creature ID doing WHAT
# shows none of its walking pictures.
creature_animated() {
    OTHER_PICTURES=()
    samples 8 0.1 look_at_creature "$1" "$2" >/dev/null || true
    wait_until -t 2 look_at_creature "$1" "$2"
}

# colour_in PICTURE X Y: the colour of one pixel of a picture, as #RRGGBB.
colour_in() {
    convert "$1" +repage -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-Fa-f]\{6\}'
}

# The colour of one pixel of the screen, as #RRGGBB: on X11 the one pixel straight from the X server, as a
# picture of the whole screen can take long enough on a loaded machine for the creature to step meanwhile.
# Run in a $(...), it ends the whole test where there is no picture: a condition that reads pixels must not
# pass on none.
pixel_at() {
    local why colour=''
    if is_wayland_session; then
        why=$(capture_screen "$E2E_TMP/pixels.png" 2>&1) && colour=$(colour_in "$E2E_TMP/pixels.png" "$1" "$2")
    else
        why=$(import -window root -crop "1x1+$1+$2" "$E2E_TMP/pixel.miff" 2>&1) &&
            colour=$(colour_in "$E2E_TMP/pixel.miff" 0 0)
    fi
    if [[ -z $colour ]]; then
        echo "FAIL [$E2E_NAME]: no pixel of the screen to read: ${why:-the capture failed}" >&3
        kill -TERM $$
        exit 1
    fi
    echo "$colour"
}

# shellcheck source=SCRIPTDIR/wayland-lib.sh
source "$E2E_DIR/wayland-lib.sh"

# The ways of another system's build (Wine's, for Windows) replace some of the above.
if [[ -n ${E2E_LIB_EXTRA:-} ]]; then
    # shellcheck source=/dev/null
    source "$E2E_LIB_EXTRA"
fi
