#!/usr/bin/env bash
# Builds the Debian source package and the .deb twice with git-buildpackage, side by side in a
# temporary folder, and checks them as Debian would: the source package built by the standard
# tool alone from a clean clone, the two builds byte for byte the same, lintian on the source
# package and the .deb with every tag shown (any tag without an override fails), hardening-check
# on the installed game, the Depends line, the desktop entry, the AppStream metainfo, the
# copyright file, and the autopkgtest of debian/tests run by autopkgtest. Run by `make check`
# (make package-check):
#   package-check.sh <source dir> [<parallel jobs>]
# What it could not check it says, and writes to the file PLIMSO_SKIPS names, where given, one
# line each: what and why, apart by a tab.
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
skip() {
    echo "SKIP: $1: $2"
    [ -z "${PLIMSO_SKIPS:-}" ] || printf '%s\t%s\n' "$1" "$2" >>"$PLIMSO_SKIPS"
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

# A packager's clean clone of the commit checked out, the branch alone and no tags, where
# `gbp buildpackage` makes the upstream tarball and the source package with nothing of ours:
# the package must hold exactly that commit's files.
if head=$(git -C "$src" rev-parse --verify -q HEAD) && [ -z "$(git -C "$src" rev-parse --show-prefix)" ]; then
    clone=$work/clone/plimso
    git clone -q --single-branch --no-tags "$src" "$clone"
    [ "$(git -C "$clone" rev-parse HEAD)" = "$head" ] || git -C "$clone" checkout -q --detach "$head"
    if (cd "$clone" && gbp buildpackage --git-builder='debuild --no-lintian -i -I' -S -us -uc) \
        >"$work/clone.log" 2>&1; then
        dpkg-source -x "$work"/clone/plimso_*.dsc "$work/clone/unpacked" >/dev/null
        git -C "$clone" archive --prefix=committed/ HEAD | tar -xf - -C "$work/clone"
        diff -r -x .pc "$work/clone/committed" "$work/clone/unpacked" >&2 ||
            fail "the source package gbp built from a clean clone is not the commit $head"
        echo "gbp buildpackage built the source package from a clean clone of $head" \
            "($(cd "$work/clone" && ls ./*.dsc ./*.orig.tar.* | sed 's,^\./,,' | tr '\n' ' '))"
    else
        tail -n 40 "$work/clone.log" >&2
        fail "gbp buildpackage in a clean clone (log above)"
    fi
else
    skip "the source package from a clean clone" "$src is not the top of a git checkout"
fi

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
# root is not recommended, which is no finding about the package; nor is a Standards-Version
# newer than the Policy this lintian knows (Debian 12's knows 4.6.2). Debian 13's lintian fails
# the metainfo for the home page it lacks, as the project has no public address yet; the check
# below validates it with every other finding counting. A lintian that does not know a tag
# refuses it here and in an override alike.
mkdir "$work/tmp"
suppressed=newer-standards-version
if lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1; then
    suppressed+=,appstream-metadata-validation-failed
fi
TMPDIR=$work/tmp lintian --pedantic --display-info --display-experimental --suppress-tags "$suppressed" \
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

# The German translation is in the package, whole, and Qt's own German, which the game loads
# beside it, is recommended.
qm=$share/plimso/translations/plimso_de.qm
lconvert=$(qtpaths6 --query QT_HOST_BINS)/lconvert
if [ ! -f "$qm" ]; then
    fail "the package has no usr/share/plimso/translations/plimso_de.qm"
elif ! "$lconvert" -i "$qm" -o "$work/plimso_de.ts" ||
    grep -q 'type="unfinished"' "$work/plimso_de.ts" || ! grep -q '<translation>' "$work/plimso_de.ts"; then
    fail "usr/share/plimso/translations/plimso_de.qm is not a whole German translation"
fi
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ ", $recommends," == *", qt6-translations-l10n,"* ]] ||
    fail "the package does not recommend qt6-translations-l10n, Qt's own translations: $recommends"

# Branch protection is arm64's, which Debian 13's hardening-check looks for on every architecture.
skip=(--nocfprotection)
if [ "$(dpkg-architecture -qDEB_HOST_ARCH)" != arm64 ] &&
    [[ $(hardening-check --help 2>&1) == *--nobranchprotection* ]]; then
    skip+=(--nobranchprotection)
