# shellcheck shell=bash
# Random mouse input over the pet's shown windows: clicks (now and then double), moves in short glides,
# hovers and pauses, at random points of the windows' clients as they are at that moment. A click never
# lands where it would end or slow the soak (see scripts/soak.sh). Sourced after tests/e2e/lib.sh; needs
# scripts/soak/runs.sh and SCREEN_W, SCREEN_H.

declare -A COUNT=([click]=0 [move]=0 [hover]=0 [pause]=0 [restore]=0 [on_pet]=0 [on_aim]=0)
declare -A PLACE=() FRAME_ROLE=()
FORBIDDEN=()

# Each role's share of the inputs while it is shown, and how far inside its client the points lie: the
# creature is round, in the middle of its window.
declare -A ROLE_WEIGHT=([panel]=35 [character]=30 [options]=15 [tips]=10 [bubble]=10)
declare -A ROLE_INSET=([character]=16)

# Where a click must not land inside a client, as "left top width height" from its corner, two pixels
# wider all round: on the panel "Выход" (200, 0, 49 x 25) and the four locks (144, 32, 17 x 65); on the
# options window the five slower rhythms (16 to 369, 16, 25 high) and the plain title (16, 128, 105 x 17).
declare -A NO_CLICK=(
    [panel]="198 -2 53 29; 142 30 21 69"
    [options]="14 14 357 29; 14 126 109 21"
)

# look_at ROLE: PLACE[ROLE] := "client left, top, width, height" while it is shown, and the places a
# click must not reach on it into FORBIDDEN, as screen rectangles "left top width height".
look_at() {
    local id=${ID_OF[$1]:-}
    unset "PLACE[$1]"
    [[ -n $id ]] && is_mapped "$id" || return 0
    eval "$(window_geometry "$id")"
    PLACE[$1]="$CLIENT_X $CLIENT_Y $CLIENT_W $CLIENT_H"
    # The frame around the client, caption bar and its buttons included.
    FORBIDDEN+=("$OUTER_X $OUTER_Y $OUTER_W $FRAME_TOP"
        "$OUTER_X $((CLIENT_Y + CLIENT_H)) $OUTER_W $FRAME_BOTTOM"
        "$OUTER_X $CLIENT_Y $FRAME_LEFT $CLIENT_H"
        "$((CLIENT_X + CLIENT_W)) $CLIENT_Y $FRAME_RIGHT $CLIENT_H")
    local rect left top width height rects=()
    IFS=';' read -ra rects <<<"${NO_CLICK[$1]:-}"
    for rect in "${rects[@]}"; do
        read -r left top width height <<<"$rect"
        FORBIDDEN+=("$((CLIENT_X + left)) $((CLIENT_Y + top)) $width $height")
    done
}

look_at_windows() {
    local role
    FORBIDDEN=()
    # The walking creature last, as near to the input as can be.
    for role in panel options tips bubble character; do
        look_at "$role"
    done
}

forbidden() {
    local rect left top width height
    for rect in "${FORBIDDEN[@]}"; do
        read -r left top width height <<<"$rect"
        if (($1 >= left && $1 < left + width && $2 >= top && $2 < top + height)); then
            return 0
        fi
    done
    return 1
}

# A shown role at random by its weight.
pick_role() {
    local role total=0 draw
    for role in "${!PLACE[@]}"; do
        total=$((total + ROLE_WEIGHT[$role]))
    done
    draw=$((RANDOM % total))
    for role in "${!PLACE[@]}"; do
        draw=$((draw - ROLE_WEIGHT[$role]))
        if ((draw < 0)); then
            echo "$role"
            return
        fi
    done
}

# pick_point ROLE [click]: POINT := "x y", a random point of ROLE's client, its inset in from the edges,
# on the screen; for a click, one clear of FORBIDDEN. False when twenty tries find none.
pick_point() {
    local left top width height x y try inset=${ROLE_INSET[$1]:-0}
    read -r left top width height <<<"${PLACE[$1]}"
    left=$((left + inset)) top=$((top + inset)) width=$((width - 2 * inset)) height=$((height - 2 * inset))
    for ((try = 0; try < 20; try++)); do
        x=$((left + RANDOM % width))
        y=$((top + RANDOM % height))
        ((x >= 0 && y >= 0 && x < SCREEN_W && y < SCREEN_H)) || continue
        [[ ${2:-} == click ]] && forbidden "$x" "$y" && continue
        POINT="$x $y"
        return 0
    done
    return 1
}

