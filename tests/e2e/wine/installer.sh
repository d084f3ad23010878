#!/usr/bin/env bash
# The installer as an administrator runs it silently (/S): frund.exe, its DLLs and plugins and its sounds
# under Program Files, a Start-menu folder with the program and its uninstaller under Russian names, and an
# uninstall entry that names the publisher and the size; the installed pet starts and shows its windows.
# Run again by hand, the installer asks in Russian to take the old version away first, and its finish page
# starts the pet. The uninstaller takes away every file the installer put there, the Start-menu folder, the
# uninstall entry and the autostart values that name the installed program, and leaves no other key.
# shellcheck source=SCRIPTDIR/../lib.sh
source "$(dirname "$0")/../lib.sh"

: "${INSTALLER:?INSTALLER names the installer (CTest sets it)}"
: "${FRUND_AUTHOR:?FRUND_AUTHOR names the publisher (CTest sets it)}"
[[ -f $INSTALLER ]] || fail "no installer at $INSTALLER: scripts/windows/build.sh makes it"
DRIVE_C=$WINEPREFIX/drive_c
APP_DIR="$DRIVE_C/Program Files/Frund"
MENU_DIR="$DRIVE_C/ProgramData/Microsoft/Windows/Start Menu/Programs/Фрундик"
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Frund'
RUN_KEY='Software\Microsoft\Windows\CurrentVersion\Run'
INSTALLED_EXE='C:\Program Files\Frund\frund.exe'

# The data of value NAME under KEY, or "none": from the key exported by Wine's `reg` (in UTF-16, where its
# console output would lose the Cyrillic), a number as 0x....
reg_value() {
    local file=$E2E_TMP/export.reg
    rm -f "$file"
    "${PET_RUNNER[@]}" reg export "$1" "Z:${file//\//\\}" /y >/dev/null 2>&1 || true
    [[ -f $file ]] || {
        echo none
        return
    }
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | sed -n "s/^\"$2\"=//p" | head -n1 |
        sed -e 's/^dword:/0x/' -e 's/^"\(.*\)"$/\1/' -e 's/\\\(.\)/\1/g' | grep . || echo none
}

key_exists() {
    "${PET_RUNNER[@]}" reg query "$1" >/dev/null 2>&1
}

installed_files() {
    (cd "$APP_DIR" && find . -type f ! -name Uninstall.exe | sort)
}

# Wine's desktop takes the display its first program finds: the installer's.
start_desktop
"${PET_RUNNER[@]}" "$INSTALLER" /S
[[ -f $APP_DIR/frund.exe ]] || fail "no frund.exe in $APP_DIR after the install"
expect_eq "the Start-menu folder" $'Удалить Фрундик.lnk\nФрундик.lnk' \
    "$(find "$MENU_DIR" -mindepth 1 -printf '%f\n' 2>&1 | LC_ALL=C sort)"
# Every file of the zip, and the uninstaller.
(cd "$(dirname "$FRUND")" && find . -type f | sort) >"$E2E_TMP/zip.txt"
installed_files >"$E2E_TMP/installed.txt"
diff "$E2E_TMP/zip.txt" "$E2E_TMP/installed.txt" >&3 || fail "the installed files are not those of the zip"

expect_eq "the uninstall entry's name" "Фрундик" "$(reg_value "$UNINSTALL_KEY" DisplayName)"
expect_eq "the publisher" "$FRUND_AUTHOR" "$(reg_value "$UNINSTALL_KEY" Publisher)"
# The size in KiB, as "Programs and Features" shows it: that of the installed files, give or take the
# rounding of each file.
size=$(($(reg_value "$UNINSTALL_KEY" EstimatedSize)))
files_kib=$((($(find "$APP_DIR" -type f -printf '%s + ' && echo 0)) / 1024))
expect_between "the uninstall entry's size in KiB" $((files_kib - 20)) $((files_kib + 20)) "$size"

FRUND="$APP_DIR/frund.exe"
start_pet
screenshot wine-installed
stop_process "$PET_PID"

