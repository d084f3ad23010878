#!/usr/bin/env bash
# Left alone, the creature takes care of itself: thirst drains 5 every 5 s, and some 45 s after start, with
# thirst below 60, it stops walking to drink, and the thirst meter fills again. Slow by nature.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

start_desktop
start_pet
started_ms=$(now_ms)
character=$(pet_window character)
eval "$(window_geometry "$(pet_window panel)")"

character_frame() {
    import -window "$character" -depth 8 rgb:- | md5sum | cut -c1-32
}

declare -A walk_frames
for ((i = 0; i < 8; i++)); do
    walk_frames[$(character_frame)]=1
    sleep 0.1
done

# The thirst meter's bar is red where thirst has drained.
thirst_drained_px() {
    import -window root -crop "110x1+$((CLIENT_X + 150))+$((CLIENT_Y + 72))" -depth 8 txt:- | grep -c '#FF0000' || true
}

stands_still() {
    track_window "$character" 2000 >"$E2E_TMP/still.txt"
    echo "the character's places: $(cut -d ' ' -f 2- "$E2E_TMP/still.txt" | paste -sd ' ')"
    (($(wc -l <"$E2E_TMP/still.txt") == 1))
}
wait_until -t 70 stands_still
stood_ms=$(($(now_ms) - 2000))
expect_between "s from start to standing still" 40 70 $(((stood_ms - started_ms) / 1000))
note "the creature stood still $((stood_ms - started_ms)) ms after its windows showed"
screenshot selfcare-drinking

declare -A care_frames
for ((i = 0; i < 8; i++)); do
    frame=$(character_frame)
    [[ -z ${walk_frames[$frame]:-} ]] || fail "the creature shows a walking picture while it stands"
    care_frames[$frame]=1
    sleep 0.1
done
((${#care_frames[@]} >= 2)) || fail "the creature's picture stood still while it stands"

drained=$(thirst_drained_px)
((drained > 0)) || fail "the thirst meter showed no drain when the creature stopped"
thirst_filling() {
    local now
    now=$(thirst_drained_px)
    echo "thirst drained by $drained px when the creature stopped, now $now px"
    ((now < drained))
}
wait_until -t 8 thirst_filling
screenshot selfcare-drunk
expect_pet_running
