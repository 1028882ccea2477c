#!/usr/bin/env bash
# Checks that debian/copyright says what LICENSE says: the holder of LICENSE's "Copyright (c)"
# line holds the copyright of every file, under the Expat licence whose text, unindented and
# with "." read as a blank line, is LICENSE's from the paragraph after that line. Run by CTest
# (test copyright_check):
#   copyright-check.sh <LICENSE> <debian/copyright>
set -euo pipefail

licence_file=$1 copyright=$2
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

holder=$(sed -n 's/^Copyright (c) //p' "$licence_file")
licence=$(sed '1,/^Copyright (c)/d' "$licence_file" | sed '/./,$!d')
[ -n "$holder" ] && [ -n "$licence" ] ||
    { echo "FAIL: $licence_file has no \"Copyright (c)\" line followed by the licence" >&2; exit 1; }

head -n 1 "$copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "$copyright is not in the machine-readable format"

# Each "Files:" paragraph, as "<files>|<copyright>|<licence>".
paragraphs=$(awk '
    /^Files:/ { files = substr($0, 8); holder = ""; licence = "" }
    /^Copyright:/ && files != "" { holder = substr($0, 12) }
    /^License:/ && files != "" { licence = substr($0, 10) }
    /^$/ && files != "" { print files "|" holder "|" licence; files = "" }
    END { if (files != "") print files "|" holder "|" licence }' "$copyright")
grep -qx "\*|$holder|Expat" <<<"$paragraphs" ||
    fail "$copyright has no \"Files: *\" paragraph of $holder under Expat, as LICENSE says"
while IFS='|' read -r files who _; do
    [ "$who" = "$holder" ] || fail "$copyright names '$who' for $files, where LICENSE names '$holder'"
done <<<"$paragraphs"

expat=$(sed -n '/^License: Expat$/,/^$/{/^ /p}' "$copyright" | sed -e 's/^ //' -e 's/^\.$//')
[ -n "$expat" ] || fail "$copyright has no stand-alone paragraph with the text of Expat"
[ "$expat" = "$licence" ] || {
    fail "the Expat text of $copyright is not the licence of $licence_file:"
    diff <(echo "$licence") <(echo "$expat") >&2 || true
}

[ "$failures" -eq 0 ] || exit 1
echo "$copyright agrees with $licence_file: $holder, Expat"
