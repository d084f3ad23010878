#!/usr/bin/env bash
# packaging/release-files.sh on small changelogs of our own: every section becomes an AppStream release and a
# Debian changelog entry, newest first, with its date and its weekday; entries are escaped for XML and
# wrapped for Debian; a changelog it cannot read stops the build with the line at fault.
# shellcheck source=SCRIPTDIR/../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"
packaging=$(cd "$E2E_DIR/../../packaging" && pwd)

# make_release_files CHANGELOG_TEXT: the files made from it, in $out; the status is the script's.
make_release_files() {
    out=$(mktemp -d "$E2E_TMP/out.XXXXXX")
    printf '%s' "$1" >"$out/CHANGELOG.md"
    bash "$packaging/release-files.sh" "$out/CHANGELOG.md" "$out" 2.0.0 org.example.test \
        "Tester <tester@example.org>" /opt/test "$packaging/frund.metainfo.xml.in" "$packaging/frund.6.in" \
        2>"$out/stderr"
}

make_release_files "# Changelog

Text before the first section is the reader's.

## 2.0.0 - 2027-03-01

- Sounds & pictures <redrawn> for the new year, in a line long enough that Debian's eighty columns cannot
  hold it, so that it wraps.
- Фрундик learns a new word.

## 1.0.0 - 2026-02-28

- The first release.
" || fail "a good changelog refused: $(cat "$out/stderr")"

expect_eq "AppStream releases" '<release version="2.0.0" date="2027-03-01">
<release version="1.0.0" date="2026-02-28">' "$(grep -o '<release [^>]*>' "$out/org.example.test.metainfo.xml")"
grep -qF '<li>Sounds &amp; pictures &lt;redrawn&gt; for the new year, in a line long enough' \
    "$out/org.example.test.metainfo.xml" || fail "the entry is not escaped: $(cat "$out/org.example.test.metainfo.xml")"
appstreamcli validate --pedantic --no-net "$out/org.example.test.metainfo.xml" >"$out/validate.log" 2>&1 ||
    fail "AppStream data: $(cat "$out/validate.log")"

zcat "$out/changelog.gz" >"$out/changelog"
# dpkg's parser warns of a weekday that does not match its date.
dpkg-parsechangelog -l "$out/changelog" --all --format rfc822 >"$out/entries" 2>"$out/parse.log" ||
    fail "the Debian changelog does not parse: $(cat "$out/parse.log")"
[[ ! -s $out/parse.log ]] || fail "the Debian changelog: $(cat "$out/parse.log")"
expect_eq "Debian changelog's entries" "Version: 2.0.0
Date: Mon, 01 Mar 2027 00:00:00 +0000
Version: 1.0.0
Date: Sat, 28 Feb 2026 00:00:00 +0000" "$(grep -E '^(Version|Date):' "$out/entries")"
expect_eq "Debian changelog's lines over 80 columns" "" "$(awk 'length > 80' "$out/changelog")"
grep -q '^    ' "$out/changelog" || fail "the long entry does not wrap: $(cat "$out/changelog")"
expect_eq "manual page's heading" '.TH FRUND 6 "2027-03-01" "frund 2.0.0" "Games"' \
    "$(zcat "$out/frund.6.gz" | head -n 1)"
zcat "$out/frund.6.gz" | grep -qF '.I /opt/test/1.wav' || fail "the manual page does not name the sounds' folder"

# What the script refuses: the changelog, and the words its message must hold.
bad_cases=(
    "no date|## 2.0.0|:1: a section begins with"
    "a paragraph|## 2.0.0 - 2027-03-01\n\nSome words.\n|:3: a section holds only its list"
    "oldest first|## 1.0.0 - 2026-02-28\n\n- One.\n\n## 2.0.0 - 2027-03-01\n\n- Two.\n|:5: the sections go newest first"
    "no such day|## 2.0.0 - 2027-02-29\n\n- One.\n|the date of 2.0.0, 2027-02-29, is no day of the calendar"
    "no entries|## 2.0.0 - 2027-03-01\n\n## 1.0.0 - 2026-02-28\n\n- One.\n|the section of 2.0.0 has no entries"
    "no section|# Changelog\n\nNothing yet.\n|no section"
)
for case in "${bad_cases[@]}"; do
    IFS='|' read -r name text message <<<"$case"
    # shellcheck disable=SC2059
    ! make_release_files "$(printf "$text")" || fail "$name: accepted"
    grep -qF "$message" "$out/stderr" || fail "$name: the message does not say \"$message\": $(cat "$out/stderr")"
done
