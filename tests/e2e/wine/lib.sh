# shellcheck shell=bash
# Sourced by lib.sh for a Windows build under Wine (E2E_LIB_EXTRA): Wine draws Windows' own frame inside
# each framed window's X window, so the window manager reports no frame and the X window is the outer
# rectangle. The client lies inside it by Wine's default metrics for the pet's tool windows, the 3 px border
# of a fixed frame and a 16 px caption at 96 dpi (the tips window, 217 x 118 inside, is 223 x 140), which
# grows with the desktop's dpi (E2E_WINE_DPI, as the display settings give it: 96 for 100 %, 144 for 150 %).
E2E_WINE_DPI=${E2E_WINE_DPI:-96}
WINE_BORDER=3
WINE_CAPTION=$((16 * E2E_WINE_DPI / 96))

# The shaped windows, the character and the bubble, have no frame, nor has the panel shrunk to its stealth
# button; nor has the task bar's 1 px high stand-in, which Windows makes wider than its 1 px.
wine_framed() {
    local size
    size=$(xwininfo -id "$1" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }')
    [[ $size != 72x72 && $size != 193x177 && $size != 41x25 && ${size#*x} -gt $((2 * WINE_BORDER + WINE_CAPTION)) ]]
}

window_geometry() {
    local info x y w h b=0 c=0
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/^ *Width: *//p' <<<"$info")
    h=$(sed -n 's/^ *Height: *//p' <<<"$info")
    if wine_framed "$1"; then
        b=$WINE_BORDER c=$WINE_CAPTION
    elif ((h == 1)); then
        w=1  # the task bar's stand-in
    fi
    echo "CLIENT_X=$((x + b)) CLIENT_Y=$((y + b + c)) CLIENT_W=$((w - 2 * b)) CLIENT_H=$((h - 2 * b - c))"
    echo "FRAME_LEFT=$b FRAME_RIGHT=$b FRAME_TOP=$((b + c)) FRAME_BOTTOM=$b"
    echo "OUTER_X=$x OUTER_Y=$y OUTER_W=$w OUTER_H=$h"
}

client_size() {
    eval "$(window_geometry "$1")"
    echo "${CLIENT_W}x$CLIENT_H"
}

frame_extents() {
    eval "$(window_geometry "$1")"
    echo "$FRAME_LEFT $FRAME_RIGHT $FRAME_TOP $FRAME_BOTTOM"
}

# Each test runs in a Wine prefix of its own, as it has a home of its own, so that what one leaves behind
# (a registry value, a killed pet's files) cannot reach another: a copy of the build's prefix.
export WINE_TEMPLATE=$WINEPREFIX WINEPREFIX=$E2E_TMP/wine
"${PET_RUNNER[@]}" --made

# set_wine_dpi DPI: the desktop's dpi from the next start of a program on, as the display settings set it.
set_wine_dpi() {
    "${PET_RUNNER[@]}" --end
    "${PET_RUNNER[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}
((E2E_WINE_DPI == 96)) || set_wine_dpi "$E2E_WINE_DPI"
