#!/usr/bin/env bash
# The creature's walk after the greeting: 12 px a step to the left, turning only at the screen's sides, up and
# down by 12 px and then kept in its band; and the jump a click on its body starts: 30 px sideways and 15 px up
# on the next step, 130 px sideways in five steps and back down to where it was.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

STEP=12
TURN_RIGHT_OF=$((1024 - 200))
BAND_TOP=$((250 - STEP))
BAND_BOTTOM=$((768 - 100 + STEP))

start_desktop
start_pet
character=$(pet_window character)

# A step is a multiple of 12 px, but for edge snap, which puts the window flush with the screen's edge when
# it comes within 10 px of it.
snapped_to_left_or_right() {
    (($1 == 0 || $1 == 1024 - 72))
}

# From when the windows show: the greeting (a sound, or the bell at once), then the walk.
track_window "$character" 4500 >"$E2E_TMP/walk.txt"
mapfile -t walk <"$E2E_TMP/walk.txt"
read -r _ left top <<<"${walk[0]}"
direction=-1 steps=0 in_band=0
for line in "${walk[@]:1}"; do
    read -r ms x y <<<"$line"
    dx=$((x - left)) dy=$((y - top))
    seen="from $left,$top to $x,$y"
    ((dx % STEP == 0)) || snapped_to_left_or_right "$x" || fail "a step sideways not of 12 px: $seen"
    ((dy % STEP == 0 || y == 0 || top < 10)) || fail "a step up or down not of 12 px: $seen"
    # Under load, or under Wine, the walk may have begun before the first look: a first step right a few
    # steps from the left edge follows the turn there.
    if ((steps == 0 && dx > 0)); then
        ((left < 5 * STEP)) || fail "the first step was to the right: $seen"
        direction=1
    fi
    if ((dx * direction < 0)); then
        if ((dx > 0)); then
            # A window manager that keeps windows on the screen holds it at 0 for the step beyond.
            ((left < 0)) || { ((left == 0)) && wm_keeps_windows_on_screen; } ||
                fail "turned right away from the left edge: $seen"
        else
            ((left > TURN_RIGHT_OF)) || fail "turned left before passing $TURN_RIGHT_OF: $seen"
        fi
        direction=$((-direction))
    fi
    ((top >= BAND_TOP && top <= BAND_BOTTOM)) && in_band=1
    ((!in_band || (y >= BAND_TOP && y <= BAND_BOTTOM))) || fail "left the band $BAND_TOP..$BAND_BOTTOM: $seen"
    if ((dx != 0)); then
        ((steps > 0)) || first_step_ms=$ms
        last_step_ms=$ms steps=$((steps + 1))
    fi
    left=$x top=$y
done
((steps >= 10)) || fail "the creature took $steps steps in 4.5 s after its windows showed: ${walk[*]}"
# A step every 150 ms, on average, as the timer may slip under load.
expect_between "ms between steps" 120 220 $(((last_step_ms - first_step_ms) / (steps - 1)))
note "$steps steps, the first $((first_step_ms - ${walk[0]%% *})) ms after the windows showed"

# A jump from here stays clear of the sides, where the creature would turn, of edge snap and of the panel.
clear_for_a_jump() {
    eval "$(window_geometry "$character")"
    echo "the character at $OUTER_X,$OUTER_Y"
    ((OUTER_X >= 150 && OUTER_X <= 680 && OUTER_Y >= 40 && OUTER_Y <= BAND_BOTTOM))
}

# The places a jump from LEFT,TOP to the side SIDE (1 right, -1 left) goes through.
jump_places() {
    local left=$1 top=$2 side=$3 dx dy
    for dx_dy in 30,-15 60,-30 85,-30 110,-15; do
        dx=${dx_dy%,*} dy=${dx_dy#*,}
        echo "$((left + side * dx)) $((top + dy))"
    done
}

# Whether the places in the file FILE, after the line START, hold the jump from START to side SIDE in order,
# landing 130 px away at START's height or one drift step from it.
jumped() {
    local start=$1 side=$2 file=$3 left top want places
    read -r _ left top <<<"$start"
    places=$(grep -A 40 -x -F "$start" "$file" | tail -n +2 | cut -d ' ' -f 2-)
    while read -r want; do
        places=$(sed -n "/^$want\$/,\$p" <<<"$places")
        [[ -n $places ]] || return 1
    done < <(jump_places "$left" "$top" "$side")
    grep -q -x -E "$((left + side * 130)) ($top|$((top - STEP))|$((top + STEP)))" <<<"$places"
}

# The click lands on the middle of the body, aimed from a fresh look; the creature steps every 150 ms, so the
# jump may start from that place or from one step further.
jump_once() {
    local aim_line start side
    wait_until -t 15 clear_for_a_jump
    aim_line="$(now_ms) $OUTER_X $OUTER_Y"
    xdotool mousemove "$((OUTER_X + 36))" "$((OUTER_Y + 36))" click 1
    {
        echo "$aim_line"
        track_window "$character" 1500
    } >"$E2E_TMP/jump.txt"
    for start in "$(sed -n 1p "$E2E_TMP/jump.txt")" "$(sed -n 2p "$E2E_TMP/jump.txt")"; do
        for side in 1 -1; do
            if jumped "$start" "$side" "$E2E_TMP/jump.txt"; then
                JUMP_FROM=$start JUMP_SIDE=$side
                return 0
            fi
        done
    done
    return 1
}

# A click that missed the body (its see-through edge) or came just as the creature turned gets one more try.
jump_once || jump_once || fail "no jump after a click on the body; the places seen: $(cut -d ' ' -f 2- "$E2E_TMP/jump.txt" |
    paste -sd ' ')"
note "jumped $JUMP_SIDE from ${JUMP_FROM#* }: $(cut -d ' ' -f 2- "$E2E_TMP/jump.txt" | paste -sd ' ' -)"
screenshot walk-and-jump
expect_pet_running
