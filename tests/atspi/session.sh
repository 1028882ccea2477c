#!/usr/bin/env bash
# Runs a command on a virtual display of its own, with a private session bus and the
# accessibility bus on it, and Qt's accessibility switched on as a screen reader would have
# it. Nothing of the player's own desktop, bus or settings is touched.
#
#   session.sh COMMAND [ARGUMENT...]
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: session.sh COMMAND [ARGUMENT...]" >&2; exit 2; }

if [ -z "${PLIMSO_IN_SESSION:-}" ]; then
    work=$(mktemp -d /tmp/plimso-atspi.XXXXXX)
    xvfb=""
    # A service the bus started (xfwm4's settings daemon) may still be writing its files as it
    # exits with the bus: the folder is removed once it is done.
    trap '[ -z "$xvfb" ] || kill $xvfb 2>/dev/null || true; wait 2>/dev/null || true
          for _ in $(seq 50); do rm -rf "$work" 2>/dev/null && break; sleep 0.1; done' EXIT
    # Xvfb picks a free display and writes its number once it accepts clients.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    chmod 700 "$work"
    export DISPLAY=":$(cat "$work/display")" PLIMSO_IN_SESSION=1
    export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work"
    status=0
    dbus-run-session -- "$0" "$@" || status=$?
    exit $status
fi

# Qt switches its accessibility on once the accessibility bus is there; starting the bus
# first saves waiting for it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
# The test scripts import one another; what Python would compile of them stays out of the tree.
export PYTHONDONTWRITEBYTECODE=1
exec "$@"
