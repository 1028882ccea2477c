#!/usr/bin/env bash
# Runs a command under a real window manager, on the private virtual display and session bus of
# tests/atspi/session.sh. Nothing of the player's own desktop, bus or settings is touched.
#
#   desktop.sh openbox|xfwm4 COMMAND [ARGUMENT...]
set -euo pipefail
[ $# -gt 1 ] || { echo "usage: desktop.sh openbox|xfwm4 COMMAND [ARGUMENT...]" >&2; exit 2; }
if [ -z "${PLIMSO_IN_SESSION:-}" ]; then
    exec "$(dirname "$0")/../atspi/session.sh" "$0" "$@"
fi

manager=$1
shift
case "$manager" in
    openbox) openbox --sm-disable >/dev/null 2>&1 & ;;
    # Without compositing a picture of the screen holds the frames as they are drawn. It reads
    # its settings over the session bus.
    xfwm4) xfwm4 --compositor=off >/dev/null 2>&1 & ;;
    *) echo "desktop.sh: unknown window manager $manager" >&2; exit 2 ;;
esac
managerPid=$!
trap 'kill $managerPid 2>/dev/null || true' EXIT
# The command waits for the window manager itself, which says on the root window that it runs.
status=0
"$@" || status=$?
exit $status
