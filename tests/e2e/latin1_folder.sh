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
wait_until -t 3 opaque "$panel"
eval "$(window_geometry "$panel")"
click_at $((CLIENT_X + 92)) $((CLIENT_Y + 112))  # "Опции"
wait_until -t 3 pet_window_mapped options
options=$(pet_window options)
eval "$(window_geometry "$options")"
OPT_X=$CLIENT_X OPT_Y=$CLIENT_Y

# A box of the pet's beside its panel and its options: the error report, under the pet's title.
error_box() {
    local id
    for id in $(pet_window_ids); do
        [[ $id == "$panel" || $id == "$options" ]] && continue
        window_is panel "$id" && is_mapped "$id" && echo "$id" && return 0
    done
    echo "no box with the pet's title"
    return 1
}
not_mapped() {
    ! is_mapped "$1"
}

for button in "112 on Загружать" "316 off Не загружать"; do
    read -r x shot name <<<"$button"
    click_at $((OPT_X + x)) $((OPT_Y + 84))
    wait_until -t 3 error_box
    box=$(cat "$E2E_TMP/poll.out")
    screenshot "latin1-folder-$shot"
    cmp -s "$E2E_TMP/entry-before" "$ENTRY" ||
        fail "\"$name при старте Системы\" changed the entry: $(tr '\n' ' ' <"$ENTRY")"
    xdotool windowactivate --sync "$box" key Return
    wait_until -t 3 not_mapped "$box"
done
expect_pet_running_for 1
