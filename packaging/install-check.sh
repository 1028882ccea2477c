#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks the result as a desktop and a packager
# would see it. Run by CTest (test install_check):
#   install-check.sh <build dir> <help probe> <project version> <AppStream id> "<icon sizes>"
#                    <program folder under the prefix>
set -euo pipefail

build=$1 probe=$2 version=$3 app_id=$4 icon_sizes=$5 bindir=$6

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log" >&2; echo "FAIL: cmake --install" >&2; exit 1; }

desktop=$prefix/share/applications/plimso.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
program=$prefix/$bindir/plimso
for f in "$program" "$prefix/share/plimso/plimso.hlp" "$desktop" "$metainfo" \
    "$prefix/share/man/man6/plimso.6"; do
    [ -f "$f" ] || fail "not installed: ${f#"$prefix"/}"
done
[ -x "$program" ] || fail "$bindir/plimso is not executable"
[ "$failures" -eq 0 ] || exit 1

desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
bash "$(dirname "$0")/validate-metainfo.sh" "$metainfo" || fail "appstreamcli validate $metainfo"

# The menu entry must start what was installed and show an icon that was installed.
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Exec)" = plimso ] || fail "Exec= is '$(key Exec)', not the installed plimso"
# desktop-file-validate only hints at a missing main category; without it the menu of games
# would not list the game.
[[ ";$(key Categories)" == *";Game;"* ]] || fail "Categories= '$(key Categories)' lacks Game"
icon=$(key Icon)
for size in $icon_sizes; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    if [ ! -f "$png" ]; then
        fail "no ${size}x${size} icon '$icon' in the hicolor theme"
    elif ! file "$png" | grep -q "PNG image data, $size x $size,"; then
        fail "${png#"$prefix"/} is not a $size x $size PNG: $(file -b "$png")"
    fi
done

svg=$prefix/share/icons/hicolor/scalable/apps/$icon.svg
file -b "$svg" 2>/dev/null | grep -q '^SVG Scalable Vector Graphics image' ||
    fail "no scalable icon '$icon' in the hicolor theme: $(file -b "$svg" 2>&1)"

# The metainfo must point at this desktop entry, and its newest release must be this version,
# or software centres would show the wrong notes for the package.
grep -q "<launchable type=\"desktop-id\">plimso.desktop</launchable>" "$metainfo" ||
    fail "the metainfo's launchable is not plimso.desktop"
newest=$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" | head -n 1 |
    sed 's/.*version="\([^"]*\)"/\1/')
[ "$newest" = "$version" ] || fail "the newest release in the metainfo is '$newest', not $version"

[ -f "$prefix/share/plimso/translations/plimso_de.qm" ] ||
    fail "not installed: share/plimso/translations/plimso_de.qm"

# The probe finds and opens the help file exactly as the game does from its own folder, and
# loads the translations as the game does: the help window's title is German under a German
# locale, and as written under C.
cp "$probe" "$prefix/$bindir/"
probe_in() {
    LANG=$1 LC_ALL= LC_MESSAGES= LANGUAGE= "$prefix/$bindir/$(basename "$probe")"
}
found=$(probe_in C) || fail "the help probe could not open the help"
[ "$(head -n 1 <<<"$found")" = "$(realpath "$prefix/share/plimso/plimso.hlp")" ] ||
    fail "the installed program looks for its help at '$(head -n 1 <<<"$found")'"
[ "$(sed -n 2p <<<"$found")" = "Plimso Help" ] ||
    fail "under LANG=C the help window is titled '$(sed -n 2p <<<"$found")'"
title=$(probe_in de_DE.UTF-8 | sed -n 2p) || fail "the help probe failed under LANG=de_DE.UTF-8"
[ "$title" = "Plimso-Hilfe" ] ||
    fail "the installed program did not load its German translation: the help is titled '$title'"

# The installed game itself starts and keeps running until it is stopped.
status=0
HOME=$work XDG_CONFIG_HOME=$work/config timeout 3 "$program" || status=$?
[ "$status" -eq 124 ] || fail "the installed plimso exited with status $status within 3 s"

[ "$failures" -eq 0 ] || exit 1
echo "install check passed"
