#!/usr/bin/env bash
# Run from a folder whose name is no valid UTF-8 (Latin-1 "café"), the pet cannot name its own program in an
# autostart entry: both autostart buttons bring up the error box, and the working entry already there stays
# byte for byte as it was.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

FOLDER=$E2E_TMP/caf$'\xe9'
mkdir -p "$FOLDER"
cp "$FRUND" "$(dirname "$FRUND")"/{1,2}.wav "$FOLDER/"
FRUND=$FOLDER/frund
ENTRY=$XDG_CONFIG_HOME/autostart/frund.desktop
mkdir -p "$(dirname "$ENTRY")"
printf '[Desktop Entry]\nType=Application\nName=Фрундик\nExec="/usr/games/frund"\n' >"$ENTRY"
cp "$ENTRY" "$E2E_TMP/entry-before"

start_desktop
start_pet
panel=$(pet_window panel)
open_options

for button in "112 on Загружать" "316 off Не загружать"; do
    read -r x shot name <<<"$button"
    click_at $((OPT_X + x)) $((OPT_Y + 84))
    wait_until -t 3 pet_box "$panel"
    box=$(cat "$E2E_TMP/poll.out")
    screenshot "latin1-folder-$shot"
    cmp -s "$E2E_TMP/entry-before" "$ENTRY" ||
        fail "\"$name при старте Системы\" changed the entry: $(tr '\n' ' ' <"$ENTRY")"
    xdotool windowactivate --sync "$box" key Return
    wait_until -t 3 eval "! is_mapped $box"
done
expect_pet_running_for 1
