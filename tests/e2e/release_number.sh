#!/usr/bin/env bash
# The release number has one source, the CMake project's version: the package, the newest release of its
# AppStream data, its manual page and the newest entry of its changelog carry it, and it heads CHANGELOG.md.
# The AppStream releases are CHANGELOG.md's sections, newest first, each with its date.
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=SCRIPTDIR/package-lib.sh
source "$(dirname "$0")/package-lib.sh"

: "${PROJECT_VERSION:?CTest sets PROJECT_VERSION}" "${CHANGELOG:?CTest sets CHANGELOG}" "${APP_ID:?CTest sets APP_ID}"
make_package
root=$E2E_TMP/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share

sections=$(sed -n 's/^## \([^ ]*\) - \([0-9-]*\)$/\1 \2/p' "$CHANGELOG")
releases=$(grep -o '<release version="[^"]*" date="[^"]*"' "$share/metainfo/$APP_ID.metainfo.xml" |
    sed 's/.*version="\([^"]*\)" date="\([^"]*\)"/\1 \2/') || fail "no release in the AppStream data"
manual_page=$(zcat "$share/man/man6/frund.6.gz" | sed -n 's/^\.TH FRUND 6 "[^"]*" "frund \([^"]*\)".*/\1/p') ||
    fail "no manual page frund.6.gz in the package"
changelog=$(dpkg-parsechangelog -l "$share/doc/frund/changelog.gz" -S Version) ||
    fail "no Debian changelog in the package"

expect_eq "the package's version" "$PROJECT_VERSION" "$(dpkg-deb -f "$deb" Version)"
expect_eq "CHANGELOG.md's newest section" "$PROJECT_VERSION" "$(head -n 1 <<<"$sections" | cut -d ' ' -f 1)"
expect_eq "the AppStream releases and their dates" "$sections" "$releases"
expect_eq "the manual page's version" "$PROJECT_VERSION" "$manual_page"
expect_eq "the changelog's newest entry" "$PROJECT_VERSION" "$changelog"
