#!/usr/bin/env bash
# Builds the Debian source package and the .deb the Debian way, into <out dir>: the source tree
# without debian/ becomes the upstream tarball plimso_<version>.orig.tar.xz, the tree with it is
# laid out in plimso-<version>, and `dpkg-buildpackage -us -uc` there makes the source package
# and the binary packages beside it. Run by `make package` and twice by the package check:
#   build-package.sh <source dir> <out dir> [<parallel jobs>]
set -euo pipefail

src=$(realpath "$1") out=$2 jobs=${3:-$(nproc)}

changelog=$src/debian/changelog
upstream=$(dpkg-parsechangelog -l "$changelog" -S Version | sed 's/-[^-]*$//')
epoch=$(dpkg-parsechangelog -l "$changelog" -S Timestamp)
rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")
tree=$out/plimso-$upstream

# The files git tracks and the new ones it does not ignore, so that uncommitted work is
# packaged as it stands; outside a git checkout (an unpacked source), everything but the build
# folders and what a package build leaves behind.
list_sources() {
    if prefix=$(git rev-parse --show-prefix 2>/dev/null) && [ -z "$prefix" ]; then
        git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done
    else
        find . \( -path ./.git -o -path ./build -o -path './build-*' -o -path './obj-*' \) \
            -prune -o -type f -printf '%P\0'
    fi
}
cd "$src"
list_sources | grep -zv '^debian/' >"$out/upstream-files" || true
list_sources | grep -z '^debian/' >"$out/debian-files" || true

# The upstream tarball is made the same from the same files, whenever and by whomever: names
# sorted, times from the changelog, no owner.
tar --null -T "$out/upstream-files" --sort=name --mtime="@$epoch" --owner=0 --group=0 \
    --numeric-owner --format=gnu --transform="s,^,plimso-$upstream/," -cf - |
    xz -6 -T1 >"$out/plimso_$upstream.orig.tar.xz"
tar -xf "$out/plimso_$upstream.orig.tar.xz" -C "$out"
tar --null -T "$out/debian-files" -cf - | tar -xf - -C "$tree"
rm "$out/upstream-files" "$out/debian-files"

cd "$tree"
DEB_BUILD_OPTIONS="parallel=$jobs${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}" \
    dpkg-buildpackage -us -uc
