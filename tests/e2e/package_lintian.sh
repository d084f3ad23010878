#!/usr/bin/env bash
# The Debian package as Debian's own checker, lintian, sees it: no error and no warning. An override would
# have to say why in a comment beside it.
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=SCRIPTDIR/package-lib.sh
source "$(dirname "$0")/package-lib.sh"

make_package
# lintian warns on stderr when it runs as root; its tags come on stdout. Notes of information pass.
lintian --display-info --fail-on error,warning "$deb" >"$E2E_TMP/lintian.log" 2>"$E2E_TMP/lintian.err" ||
    fail "lintian: $(cat "$E2E_TMP/lintian.log" "$E2E_TMP/lintian.err")"
note "lintian: no error, no warning; notes: $(sed -n 's/^I: frund: //p' "$E2E_TMP/lintian.log" | paste -sd ';')"