fi
hardening-check "${skip[@]}" "$program" || fail "hardening-check usr/games/plimso"
# Two of its lines say no or unknown where the game has the protection; they are explained where
# they print, and the protection is looked for in the game itself.
printf '  %s\n' "Of the lines above, these are expected not to say yes:" \
    "- Stack clash protection: hardening-check knows it only by the probing loop of a frame of" \
    "  variable size, which the game has none of; the probes of its large frames show it." \
    "- Control flow integrity: a whole program has it only where the C library's start files are" \
    "  built for it, which Debian's are not (its own programs say no alike); the game's own" \
    "  objects are built for it."
[[ " ${skip[*]} " != *" --nobranchprotection "* ]] ||
    echo "  - Branch Protection: arm64's (BTI, PAC), which this hardening-check asks of any machine."
if [ "$(dpkg-architecture -qDEB_HOST_ARCH)" = amd64 ]; then
    object=$(find "$work/a" -path '*/obj-*' -name 'main.cpp.o' | head -n 1)
    if [ -n "$object" ] && readelf -n "$object" | grep -q 'x86 feature: IBT, SHSTK'; then
        echo "  The game's objects are built for control flow integrity (IBT, SHSTK)."
    else
        fail "the game's objects are not built with control-flow protection (${object:-none})"
    fi
    probes=$(objdump -d --no-show-raw-insn "$program" | grep -Ec 'orq +\$0x0,\(%rsp\)' || true)
    if [ "$probes" -gt 0 ]; then
        echo "  The game probes the stack $probes times in its large frames: stack clash protection."
    else
        fail "usr/games/plimso probes no large stack frame: no stack clash protection"
    fi
fi

desktop-file-validate "$share/applications/plimso.desktop" || fail "desktop-file-validate"
bash "$here/validate-metainfo.sh" "$share/metainfo/org.kestrane.Plimso.metainfo.xml" ||
    fail "appstreamcli validate"

# A search path in an installed program would have it load libraries from beside itself.
while IFS= read -r -d '' f; do
    if file -b "$f" | grep -q '^ELF' && readelf -d "$f" | grep -Eq '\((RPATH|RUNPATH)\)'; then
        fail "${f#"$root"} has a library search path: $(readelf -d "$f" | grep -E 'R(UN)?PATH')"
    fi
done < <(find "$root" -type f -print0)

# The copyright file is debian/copyright, which the test copyright_check holds to LICENSE.
doc=$share/doc/plimso
cmp -s "$doc/copyright" "$src/debian/copyright" ||
    fail "usr/share/doc/plimso/copyright is not debian/copyright"

version=$(sed -n '/^project(plimso/,/)/s/^ *VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
newest=$(gunzip -c "$doc/changelog.Debian.gz" | dpkg-parsechangelog -l - -S Version)
[ "${newest%-*}" = "$version" ] ||
    fail "the newest changelog entry is '$newest', not a package of version $version"

# The autopkgtest, run by autopkgtest on a copy of this system that goes when it ends. Where
# that cannot be, its tests run on the unpacked game instead, each with the first plimso on PATH
# and the source tree as the folder it runs in, as autopkgtest has it.
mkdir "$work/autopkgtest"
why_not=""
if ! command -v autopkgtest >/dev/null; then
    why_not="autopkgtest is not installed"
elif [ "$(id -u)" -ne 0 ]; then
    why_not="it installs the package, which needs root"
elif ! unshare --mount true 2>/dev/null; then
    why_not="this system gives no mount namespace for a copy of itself to install into"
fi
if [ -z "$why_not" ]; then
    status=0
    bash "$here/run-autopkgtest.sh" "$work/autopkgtest" "$work/a"/plimso_*.dsc "${debs[@]/#/$work/a/}" \
        >"$work/autopkgtest.log" 2>&1 || status=$?
    if [ "$status" -eq 0 ]; then
        sed 's/^/autopkgtest: /' "$work/autopkgtest/summary"
    elif [ "$status" -eq 77 ]; then
        why_not="this system allows no overlay of its root file system to install into"
    else
        tail -n 60 "$work/autopkgtest.log" >&2
        fail "autopkgtest exited with status $status (log above)"
    fi
fi
if [ -n "$why_not" ]; then
    skip "autopkgtest itself" "$why_not; its tests ran on the unpacked game instead"
    for t in $(sed -n 's/^Tests: //p' "$src/debian/tests/control"); do
        (cd "$work/a/plimso" && PATH=$root/usr/games:$PATH AUTOPKGTEST_TMP=$work/autopkgtest \
            sh "$src/debian/tests/$t") || fail "the autopkgtest $t"
    done
fi

[ "$failures" -eq 0 ] || exit 1
echo "package check passed: $(cd "$work/a" && ls ./*.dsc ./*.deb | sed 's,^\./,,' | tr '\n' ' ')"