# By hand, over the install: the question, traced as Wine shows it, is Russian; its default button, "Yes",
# takes the old version away, then Return goes through the pages to the finish, whose ticked box starts the
# pet.
installer_window() {
    search_windows --onlyvisible --name "Установка Фрундик" | head -n1 | grep .
}
# Wine's trace writes a character beyond ASCII as \NNNN, in hex.
question() {
    perl -CS -Mutf8 -ne 's/\\([0-9a-f]{4})/chr(hex($1))/ge; print $1 if /(Фрундик уже установлен[^"]*)/' \
        "$E2E_TMP/installer.log"
}
question_asked() {
    question | grep .
}
start_client env WINEDEBUG=trace+msgbox "${PET_RUNNER[@]}" "$INSTALLER" >"$E2E_TMP/installer.log" 2>&1
wait_until question_asked
note "asked: $(question)"
screen_sum() {
    import -window root png:- 2>/dev/null | md5sum
}
# press_return PAGE: Return on the installer's page PAGE, once it is drawn; the next page is drawn when
# the screen changes.
press_return() {
    local before
    wait_until installer_window
    screenshot "wine-installer-$1"
    before=$(screen_sum)
    xdotool windowactivate --sync "$(installer_window)" key Return 2>/dev/null || true
    wait_until screen_differs "$before"
}
screen_differs() {
    [[ $(screen_sum) != "$1" ]]
}
# The welcome and finish pages have the wizard's picture down their left side, blue; the others are grey.
wizard_picture_shown() {
    local x y colour
    eval "$(xwininfo -id "$(installer_window)" |
        awk '/Absolute upper-left X/ { print "x=" $4 } /Absolute upper-left Y/ { print "y=" $4 }')"
    colour=$(import -window root -crop "1x1+$((x + 20))+$((y + 150))" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}')
    echo "at the installer's left side: $colour"
    ((16#${colour:5:2} > 16#${colour:1:2} + 32))
}
press_return question
for page in welcome licence folder start-menu; do
    press_return "$page"
done
wait_until -t 60 wizard_picture_shown
press_return finish
# The pet the finish page started is Wine's child, not the test's: its panel is found by Wine's class.
started_pet_panel() {
    local id
    for id in $(search_windows --classname '^frund\.exe$'); do
        window_is panel "$id" && is_mapped "$id" && return 0
    done
    echo "no panel of a started pet"
    return 1
}
wait_until started_pet_panel
screenshot wine-installer-started
installed_files >"$E2E_TMP/reinstalled.txt"
diff "$E2E_TMP/zip.txt" "$E2E_TMP/reinstalled.txt" >&3 ||
    fail "the files after the second install are not those of the zip"
"${PET_RUNNER[@]}" --end

# The pet's autostart values, as it writes them: on under the machine's key, off under the user's.
"${PET_RUNNER[@]}" reg add "HKLM\\$RUN_KEY" /v frund.exe /d "\"$INSTALLED_EXE\"" /f >/dev/null
"${PET_RUNNER[@]}" reg add "HKCU\\$RUN_KEY" /v frund.exe /d unactive /f >/dev/null
"${PET_RUNNER[@]}" "$APP_DIR/Uninstall.exe" /S
# The uninstaller copies itself away and runs from there: its end is the folder's going.
installed_gone() {
    [[ ! -e $APP_DIR && ! -e $MENU_DIR ]] || {
        find "$APP_DIR" "$MENU_DIR" 2>/dev/null | head
        return 1
    }
}
wait_until -t 20 installed_gone
"${PET_RUNNER[@]}" --end
expect_eq "the machine's autostart value" none "$(reg_value "HKLM\\$RUN_KEY" frund.exe)"
expect_eq "the user's autostart value" none "$(reg_value "HKCU\\$RUN_KEY" frund.exe)"
! key_exists "$UNINSTALL_KEY" || fail "the uninstall entry is left"
! key_exists 'HKLM\Software\Humanity' || fail "a key of CPack's default publisher, Humanity, is left"
