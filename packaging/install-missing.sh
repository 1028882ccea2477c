#!/usr/bin/env bash
# Installs the Debian packages of the given lists that are not installed yet: directly as root,
# else through sudo. Where neither can, it says which command root has to run. While another
# apt or dpkg holds apt's lock (unattended upgrades at boot, an install in another terminal),
# it waits its turn, saying so, for up to APT_LOCK_WAIT seconds (10 minutes). Run by make:
#   install-missing.sh LIST...
set -euo pipefail

wait_limit=${APT_LOCK_WAIT:-600}
# How long apt itself waits for dpkg's lock before giving up, and how long this script then
# rests before it asks again; the lock of apt's package lists apt does not wait for at all.
apt_wait=60 rest=${APT_LOCK_REST:-5}

missing=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$@" | grep -v '^$' | while read -r p; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed' || echo "$p"
done | tr '\n' ' ' | sed 's/ $//')
[ -n "$missing" ] || exit 0

command="apt-get update && apt-get install -y --no-install-recommends $missing"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    printf '%s\n' "These Debian packages are missing: $missing" \
        "You are not root and there is no sudo. As root, run:" "" "    $command" "" \
        "then run make again." >&2
    exit 1
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
start=$SECONDS
# Runs apt-get with the given arguments; while it fails for want of apt's lock, waits and runs
# it again.
apt_get() {
    while true; do
        if "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout=$apt_wait "$@" 2>&1 | tee "$log"; then
            return 0
        fi
        grep -q 'Could not get lock' "$log" || return 1
        if [ $((SECONDS - start)) -ge "$wait_limit" ]; then
            echo "Another apt or dpkg still holds apt's lock after $((SECONDS - start)) s." >&2
            return 1
        fi
        echo "Another apt or dpkg is at work (an upgrade, an install elsewhere): waiting" \
            "for it to finish, $((SECONDS - start)) s so far, up to $wait_limit s."
        sleep "$rest"
    done
}

echo "Installing the missing Debian packages: $missing"
# shellcheck disable=SC2086 # one argument per package
if ! { apt_get update -q && apt_get install -y --no-install-recommends $missing; }; then
    printf '%s\n' "" "Could not install the missing Debian packages. As root, run:" "" \
        "    $command" "" "then run make again." >&2
    exit 1
fi
