#!/usr/bin/env bash
# The Debian package as Debian's own checker, lintian, sees it: no error and no warning. An override would
# have to say why in a comment beside it.
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=SCRIPTDIR/package-lib.sh
source "$(dirname "$0")/package-lib.sh"

make_package
# lintian says on stderr that it runs as root, as the tests do in a container; its tags come on stdout.
lintian --fail-on error,warning "$deb" >"$E2E_TMP/lintian.log" 2>"$E2E_TMP/lintian.err" ||
    fail "lintian: $(cat "$E2E_TMP/lintian.log" "$E2E_TMP/lintian.err")"
if grep -q '^[EW]: ' "$E2E_TMP/lintian.log"; then
    fail "lintian: $(cat "$E2E_TMP/lintian.log")"
fi
note "lintian: $(grep -c '^I: ' "$E2E_TMP/lintian.log" || true) notes of information, no error, no warning"
