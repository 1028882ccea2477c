#!/usr/bin/env bash
# Fails when a .ts file lacks a text of the code, or holds one the code no longer has: lupdate
# is run on a copy of each with the sources and options of `make translations`, and the copy
# must come out as the file is. Run by CTest (test translations_current):
#   translations-current.sh <lupdate> "<lupdate options>" <list of sources> <ts file>...
set -euo pipefail

lupdate=$1 options=$2 sources=$3
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stale=0
for ts in "$@"; do
    copy=$work/$(basename "$ts")
    cp "$ts" "$copy"
    # shellcheck disable=SC2086 # the options are words of their own
    "$lupdate" $options "@$sources" -ts "$copy" >"$work/lupdate.log" 2>&1 ||
        { cat "$work/lupdate.log" >&2; echo "FAIL: lupdate on $ts" >&2; exit 1; }
    if ! diff -u "$ts" "$copy" >"$work/diff"; then
        echo "FAIL: $(basename "$ts") is out of date with the texts of the code:" >&2
        grep '^[-+] ' "$work/diff" >&2 || true
        stale=1
    fi
done
if [ "$stale" -ne 0 ]; then
    echo "Refresh the .ts files from the code with: make translations" >&2
    echo "then translate what is new (its <translation> is marked type=\"unfinished\")." >&2
    exit 1
fi
echo "the .ts files hold every text of the code"