# rest MIN_MS MAX_MS: a random wait between the two.
rest() {
    local ms=$(($1 + RANDOM % ($2 - $1 + 1)))
    sleep "$((ms / 1000)).$(printf '%03d' $((ms % 1000)))"
}

log_input() {
    echo "$(($(now_ms) - SOAK_STARTED)) $*" >>"$SOAK_OUT/inputs.log"
}

# LANDED := the role of the pet's window whose frame is FRAME (xdotool names the frame under the
# pointer), or "none"; what a frame holds is remembered for the pet's run.
landed_on() {
    local key=$PET_PID:$1 role frame
    if [[ -z ${FRAME_ROLE[$key]:-} && $1 =~ ^[0-9]+$ ]]; then
        for role in "${!ID_OF[@]}"; do
            # Quietly: a frame the window manager is replacing may be gone halfway up.
            frame=$(frame_of "${ID_OF[$role]}" 2>/dev/null)
            if [[ $frame == "$1" ]]; then
                FRAME_ROLE[$key]=$role
                break
            fi
        done
    fi
    LANDED=${FRAME_ROLE[$key]:-none}
}

click() {
    local role=$1 x y under buttons=(click 1)
    ((RANDOM % 8)) || buttons=(click --repeat 2 --delay 90 1)
    read -r x y <<<"$POINT"
    under=$(xdotool mousemove "$x" "$y" getmouselocation --shell "${buttons[@]}" | sed -n 's/^WINDOW=//p')
    landed_on "$under"
    COUNT[click]=$((COUNT[click] + 1))
    [[ $LANDED == none ]] || COUNT[on_pet]=$((COUNT[on_pet] + 1))
    [[ $LANDED != "$role" ]] || COUNT[on_aim]=$((COUNT[on_aim] + 1))
    log_input "${buttons[*]} $role $x,$y landed on $LANDED"
}

# move_to ROLE KIND: the pointer to a random point of ROLE's client, counted and logged as KIND.
move_to() {
    local x y
    pick_point "$1" || return 1
    read -r x y <<<"$POINT"
    xdotool mousemove "$x" "$y"
    COUNT[$2]=$((COUNT[$2] + 1))
    log_input "$2 $1 $x,$y"
}

# A glide of one to four moves over the window.
glide() {
    local steps=$((1 + RANDOM % 4)) i
    for ((i = 0; i < steps; i++)); do
        move_to "$1" move || return 0
        rest 20 120
    done
}

hover() {
    move_to "$1" hover && rest 400 1500
    return 0
}

# "_" takes every window off the screen; a user brings them back from the task bar.
restore_if_minimised() {
    [[ -z ${PLACE[panel]:-} && -z ${PLACE[character]:-} ]] || return 1
    sleep 0.3
    look_at_windows
    [[ -z ${PLACE[panel]:-} && -z ${PLACE[character]:-} ]] || return 1
    xdotool windowactivate "${ID_OF[taskbar]}" || true
    COUNT[restore]=$((COUNT[restore] + 1))
    log_input "restore from the task bar"
    sleep 0.3
}

random_input() {
    local role kind=$((RANDOM % 100))
    look_at_windows
    restore_if_minimised && return
    ((${#PLACE[@]} > 0)) || return 0
    role=$(pick_role)
    if ((kind < 45)); then
        pick_point "$role" click && click "$role"
    elif ((kind < 75)); then
        glide "$role"
    elif ((kind < 88)); then
        hover "$role"
    else
        COUNT[pause]=$((COUNT[pause] + 1))
        log_input pause
        rest 200 2000
    fi
    rest 50 300
}

input_line() {
    echo "inputs: $((COUNT[click] + COUNT[move] + COUNT[hover])) (${COUNT[click]} clicks," \
        "${COUNT[move]} moves, ${COUNT[hover]} hovers), ${COUNT[pause]} pauses," \
        "${COUNT[restore]} restores from minimised"
    echo "clicks that landed on a pet window: ${COUNT[on_pet]} of ${COUNT[click]}," \
        "on the one aimed at: ${COUNT[on_aim]}"
}
