#!/usr/bin/env bash
# Starts the game and plays it over AT-SPI alone, or runs another script of this folder on it
# (help_over_atspi.py); run inside session.sh.
#
#   session.sh play_over_atspi.sh GAME WORDLIST_SOURCE [SCRIPT]
set -euo pipefail
game=${1:?usage: play_over_atspi.sh GAME WORDLIST_SOURCE}
words=${2:?usage: play_over_atspi.sh GAME WORDLIST_SOURCE}
script=${3:-play_over_atspi.py}
here=$(cd "$(dirname "$0")" && pwd)

# The sanitizer build leaves out what the accessibility bus's own library keeps at exit.
LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
    "$game" >"$HOME/game.log" 2>&1 &
pid=$!
status=0
# There is no window manager on the virtual display to give the new window the focus.
if ! xdotool search --sync --onlyvisible --pid $pid --name '^Plimso - Word Bingo$' \
        windowfocus --sync >/dev/null 2>&1; then
    echo "the game's window did not appear" >&2
    status=1
fi
[ $status -ne 0 ] || /usr/bin/python3 "$here/$script" "$words" "$pid" || status=$?
# The script closes the game from its menu; a game still running after that is a failure.
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then
    echo "the game did not close from its menu" >&2
    kill $pid
    status=1
fi
code=0
wait $pid || code=$?
if [ $status -eq 0 ] && [ $code -ne 0 ]; then
    echo "the game ended with status $code" >&2
    status=1
fi
[ $status -eq 0 ] || { echo "--- game output ---" >&2; cat "$HOME/game.log" >&2; }
exit $status
