#!/usr/bin/env bash
# Runs install-missing.sh against an apt-get stand-in that fails for want of apt's lock a few
# times before it succeeds, as when unattended upgrades run at boot: the install must wait,
# say so, and go on; a lock held for good must end in the command for root, and any other
# failure at once. Run by CTest (test apt_lock_wait):
#   install-missing-test.sh <install-missing.sh>
set -euo pipefail

script=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

mkdir "$work/bin"
# The stand-in logs each call and answers from a script of exit statuses, one line per call of
# a command: "<command> <status> <what it prints>", kept in $work/answers.
cat >"$work/bin/apt-get" <<'STANDIN'
#!/usr/bin/env bash
echo "$*" >>"$STANDIN_DIR/calls"
command=""
for a in "$@"; do case $a in update | install) command=$a ;; esac; done
answer=$(grep -m 1 "^$command " "$STANDIN_DIR/answers" || echo "$command 0")
# Each answer is used once; the last one stays.
if [ "$(grep -c "^$command " "$STANDIN_DIR/answers")" -gt 1 ]; then
    sed -i "0,/^$command /{//d}" "$STANDIN_DIR/answers"
fi
read -r _ status message <<<"$answer"
[ -z "$message" ] || echo "$message" >&2
exit "$status"
STANDIN
# As a user other than root the script goes through sudo, which here runs the stand-in.
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/apt-get" "$work/bin/sudo"
printf '%s\n' "# a list" dpkg "plimso-no-such-package-a" "plimso-no-such-package-b" >"$work/list"

lock_frontend="E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)"
lock_lists="E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)"
run() {
    rm -f "$work/calls"
    printf '%s\n' "$@" >"$work/answers"
    status=0
    PATH=$work/bin:$PATH STANDIN_DIR=$work APT_LOCK_REST=0.1 APT_LOCK_WAIT=${wait:-60} \
        bash "$script" "$work/list" >"$work/out" 2>&1 || status=$?
    calls=$(cat "$work/calls" 2>/dev/null || true)
}
count() { grep -c "$1" <<<"$calls" || true; }

# Held at first, then free: waits, says so, and installs the missing packages alone.
run "update 100 $lock_lists" "update 0" "install 100 $lock_frontend" \
    "install 100 $lock_frontend" "install 100 $lock_frontend" "install 0"
[ "$status" -eq 0 ] || fail "a lock held three times: exit status $status; it said: $(cat "$work/out")"
[ "$(count ' update')" -eq 2 ] && [ "$(count ' install')" -eq 4 ] ||
    fail "a lock held three times: apt-get was called so: $calls"
[ "$(grep -c 'waiting for it to finish' "$work/out")" -eq 4 ] ||
    fail "a lock held four times in all, but the waits said: $(grep -i wait "$work/out")"
[ "$(count 'DPkg::Lock::Timeout=')" -eq 6 ] ||
    fail "apt-get was not asked to wait for dpkg's lock itself: $calls"
grep -q 'install -y --no-install-recommends plimso-no-such-package-a plimso-no-such-package-b$' \
    <<<"$calls" || fail "the install asked for other packages than the missing two: $calls"

# Held for good: gives up after the time allowed, with the command for root.
wait=1 run "update 0" "install 100 $lock_frontend"
[ "$status" -eq 1 ] || fail "a lock held for good: exit status $status"
grep -q "still holds apt's lock" "$work/out" && grep -q 'As root, run:' "$work/out" ||
    fail "a lock held for good, but it said: $(cat "$work/out")"

# Any other failure is not waited for.
run "update 0" "install 100 E: Unable to locate package plimso-no-such-package-a"
[ "$status" -eq 1 ] && [ "$(count ' install')" -eq 1 ] ||
    fail "another failure: exit status $status after apt-get calls: $calls"
! grep -q 'waiting' "$work/out" || fail "another failure was waited for: $(cat "$work/out")"

[ "$failures" -eq 0 ] || exit 1
echo "install-missing waited for apt's lock and went on"
