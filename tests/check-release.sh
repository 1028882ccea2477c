#!/usr/bin/env bash
# Proves a Debian release as a new user would find it: a fresh chroot of the release made by
# debootstrap from the mirror this machine's apt uses, a clean clone of the committed HEAD of
# this repository in it, and there, as root, the README's steps: the tools to fetch and build,
# the clone, `make run` (headless) and `make check`. Nothing of this machine's packages or build
# reaches the chroot. Run by `make check-release SUITE=trixie`:
#   check-release.sh <source dir> <suite> [<parallel jobs>]
# MIRROR=<address> takes another mirror; KEEP=1 keeps the chroot for a look afterwards (its
# folder is printed).
set -euo pipefail

src=$(realpath "$1") suite=$2 jobs=${3:-$(nproc)}
[ "$(id -u)" -eq 0 ] || { echo "check-release: making and entering a chroot needs root" >&2; exit 1; }

# The first Debian mirror of apt's sources, deb822 or one-line, other than the security one.
mirror=${MIRROR:-$(
    {
        sed -n 's/^URIs:[[:space:]]*//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | tr ' ' '\n'
        awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) print $i }' \
            /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null
    } | grep -v -e security -e '^$' | head -n 1 || true
)}
[ -n "$mirror" ] || { echo "check-release: no Debian mirror in apt's sources; set MIRROR" >&2; exit 1; }

[ -z "$(git -C "$src" status --porcelain --untracked-files=no)" ] ||
    echo "check-release: changes not committed are left out; the chroot gets HEAD" >&2

work=$(mktemp -d "${TMPDIR:-/var/tmp}/plimso-release-$suite.XXXXXX")
root=$work/root
log=$work/debootstrap.log
# The mounts live in a mount namespace of their own and go with it, so that nothing is mounted
# under the folder by the time it is removed; the check stops short of removing it otherwise.
cleanup() {
    if [ -n "${KEEP:-}" ]; then
        echo "check-release: the chroot is kept in $root"
    elif grep -q " $work/" /proc/self/mounts; then
        echo "check-release: something is still mounted under $work; left in place" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

echo "check-release: $suite from $mirror, in $work"
start=$SECONDS
debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$log" 2>&1 ||
    { tail -n 20 "$log" >&2; echo "check-release: debootstrap failed" >&2; exit 1; }
echo "check-release: debootstrap took $((SECONDS - start)) s"

# Names resolve as on this machine; no package's service starts inside the chroot, as Debian
# has it for chroots.
cp /etc/hosts "$root/etc/hosts"
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
git clone -q --bare --no-local "$src" "$root/srv/plimso.git"
commit=$(git -C "$root/srv/plimso.git" rev-parse --short HEAD)

# The README's steps, word for word where it gives them. The game's clone stays under /root.
# There is no display: make run starts the game headless, which must keep running until it is
# stopped after 20 s.
steps="set -eu
apt-get update && apt-get install -y --no-install-recommends ca-certificates git make
cd /root
git clone -q /srv/plimso.git plimso
cd plimso
git log -1 --format='checking %h %s'
status=0
QT_QPA_PLATFORM=offscreen timeout 20 make run JOBS=$jobs || status=\$?
[ \$status -eq 124 ] || { echo \"make run: the game did not keep running (status \$status)\"; exit 1; }
echo 'make run: the game started and ran until it was stopped after 20 s'
make check JOBS=$jobs"

# Its own process namespace too: Orca refuses to start while it sees another Orca of the same
# user, and every process inside goes when the check ends.
status=0
unshare --mount --pid --fork --propagation private -- bash -euc '
    root=$1 steps=$2
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/tmp"
    exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin sh -c "$steps"
' check-release "$root" "$steps" || status=$?

minutes=$(((SECONDS - start + 59) / 60))
if [ "$status" -eq 0 ]; then
    echo "check-release: $suite passed: commit $commit, make run and make check from a clean clone ($minutes min)"
else
    echo "check-release: $suite FAILED with status $status ($minutes min)" >&2
fi
exit "$status"
