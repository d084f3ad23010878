#!/usr/bin/env bash
# Makes the files that tell of the releases from CHANGELOG.md, so that no date or version is written twice:
# the AppStream data with one release entry per section, the Debian changelog (changelog.gz, as a native
# package has it), and the manual page with the project's version and the newest release's date, both
# gzipped as Debian ships them.
# Usage: release-files.sh CHANGELOG.md OUTDIR VERSION APP_ID MAINTAINER PROGRAM_DIR METAINFO_TEMPLATE
#        MANPAGE_TEMPLATE
# where PROGRAM_DIR is the installed folder of the executable and its sounds, named by the manual page.
set -euo pipefail
export LC_ALL=C.UTF-8
changelog=$1 out=$2 version=$3 app_id=$4 maintainer=$5 program_dir=$6 metainfo_template=$7 manpage_template=$8

# One record per line: "release VERSION DATE" for each section, then "item TEXT" for each entry of its list,
# an entry's lines joined. Anything else inside a section is refused with its line number.
records=$(awk -v OFS='\t' '
    function fail(message) {
        printf "%s:%d: %s\n", FILENAME, FNR, message > "/dev/stderr"
        failed = 1
        exit 1
    }
    function end_item() {
        if (item != "") print "item", item
        item = ""
    }
    function end_section() {
        end_item()
        if (version != "" && items == 0) fail("the section of " version " has no entries")
    }
    /^## / {
        end_section()
        if ($0 !~ /^## [0-9][0-9A-Za-z.+~]* - [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$/)
            fail("a section begins with \"## VERSION - YYYY-MM-DD\", not \"" $0 "\"")
        if (date != "" && $4 > date) fail("the sections go newest first, but " $4 " comes after " date)
        version = $2
        date = $4
        items = 0
        print "release", version, date
        next
    }
    version == "" || /^$/ { end_item(); next }
    /^- / { end_item(); item = substr($0, 3); items++; next }
    /^  [^ ]/ && item != "" { item = item " " substr($0, 3); next }
    { fail("a section holds only its list (\"- \" and lines indented by two), not \"" $0 "\"") }
    END {
        if (failed) exit 1
        end_section()
        if (version == "") fail("no section \"## VERSION - YYYY-MM-DD\"")
    }
' "$changelog")

while IFS=$'\t' read -r kind release date; do
    if [[ $kind == release && $(date -u -d "$date" +%F 2>/dev/null) != "$date" ]]; then
        echo "$changelog: the date of $release, $date, is no day of the calendar" >&2
        exit 1
    fi
done <<<"$records"

xml_text() {
    sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' <<<"$1"
}

appstream_releases() {
    local kind text date first=1
    while IFS=$'\t' read -r kind text date; do
        if [[ $kind == release ]]; then
            ((first)) || printf '        </ul>\n      </description>\n    </release>\n'
            first=0
            printf '    <release version="%s" date="%s">\n      <description>\n        <ul>\n' "$text" "$date"
        else
            printf '          <li>%s</li>\n' "$(xml_text "$text")"
        fi
    done <<<"$records"
    printf '        </ul>\n      </description>\n    </release>\n'
}

# Debian's changelog format: its lines within 80 columns, each entry's first line after "  * ".
debian_changelog() {
    local kind text date pending=
    while IFS=$'\t' read -r kind text date; do
        if [[ $kind == release ]]; then
            [[ -z $pending ]] || printf '\n%s\n\n' "$pending"
            printf 'frund (%s) unstable; urgency=medium\n\n' "$text"
            pending=" -- $maintainer  $(date -u -R -d "$date")"
        else
            fold -s -w 74 <<<"$text" | sed -e 's/ *$//' -e '1s/^/  * /' -e '2,$s/^/    /'
        fi
    done <<<"$records"
    printf '\n%s\n' "$pending"
}

newest_date=$(awk -F'\t' '$1 == "release" { print $3; exit }' <<<"$records")

# Through the environment, which awk takes as it is: -v would read backslashes as escapes.
FRUND_RELEASES=$(appstream_releases) FRUND_APP_ID=$app_id awk '
    { gsub(/@FRUND_APP_ID@/, ENVIRON["FRUND_APP_ID"]) }
    /@FRUND_RELEASES@/ { print ENVIRON["FRUND_RELEASES"]; next }
    { print }
' "$metainfo_template" >"$out/$app_id.metainfo.xml"

debian_changelog | gzip -9n >"$out/changelog.gz"

sed -e "s|@FRUND_VERSION@|$version|g" -e "s|@FRUND_RELEASE_DATE@|$newest_date|g" \
    -e "s|@FRUND_APPDIR@|$program_dir|g" "$manpage_template" |
    gzip -9n >"$out/frund.6.gz"
