#!/usr/bin/env bash
# The installer as an administrator runs it silently (/S): frund.exe, its DLLs and plugin and its sounds
# under Program Files, a Start-menu entry; the installed pet starts and shows its windows; the uninstaller
# takes away every file the installer put there, and the entry.
# shellcheck source=SCRIPTDIR/../lib.sh
source "$(dirname "$0")/../lib.sh"

: "${INSTALLER:?INSTALLER names the installer (CTest sets it)}"
[[ -f $INSTALLER ]] || fail "no installer at $INSTALLER: scripts/windows/build.sh makes it"
DRIVE_C=$WINEPREFIX/drive_c
APP_DIR="$DRIVE_C/Program Files/Frund"
MENU_DIR="$DRIVE_C/ProgramData/Microsoft/Windows/Start Menu/Programs/Фрундик"

# Wine's desktop takes the display its first program finds: the installer's.
start_desktop
"${PET_RUNNER[@]}" "$INSTALLER" /S
[[ -f $APP_DIR/frund.exe ]] || fail "no frund.exe in $APP_DIR after the install"
[[ -f $MENU_DIR/Фрундик.lnk ]] || fail "no Start-menu entry Фрундик.lnk in $MENU_DIR: $(ls "$MENU_DIR" 2>&1)"
# Every file of the zip, and the uninstaller.
(cd "$(dirname "$FRUND")" && find . -type f | sort) >"$E2E_TMP/zip.txt"
(cd "$APP_DIR" && find . -type f ! -name Uninstall.exe | sort) >"$E2E_TMP/installed.txt"
diff "$E2E_TMP/zip.txt" "$E2E_TMP/installed.txt" >&3 || fail "the installed files are not those of the zip"

FRUND="$APP_DIR/frund.exe"
start_pet
screenshot wine-installed
stop_process "$PET_PID"

"${PET_RUNNER[@]}" "$APP_DIR/Uninstall.exe" /S
# The uninstaller copies itself away and runs from there: its end is the folder's going.
installed_gone() {
    [[ ! -e $APP_DIR && ! -e $MENU_DIR ]] || {
        find "$APP_DIR" "$MENU_DIR" 2>/dev/null | head
        return 1
    }
}
wait_until -t 20 installed_gone
