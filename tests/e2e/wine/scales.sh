#!/usr/bin/env bash
# At every scale the display settings offer, 100 % to 200 % (96 to 192 dpi), on the screen of E2E_SCREEN:
# the pet is drawn at the whole factor nearest the asked one, a half down (1, 1, 1, 2, 2), so each pixel of
# its pictures is a whole square of the screen's; the panel, the tips and the options window lie wholly on
# the screen, and the options window's OK button hides it.
# shellcheck source=SCRIPTDIR/../lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/../lib.sh"

read -r SCREEN_W SCREEN_H <<<"${E2E_SCREEN/x/ }"

# The pet's windows on the screen, one "ID X Y W H" line each, their outer rectangles as Wine draws them.
shown_windows() {
    local id
    for id in $(pet_window_ids); do
        is_mapped "$id" || continue
        xwininfo -id "$id" | awk -v id="$id" '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
            /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print id, x, y, w, h }'
    done
}

# The pet's windows, larger than start_pet knows them at a factor of 2.
start_pet_at_any_size() {
    "${PET_RUNNER[@]}" "$FRUND" >"$PET_LOG" 2>&1 3>&- &
    PET_PID=$!
}

# The panel, the creature and the tips window are up, and the panel has come to rest where the dock put it.
pet_up() {
    local shown panel
    expect_pet_running
    shown=$(shown_windows)
    echo "shown: $(tr '\n' ';' <<<"$shown")"
    panel=$(pet_window panel) || return 1
    (($(wc -l <<<"$shown") == 3)) && stays_put "$panel" 300
}

# on_screen IDS...: each of the windows lies wholly on the screen.
on_screen() {
    local id x y w h
    while read -r id x y w h; do
        [[ " $* " == *" $id "* ]] || continue
        ((x >= 0 && y >= 0 && x + w <= SCREEN_W && y + h <= SCREEN_H)) ||
            fail "at $DPI dpi window $id, ${w}x$h at $x,$y, is not wholly on the ${E2E_SCREEN} screen"
    done < <(shown_windows)
}

# click_in WINDOW X Y: a click at X, Y of its client area, counted from the client's bottom-left corner,
# which lies the fixed border inside the window's whatever height the caption has at this dpi.
click_in() {
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print "WX=" $4 } /Absolute upper-left Y/ { print "WY=" $4 }
        /^ *Height:/ { print "WH=" $2 }')"
    click_at $((WX + WINE_BORDER + $2)) $((WY + WH - WINE_BORDER - $3))
}

options_shown() {
    OPTIONS=$(comm -13 <(sort <<<"$BEFORE") <(shown_windows | cut -d' ' -f1 | sort))
    echo "new windows: ${OPTIONS:-none}"
    [[ -n $OPTIONS ]]
}

start_desktop
for case in 96:1 120:1 144:1 168:2 192:2; do
    DPI=${case%:*} factor=${case#*:}
    set_wine_dpi "$DPI"
    start_pet_at_any_size
    wait_until pet_up
    panel=$(pet_window panel)
    # The creature walks a step past a side of the screen before it turns; the others are square to none.
    character=$(shown_windows | awk '$4 == $5 { print $1 }')
    tips=$(shown_windows | awk -v panel="$panel" -v character="$character" '$1 != panel && $1 != character { print $1 }')
    expect_eq "the creature's size at $DPI dpi" "$((72 * factor))x$((72 * factor))" \
        "$(xwininfo -id "$character" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { print w "x" $2 }')"
    on_screen "$panel" "$tips"
    # As in the other Wine tests, the click waits for the fade-in to end: one before it was lost now and then.
    wait_until -t 5 opaque "$panel"
    BEFORE=$(shown_windows | cut -d' ' -f1)
    click_in "$panel" $((92 * factor)) $(((142 - 112) * factor)) # "Опции"
    wait_until -t 5 options_shown
    wait_until -t 3 stays_put "$OPTIONS" 300
    on_screen "$panel" "$tips" "$OPTIONS"
    screenshot "wine-scale-$E2E_SCREEN-$DPI"
    click_in "$OPTIONS" $((432 * factor)) $(((180 - 164) * factor)) # "OK"
    wait_until -t 5 eval "! is_mapped $OPTIONS"
    stop_process "$PET_PID"
    note "at $DPI dpi the pet is drawn at $factor and wholly on the screen, the options window too"
done
