#!/usr/bin/env bash
# Runs `autopkgtest <packages> -- null` on a copy of this system that goes when it ends: an
# overlay of the root file system in a mount namespace of its own, whose changes (the packages
# installed, the test's dependencies) stay in memory. The system itself is left as it was, and
# checks that run side by side do not meet. Needs root; run by the package check:
#   run-autopkgtest.sh <output dir> <.dsc> <.deb>...
# Exits with autopkgtest's status, or 77 where the copy cannot be made.
set -euo pipefail

out=$(realpath "$1")
shift
if [ -z "${PLIMSO_IN_OVERLAY:-}" ]; then
    PLIMSO_IN_OVERLAY=1 exec unshare --mount --propagation private --fork -- "$0" "$out" "$@"
fi

# The copy is made under the output folder, whose owner removes it.
layer=$out/overlay
mkdir "$layer"
root=$layer/root
lay_overlay() {
    mount -t tmpfs -o mode=755 plimso-autopkgtest "$layer" || return
    mkdir "$layer/upper" "$layer/work" "$root" || return
    mount -t overlay overlay -o "lowerdir=/,upperdir=$layer/upper,workdir=$layer/work" "$root" ||
        return
    for d in dev proc sys; do mount --rbind "/$d" "$root/$d" || return; done
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp" || return
    mount -t tmpfs -o mode=755 tmpfs "$root/run"
}
# A system that allows no such copy is told apart from a failing test by the status 77.
lay_overlay || { echo "could not lay an overlay over the root file system" >&2; exit 77; }

mkdir "$root/tmp/packages" "$root/tmp/out"
cp "$@" "$root/tmp/packages/"
dsc=$(basename "$1")
# The source package's other files lie beside its .dsc.
for f in $(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]* [0-9]* //p' "$1"); do
    cp "$(dirname "$1")/$f" "$root/tmp/packages/"
done
args=()
for f in "$@"; do args+=("/tmp/packages/$(basename "$f")"); done

status=0
chroot "$root" autopkgtest --output-dir /tmp/out "${args[@]:1}" "/tmp/packages/$dsc" -- null ||
    status=$?
cp -r "$root/tmp/out/." "$out/"
exit $status
