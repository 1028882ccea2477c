#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package of a configured release build into a temporary folder and checks
# it as Debian would: lintian, the desktop entry, the AppStream metainfo, and what lintian
# leaves unchecked. Run by `make check` (build target package_check):
#   package-check.sh <build dir> <project version> <AppStream id>
set -euo pipefail

build=$1 version=$2 app_id=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" ||
    { cat "$work/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
debs=("$work"/out/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: cpack made no single .deb" >&2; exit 1; }
deb=${debs[0]}

# Errors and warnings fail; the informational tags are for a maintainer to weigh.
lintian --fail-on error,warning "$deb" || fail "lintian $(basename "$deb")"

root=$work/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share

[ -x "$root/usr/games/plimso" ] || fail "the package has no usr/games/plimso"
[ ! -e "$root/usr/bin" ] || fail "the package installs into usr/bin: $(ls "$root/usr/bin")"
desktop-file-validate "$share/applications/plimso.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"

# A search path in an installed program would have it load libraries from beside itself.
while IFS= read -r -d '' f; do
    if file -b "$f" | grep -q '^ELF' && readelf -d "$f" | grep -Eq '\((RPATH|RUNPATH)\)'; then
        fail "${f#"$root"} has a library search path: $(readelf -d "$f" | grep -E 'R(UN)?PATH')"
    fi
done < <(find "$root" -type f -print0)

doc=$share/doc/plimso
head -n 1 "$doc/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "usr/share/doc/plimso/copyright is not in the machine-readable format"
if gunzip -c "$doc/changelog.gz" >"$work/changelog" 2>/dev/null; then
    newest=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
    [ "$newest" = "$version" ] || fail "the newest changelog entry is '$newest', not $version"
else
    fail "usr/share/doc/plimso/changelog.gz is missing or not gzip"
fi

[ "$failures" -eq 0 ] || exit 1
echo "package check passed: $(basename "$deb")"
