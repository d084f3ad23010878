#!/usr/bin/env bash
# The options window as a user meets it: "Опции" shows it at 333, 271, on top, with its four groups of
# buttons; "ГИПЕР" makes the creature step many times more often and "Улитка" less often; the autostart
# buttons write the session's autostart entry, switch it off, and report a failure in a box while the pet
# runs on; "Полная прозрачность" lets the desktop through the cream of the panel, the options and the tips,
# and after "Нету" the tips window shows its last tip alone, not the ones that came and went meanwhile.
# The pet runs from a folder whose name has a space, which its autostart entry must keep.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry and window_state assign the capitals
source "$(dirname "$0")/lib.sh"

ROOT_COLOUR='#3366CC'
CREAM='#FFFBF0'
PETS="$E2E_TMP/Мои питомцы"
mkdir -p "$PETS"
cp "$FRUND" "$(dirname "$FRUND")"/{1,2}.wav "$PETS/"
FRUND="$PETS/frund"
ENTRY="$XDG_CONFIG_HOME/autostart/frund.desktop"

start_desktop
xsetroot -solid "$ROOT_COLOUR"
start_pet
panel=$(pet_window panel)
character=$(pet_window character)

wait_until -t 3 opaque "$panel"
eval "$(window_geometry "$panel")"
PANEL_X=$CLIENT_X PANEL_Y=$CLIENT_Y

# "Опции", at 64, 104 on the panel, 57 x 17.
click_at $((PANEL_X + 92)) $((PANEL_Y + 112))
wait_until -t 3 pet_window_mapped options
options=$(pet_window options)
options_placed() {
    eval "$(window_geometry "$options")"
    echo "the options window's outer corner at $OUTER_X,$OUTER_Y"
    ((OUTER_X == 333 && OUTER_Y == 271))
}
wait_until -t 3 options_placed
eval "$(window_state "$options")"
expect_eq "options window on top" 1 "$ABOVE"
expect_eq "options window's opacity" 225 "$OPACITY"
buttons=$(tr ' ' '\n' <<<"$FUNCTIONS" | grep -xE 'minimize|maximize|close|all' | paste -sd ' ' || true)
expect_eq "options window's title-bar buttons" - "${buttons:--}"
OPT_X=$CLIENT_X OPT_Y=$CLIENT_Y
screenshot options-shown

options_shot() {
    import -window root -crop "461x180+$OPT_X+$OPT_Y" +repage "$E2E_TMP/$1.png"
}

# ink SHOT X Y W H: how many pixels of the rectangle are dark, as written text is.
ink() {
    convert "$E2E_TMP/$1.png" -crop "$4x$5+$2+$3" +repage -colorspace gray -threshold 45% -negate \
        -format '%[fx:round(mean * w * h)]' info:
}

# Every button of the window, left, top, width, height in its client area, bears a caption.
options_shot controls
for button in "376 16 73 25" "296 16 73 25" "240 16 57 25" "176 16 65 25" "88 16 89 25" "16 16 73 25" \
    "208 72 217 25" "16 72 193 25" "16 152 105 17" "16 128 105 17" \
    "144 128 73 25" "216 128 129 25" "144 152 201 17" "408 152 49 25"; do
    read -r x y w h <<<"$button"
    expect_between "ink on the button at $x,$y" 30 2000 "$(ink controls $((x + 2)) $((y + 2)) $((w - 4)) $((h - 4)))"
done

# The ms between the creature's steps, the median over SECONDS. A look that comes late, on a loaded machine
# or at a quick rhythm, may find several 12 px steps taken since the last one.
median_step_ms() {
    track_window "$character" $(($1 * 1000)) |
        awk 'function abs(v) { return v < 0 ? -v : v }
            NR > 1 { steps = int((abs($2 - x) + 6) / 12); print ($1 - ms) / (steps > 1 ? steps : 1) }
            { ms = $1; x = $2 }' | sort -n |
        awk '{ d[NR] = int($1) } END { print (NR ? d[int((NR + 1) / 2)] : 99999) }'
}
normal=$(median_step_ms 2)
expect_between "median ms between steps at the normal rhythm" 100 220 "$normal"

# rhythm_within SECONDS MIN MAX: the median ms between steps over SECONDS, kept in RHYTHM_MS, is within
# MIN..MAX. A new rhythm holds once the pet has taken the click, which only the steps show.
rhythm_within() {
    RHYTHM_MS=$(median_step_ms "$1")
    echo "a step every $RHYTHM_MS ms, before every $normal ms"
    ((RHYTHM_MS >= $2 && RHYTHM_MS <= $3))
}
click_at $((OPT_X + 404)) $((OPT_Y + 28))  # "ГИПЕР"
wait_until -t 3 rhythm_within 1 0 $((normal / 4))
hyper=$RHYTHM_MS

click_at $((OPT_X + 52)) $((OPT_Y + 28))  # "Улитка"
wait_until -t 6 rhythm_within 3 $((normal >= 200 ? normal + 1 : 200)) 99998
snail=$RHYTHM_MS
note "a step every $normal ms, $hyper ms after ГИПЕР, $snail ms after Улитка"

not_mapped() {
    ! is_mapped "$1"
}

entry_says() {
    echo "the entry: $(tr '\n' ' ' <"$ENTRY" 2>/dev/null)"
    grep -qxF "Exec=\"$FRUND\"" "$ENTRY" && grep -qxF 'Type=Application' "$ENTRY" &&
        if [[ $1 == on ]]; then ! grep -q '^Hidden=' "$ENTRY"; else grep -qxF 'Hidden=true' "$ENTRY"; fi
}
click_at $((OPT_X + 112)) $((OPT_Y + 84))  # "Загружать при старте Системы"
wait_until -t 3 entry_says on
click_at $((OPT_X + 316)) $((OPT_Y + 84))  # "Не загружать при старте Системы"
wait_until -t 3 entry_says off

