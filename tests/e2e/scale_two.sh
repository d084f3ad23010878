#!/usr/bin/env bash
# At a scale factor of 2 every window is twice its size and the creature is its frame pixel for pixel:
# each pixel of the frame a sharp 2 x 2 square, nothing blended, no magenta, and the desktop showing
# exactly where the frame has its key colour.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"
export QT_SCALE_FACTOR=2
FRAMES=$E2E_DIR/../../assets/frames
DESKTOP='#204060'

start_desktop
xsetroot -solid "$DESKTOP"
start_pet
character=$(pet_window character)
eval "$(window_geometry "$character")"
expect_eq "character's size on the screen" 144x144 "${CLIENT_W}x$CLIENT_H"

# The frames as the desktop would show them at scale 1: magenta replaced by the desktop's colour.
mkdir "$E2E_TMP/frames"
mogrify -path "$E2E_TMP/frames" -fill "$DESKTOP" -opaque '#FF00FF' "$FRAMES"/*.png

differing_pixels() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

# The creature on the screen, taken while it stood still and clear of the pet's other windows.
shot_of_character() {
    local before
    eval "$(window_geometry "$character")"
    before="$CLIENT_X,$CLIENT_Y"
    import -window root -crop "${CLIENT_W}x$CLIENT_H+$CLIENT_X+$CLIENT_Y" +repage "$E2E_TMP/character.png"
    eval "$(window_geometry "$character")"
    [[ $before == "$CLIENT_X,$CLIENT_Y" ]] || {
        echo "the creature moved while looked at"
        return 1
    }
    convert "$E2E_TMP/character.png" -sample 50% "$E2E_TMP/half.png"
    convert "$E2E_TMP/half.png" -sample 200% "$E2E_TMP/blocks.png"
    BLOCKY=$(differing_pixels "$E2E_TMP/character.png" "$E2E_TMP/blocks.png")
    MATCH=
    for frame in "$E2E_TMP"/frames/*.png; do
        if [[ $(differing_pixels "$E2E_TMP/half.png" "$frame") == 0 ]]; then
            MATCH=$(basename "$frame" .png)
            return 0
        fi
    done
    echo "no frame matches the creature on the screen"
    return 1
}

wait_until shot_of_character
expect_eq "pixels of the creature that are not part of a sharp 2 x 2 square" 0 "$BLOCKY"
note "the creature shows $MATCH"
screenshot scale-two
magenta=$(import -window root -depth 8 -format %c histogram:info:- | grep -ci '#FF00FF' || true)
expect_eq "magenta among the screen's colours" 0 "$magenta"
expect_pet_running
