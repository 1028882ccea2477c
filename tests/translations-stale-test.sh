#!/usr/bin/env bash
# The stale-template check fails, naming the new text and the command that mends it, once the
# code holds a text the .ts files do not: a source with a new text is added to its list.
# Run by CTest (test translations_stale_fails) with the check's own command line:
#   translations-stale-test.sh bash <check> <lupdate> "<lupdate options>" <list of sources> <ts file>...
set -euo pipefail

shell=$1 check=$2 lupdate=$3 options=$4 sources=$5
shift 5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/newtext.cpp" <<'CODE'
#include <QCoreApplication>
QString newText() {
    return QCoreApplication::translate("MainWindow", "A text no translator has seen");
}
CODE
{ cat "$sources"; echo "$work/newtext.cpp"; } >"$work/sources.txt"

status=0
"$shell" "$check" "$lupdate" "$options" "$work/sources.txt" "$@" >"$work/out" 2>&1 || status=$?
cat "$work/out"
[ "$status" -ne 0 ] || { echo "FAIL: the check passed with a new text in the code" >&2; exit 1; }
grep -q 'A text no translator has seen' "$work/out" ||
    { echo "FAIL: the check did not name the new text" >&2; exit 1; }
grep -q 'make translations' "$work/out" ||
    { echo "FAIL: the check did not name the command that mends it" >&2; exit 1; }
echo "the check fails on a new text and says how to mend it"
