#!/usr/bin/env bash
# Builds the Debian source package and the .deb twice, the Debian way, side by side in a
# temporary folder, and checks them as Debian would: the two builds byte for byte the same,
# lintian on the source package and the .deb with every tag shown (any tag without an override
# fails), hardening-check on the installed game, the Depends line, the desktop entry, the
# AppStream metainfo, the copyright file, and the autopkgtest run on the unpacked game. Run by
# `make check` (make package-check):
#   package-check.sh <source dir> [<parallel jobs>]
set -euo pipefail

src=$(realpath "$1") jobs=${2:-$(nproc)}
here=$(dirname "$(realpath "$0")")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Build-Depends are the packages that building needs, debian-packages.txt less build-essential,
# which Debian takes as given.
listed=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$src/debian-packages.txt" | grep -v '^$' |
    grep -vx build-essential | sort)
declared=$(perl -MDpkg::Control::Info -e \
    'print Dpkg::Control::Info->new($ARGV[0])->get_source->{"Build-Depends"}' "$src/debian/control")
declared=$(echo "$declared" | tr ',' '\n' | sed -e 's/[[:space:]]//g' -e 's/(.*//' |
    grep -v '^$' | grep -vx debhelper-compat | sort)
[ "$listed" = "$declared" ] ||
    fail "Build-Depends differ from debian-packages.txt: $(diff <(echo "$listed") \
<(echo "$declared") | grep '^[<>]' | tr '\n' ' ')"

# Two builds at once, each with half the jobs, in folders of different names: a path that
# reached the package would show as a difference.
half=$(((jobs + 1) / 2))
for build in a b; do
    bash "$here/build-package.sh" "$src" "$work/$build" "$half" >"$work/$build.log" 2>&1 &
done
built=0
for pid in $(jobs -p); do wait "$pid" || built=1; done
if [ "$built" -ne 0 ]; then
    for build in a b; do tail -n 40 "$work/$build.log" >&2; done
    echo "FAIL: dpkg-buildpackage (logs above)" >&2
    exit 1
fi

cd "$work/a"
changes=(*.changes)
debs=(*.deb)
deb=$(ls plimso_*.deb)
[ "${#changes[@]}" -eq 1 ] && [ -f "$deb" ] && ls ./*.dsc >/dev/null ||
    { echo "FAIL: the build made no single .changes, .dsc and plimso .deb" >&2; exit 1; }

for f in "${debs[@]}"; do
    cmp -s "$f" "$work/b/$f" || fail "$f differs between two builds of the same source"
done

# Every tag lintian knows, pedantic and experimental ones too; only an override silences one.
# Its temporary files go to this folder, which goes with them. As root it says that running as
# root is not recommended, which is no finding about the package.
mkdir "$work/tmp"
TMPDIR=$work/tmp lintian --pedantic --display-info --display-experimental \
    --fail-on error,warning,info,pedantic,experimental "${changes[0]}" \
    2> >(grep -vx 'running with root privileges is not recommended!' >&2) ||
    fail "lintian ${changes[0]}: a tag without an override"

root=$work/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share
program=$root/usr/games/plimso

[ -x "$program" ] || fail "the package has no usr/games/plimso"
[ ! -e "$root/usr/bin" ] || fail "the package installs into usr/bin: $(ls "$root/usr/bin")"

depends=$(dpkg-deb -f "$deb" Depends)
[[ ", $depends," == *", fonts-liberation2,"* ]] ||
    fail "the package does not depend on fonts-liberation2, the fonts its windows are laid out for: $depends"

# Control-flow protection needs start files built for it, which Debian 12's C library does not
# ship (its own programs fail that item alike); that the game's own code is built for it is
# checked on its objects below.
hardening-check --nocfprotection "$program" || fail "hardening-check usr/games/plimso"
if [ "$(dpkg-architecture -qDEB_HOST_ARCH)" = amd64 ]; then
    object=$(find "$work/a" -path '*/obj-*' -name 'main.cpp.o' | head -n 1)
    [ -n "$object" ] && readelf -n "$object" | grep -q 'x86 feature: IBT, SHSTK' ||
        fail "the game's objects are not built with control-flow protection (${object:-none})"
    # hardening-check knows stack clash protection only by the probing loop of a variable
    # frame, which the game has none of; the probes of its large fixed frames show it as well.
    objdump -d --no-show-raw-insn "$program" | grep -Ec 'orq +\$0x0,\(%rsp\)' >/dev/null ||
        fail "usr/games/plimso probes no large stack frame: no stack clash protection"
fi

desktop-file-validate "$share/applications/plimso.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/org.kestrane.Plimso.metainfo.xml" ||
    fail "appstreamcli validate"

# A search path in an installed program would have it load libraries from beside itself.
while IFS= read -r -d '' f; do
    if file -b "$f" | grep -q '^ELF' && readelf -d "$f" | grep -Eq '\((RPATH|RUNPATH)\)'; then
        fail "${f#"$root"} has a library search path: $(readelf -d "$f" | grep -E 'R(UN)?PATH')"
    fi
done < <(find "$root" -type f -print0)

# The copyright file carries LICENSE's licence word for word: its Expat text, unindented and
# with "." read as a blank line, is LICENSE from the paragraph after its copyright line.
doc=$share/doc/plimso
head -n 1 "$doc/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "usr/share/doc/plimso/copyright is not in the machine-readable format"
expat=$(sed -n '/^License: Expat$/,/^$/{/^ /p}' "$doc/copyright" | sed -e 's/^ //' -e 's/^\.$//')
licence=$(sed '1,/^Copyright (c)/d' "$src/LICENSE" | sed '/./,$!d')
[ -n "$expat" ] && [ "$expat" = "$licence" ] ||
    fail "the Expat licence of usr/share/doc/plimso/copyright is not the text of LICENSE"
grep -qx "Copyright: $(sed -n 's/^Copyright (c) //p' "$src/LICENSE")" "$doc/copyright" ||
    fail "usr/share/doc/plimso/copyright does not name LICENSE's copyright holder"

version=$(sed -n '/^project(plimso/,/)/s/^ *VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
newest=$(gunzip -c "$doc/changelog.Debian.gz" | dpkg-parsechangelog -l - -S Version)
[ "${newest%-*}" = "$version" ] ||
    fail "the newest changelog entry is '$newest', not a package of version $version"

# The autopkgtest, on the unpacked game: it runs the first plimso on PATH.
mkdir "$work/autopkgtest"
PATH=$root/usr/games:$PATH AUTOPKGTEST_TMP=$work/autopkgtest \
    sh "$src/debian/tests/starts-headless" || fail "the autopkgtest starts-headless"

[ "$failures" -eq 0 ] || exit 1
echo "package check passed: $(cd "$work/a" && ls ./*.dsc ./*.deb | sed 's,^\./,,' | tr '\n' ' ')"
