#!/usr/bin/env bash
# Under Wine, with Arial's metrics for the interface face, every caption of the panel's push buttons is
# drawn whole: nothing of it lies on the first or last column inside the bevel, where a caption wider than
# its room is cut.
# shellcheck source=SCRIPTDIR/../lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/../lib.sh"

# name left top width height, in the panel's client area
BUTTONS='^ 0 0 17 25
Сон 16 0 25 25
Стелс 40 0 41 25
Есть 80 0 33 25
Пить 112 0 33 25
Игра 144 0 41 25
_ 184 0 17 25
Выход 200 0 49 25
Отдыхай 8 104 49 17
Опции 64 104 57 17
Ко_мне 8 120 49 17
Убегай 64 120 57 17
О_программе 168 104 89 25'

# ink_at_sides FILE: how many dark pixels (text) a button's picture has in its columns 2 and width - 3,
# between its bevel's rows.
ink_at_sides() {
    local w h
    read -r w h <<<"$(identify -format '%w %h' "$1")"
    convert "$1" -crop "1x$((h - 6))+2+3" +repage -colorspace gray -threshold 43% -negate -format '%[fx:mean*h]\n' info:
    convert "$1" -crop "1x$((h - 6))+$((w - 3))+3" +repage -colorspace gray -threshold 43% -negate -format '%[fx:mean*h]\n' info:
}

# captions_whole: every button's caption clear of its sides, or the first that is not.
captions_whole() {
    local name left top width height at_left at_right
    capture_screen "$E2E_TMP/screen.png"
    while read -r name left top width height; do
        convert "$E2E_TMP/screen.png" -crop "${width}x$height+$((CLIENT_X + left))+$((CLIENT_Y + top))" +repage \
            "$E2E_TMP/button.png"
        read -r -d '' at_left at_right < <(ink_at_sides "$E2E_TMP/button.png" && printf '\0') || true
        at_left=${at_left%.*} at_right=${at_right%.*}
        if ((at_left != 0 || at_right != 0)); then
            echo "the caption of \"${name//_/ }\" is cut: ink at its sides, $at_left px on the left, $at_right on the right"
            return 1
        fi
    done <<<"$BUTTONS"
}

start_desktop
start_pet
panel=$(pet_window panel)
wait_until -t 5 opaque "$panel"
pointer_to 10 10
# The system's style draws a focused button's focus frame just inside its bevel, where the check looks: the
# panel is left for another window, which takes the focus frame away.
start_plain_window e2e-other 50x50+0+0
wmctrl -i -a "$PLAIN_WINDOW"
look_at_panel
wait_until captions_whole
screenshot wine-captions
note "every caption of the panel's push buttons is whole"
expect_pet_running
