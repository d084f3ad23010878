#!/usr/bin/env bash
# The Debian package: made by CPack from the build, its dependencies found from the libraries the pet links,
# every file where a desktop looks for it and nothing else, a valid desktop entry and AppStream data, the manual
# page where man finds it, and the pet, unpacked into a scratch root, started by its menu entry's command until
# its windows are up.
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=SCRIPTDIR/package-lib.sh
source "$(dirname "$0")/package-lib.sh"

: "${APP_ID:?CTest sets APP_ID}"
make_package

depends=$(dpkg-deb -f "$deb" Depends)
note "Depends: $depends"
for package in libqt6widgets6 libqt6gui6 libsndfile1 libasound2 qt6-qpa-plugins; do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
        fail "the package does not depend on $package: $depends"
done

expected_files="./usr/games/frund -> ../lib/frund/frund
./usr/lib/frund/1.wav
./usr/lib/frund/2.wav
./usr/lib/frund/frund
./usr/share/applications/$APP_ID.desktop
./usr/share/doc/frund/changelog.gz
./usr/share/doc/frund/copyright
./usr/share/icons/hicolor/128x128/apps/frund.png
./usr/share/icons/hicolor/16x16/apps/frund.png
./usr/share/icons/hicolor/24x24/apps/frund.png
./usr/share/icons/hicolor/256x256/apps/frund.png
./usr/share/icons/hicolor/32x32/apps/frund.png
./usr/share/icons/hicolor/48x48/apps/frund.png
./usr/share/icons/hicolor/64x64/apps/frund.png
./usr/share/man/man6/frund.6.gz
./usr/share/metainfo/$APP_ID.metainfo.xml"
dpkg-deb -c "$deb" | grep -v '^d' | sed 's/^\([^ ]* *\)\{5\}//' | sort >"$E2E_TMP/files"
diff -u <(sort <<<"$expected_files") "$E2E_TMP/files" >"$E2E_TMP/files.diff" ||
    fail "the package's files (+) are not those expected (-): $(cat "$E2E_TMP/files.diff")"

root=$E2E_TMP/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share
for size in 16 24 32 48 64 128 256; do
    expect_eq "${size} px icon's size and channels" "${size}x$size srgba" \
        "$(identify -format '%wx%h %[channels]' "$share/icons/hicolor/${size}x$size/apps/frund.png")"
done
entry=$share/applications/$APP_ID.desktop
desktop-file-validate "$entry" >"$E2E_TMP/validate.log" 2>&1 || fail "desktop entry: $(cat "$E2E_TMP/validate.log")"
[[ ! -s $E2E_TMP/validate.log ]] || fail "desktop entry: $(cat "$E2E_TMP/validate.log")"
appstreamcli validate --pedantic --no-net "$share/metainfo/$APP_ID.metainfo.xml" >"$E2E_TMP/validate.log" 2>&1 ||
    fail "AppStream data: $(cat "$E2E_TMP/validate.log")"
expect_eq "the manual page man finds" "$share/man/man6/frund.6.gz" "$(man -M "$share/man" -w frund)"
expect_eq "menu name in Russian" "Фрундик" "$(sed -n 's/^Name\[ru\]=//p' "$entry")"
expect_eq "menu icon" frund "$(sed -n 's/^Icon=//p' "$entry")"

start_desktop
FRUND=$root/usr/games/$(sed -n 's/^Exec=//p' "$entry")
start_pet
# Window managers draw the icon in captions and task bars at 16 to 64 px: each size is offered as made.
expect_eq "sizes of the panel's icon" "16x16 24x24 32x32 48x48 64x64" \
    "$(xprop -id "$(pet_window panel)" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | paste -sd ' ')"
screenshot package-panel
