#!/usr/bin/env bash
# Starts the game on a virtual display with its own session bus and accessibility bus, and
# plays it over AT-SPI alone, as a screen reader sees it.
#
#   play_over_atspi.sh GAME WORDLIST_SOURCE
set -euo pipefail
game=${1:?usage: play_over_atspi.sh GAME WORDLIST_SOURCE}
words=${2:?usage: play_over_atspi.sh GAME WORDLIST_SOURCE}
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${PLIMSO_IN_SESSION:-}" ]; then
    work=$(mktemp -d /tmp/plimso-atspi.XXXXXX)
    trap 'rm -rf "$work"' EXIT
    # Xvfb picks a free display and writes its number once it accepts clients.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(cat "$work/display")"
    export PLIMSO_IN_SESSION=1 HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work"
    chmod 700 "$work"
    exec 3>&-
    dbus-run-session -- "$0" "$@"
    exit $?
fi

# Inside the private session bus: the game asks for the accessibility bus, which the session
# bus starts on demand.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
"$game" >"$HOME/game.log" 2>&1 &
pid=$!
status=0
# There is no window manager on the virtual display to give the new window the focus.
if ! xdotool search --sync --onlyvisible --pid $pid --name '^Plimso - Word Bingo$' \
        windowfocus --sync >/dev/null 2>&1; then
    echo "the game's window did not appear" >&2
    status=1
fi
[ $status -ne 0 ] || /usr/bin/python3 "$here/play_over_atspi.py" "$words" "$pid" || status=$?
# The script closes the game from its menu; a game still running after that is a failure.
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then
    echo "the game did not close from its menu" >&2
    kill $pid; status=1
fi
wait $pid || { code=$?; [ $status -ne 0 ] || { echo "the game ended with status $code" >&2; status=1; }; }
[ $status -eq 0 ] || { echo "--- game output ---" >&2; cat "$HOME/game.log" >&2; }
exit $status