# The autostart folder made impossible: the box comes, the titles and the creature go on beneath it.
rm -r "$XDG_CONFIG_HOME/autostart"
touch "$XDG_CONFIG_HOME/autostart"
click_at $((OPT_X + 112)) $((OPT_Y + 84))
wait_until -t 3 pet_box "$panel"
box=$(cat "$E2E_TMP/poll.out")
screenshot options-autostart-failure
titles_for_800_ms() {
    local deadline=$(($(now_ms) + 800))
    while (($(now_ms) < deadline)); do
        window_name "$panel"
    done
}
titles=$(titles_for_800_ms | sort -u | wc -l)
expect_between "titles of the panel seen in 0.8 s under the box" 3 7 "$titles"
places=$(track_window "$character" 1000 | wc -l)
expect_between "places of the creature in 1 s under the box" 2 10 "$places"
xdotool windowactivate --sync "$box" key Return
wait_until -t 3 not_mapped "$box"
expect_pet_running_for 1
options_placed >/dev/null || fail "the options window moved after the box"

# Full transparency: the desktop's own colour where the three windows were cream; "Нету" brings it back.
pixels() {
    echo "$(pixel_at $((PANEL_X + 125)) $((PANEL_Y + 135))) $(pixel_at $((OPT_X + 2)) $((OPT_Y + 170)))"
}
panel_and_options_show() {
    echo "panel and options: $(pixels)"
    [[ $(pixels) == "$1 $1" ]]
}
panel_and_options_show "$CREAM" >/dev/null || fail "the panel and the options window are not cream: $(pixels)"
click_at $((OPT_X + 244)) $((OPT_Y + 160))  # "Полная прозрачность"
wait_until -t 3 panel_and_options_show "$ROOT_COLOUR"
screenshot options-full-transparency
tips=$(pet_window tips)
eval "$(window_geometry "$tips")"
expect_eq "the tips window's cream" "$ROOT_COLOUR" "$(pixel_at $((CLIENT_X + 200)) $((CLIENT_Y + 4)))"
# The tip's box as the screen shows it. A tip that comes under full transparency is drawn within its own
# letters' shape; after "Нету" it must stand alone, as it does when the window is shown afresh.
TIP_BOX="145x89+$((CLIENT_X + 8))+$((CLIENT_Y + 24))"
tip_picture() {
    import -window root -crop "$TIP_BOX" +repage "$E2E_TMP/$1.png"
    md5sum <"$E2E_TMP/$1.png" | cut -c1-32
}
tip_changed() {
    local now
    old_seen_ms=$(now_ms)
    now=$(tip_picture full-after)
    echo "tip picture $now, before $before"
    [[ $now != "$before" ]]
}
book_x=$((PANEL_X + 148)) book_y=$((PANEL_Y + 116))
# The tips window painted in its cream, and with a tip's black letters on it.
tips_cream() {
    local seen
    seen=$(pixel_at $((CLIENT_X + 200)) $((CLIENT_Y + 4)))
    echo "the tips window's cream: $seen"
    [[ $seen == "$CREAM" ]]
}
tip_written() {
    local px
    px=$(import -window root -crop "$TIP_BOX" -depth 8 txt:- | grep -c '#000000' || true)
    echo "$px black pixels on the tip"
    ((px > 20))
}
# False when the next tip may have come before the tip shown afresh was seen: the two pictures then tell
# nothing.
new_tip_stands_alone() {
    before=$(tip_picture full)
    # A new tip every 10 s, one in ten the tip already shown.
    wait_until -t 31 tip_changed
    click_at $((OPT_X + 180)) $((OPT_Y + 140))  # "Нету"
    wait_until -t 3 panel_and_options_show "$CREAM"
    wait_until -t 3 tips_cream
    local after_none
    after_none=$(tip_picture after-none)
    click_at "$book_x" "$book_y"
    wait_until -t 3 not_mapped "$tips"
    click_at "$book_x" "$book_y"
    wait_until -t 3 is_mapped "$tips"
    wait_until -t 3 tips_cream
    wait_until -t 3 tip_written
    local afresh
    afresh=$(tip_picture afresh)
    (($(now_ms) < old_seen_ms + 10000)) || return 1
    if [[ $afresh != "$after_none" ]]; then
        mkdir -p "$E2E_SHOTS"
        convert "$E2E_TMP/after-none.png" "$E2E_TMP/afresh.png" -scale 300% +append \
            "$E2E_SHOTS/options-tips-compared.png"
        fail "after Нету the tip (left) is not the tip shown afresh (right): $E2E_SHOTS/options-tips-compared.png"
    fi
}
for ((try = 1; ; try++)); do
    new_tip_stands_alone && break
    ((try < 3)) || fail "each of $try tries took so long that a new tip may have come meanwhile"
    note "a new tip may have come meanwhile: once more"
    click_at $((OPT_X + 244)) $((OPT_Y + 160))  # "Полная прозрачность"
    wait_until -t 3 panel_and_options_show "$ROOT_COLOUR"
done

# OK hides the window; "Опции" brings it back where it was.
click_at $((OPT_X + 432)) $((OPT_Y + 164))
wait_until -t 3 not_mapped "$options"
click_at $((PANEL_X + 92)) $((PANEL_Y + 112))
wait_until -t 3 options_placed
expect_pet_running
