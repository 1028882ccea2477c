#!/usr/bin/env bash
# Builds the Debian source package and the .deb with git-buildpackage, as a packager does in a
# clone: the source tree as it stands (uncommitted work included) is committed to a repository
# of its own in <out dir>/plimso, where `gbp buildpackage -us -uc` makes the upstream tarball
# plimso_<version>.orig.tar.xz from that commit without debian/ (debian/gbp.conf), then the
# source package and the binary packages beside it. Run by `make package` and twice by the
# package check:
#   build-package.sh <source dir> <out dir> [<parallel jobs>]
set -euo pipefail

src=$(realpath "$1") out=$2 jobs=${3:-$(nproc)}

rm -rf "$out"
mkdir -p "$out/plimso"
out=$(realpath "$out")
repo=$out/plimso

# The files git tracks and the new ones it does not ignore; outside a git checkout (an unpacked
# source), everything but the build folders and what a package build leaves behind.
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
list_sources | tar --null -T - -cf - | tar -xf - -C "$repo"

# The commit is dated and signed from the newest changelog entry, so that the same files make
# the same commit.
cd "$repo"
maintainer=$(dpkg-parsechangelog -S Maintainer)
export GIT_AUTHOR_NAME=${maintainer% <*} GIT_AUTHOR_EMAIL=${maintainer##*<}
GIT_AUTHOR_EMAIL=${GIT_AUTHOR_EMAIL%>}
export GIT_COMMITTER_NAME=$GIT_AUTHOR_NAME GIT_COMMITTER_EMAIL=$GIT_AUTHOR_EMAIL
export GIT_AUTHOR_DATE="@$(dpkg-parsechangelog -S Timestamp) +0000"
export GIT_COMMITTER_DATE=$GIT_AUTHOR_DATE
git init -q -b main
git add -A
git commit -q -m "plimso $(dpkg-parsechangelog -S Version) as built"

# lintian is left to the package check, which runs it with every tag shown.
DEB_BUILD_OPTIONS="parallel=$jobs${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}" \
    gbp buildpackage --git-builder='debuild --no-lintian -i -I' -us -uc
