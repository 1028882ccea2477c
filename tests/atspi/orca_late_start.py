#!/usr/bin/python3
"""Starts the game on a desktop where accessibility is off, as it is for a new user, then Orca,
and checks that the game becomes readable: a guess's verdict must be spoken. Orca is then
stopped and started again, as after a crash or a restart from its key, and the next guess's
verdict must be spoken too. Run inside session.sh, whose fresh HOME is a new user's.

The game is started without what session.sh sets to force Qt's accessibility on, so that it
learns of the screen reader only as it would on a real desktop: from the accessibility bus's
status. Skipped, by exit status 77, where Orca is missing or cannot start.

    orca_late_start.py GAME WORDLIST_SOURCE SEED
"""

import os
import re
import subprocess
import sys
import time

from orca_speech import Listener, Orca, close_game, run, start_game, unsaid
from play_over_atspi import Failure, Game, check, load_words, wait_for

# Set by session.sh so that Qt is accessible from its start; a new user's desktop has neither.
FORCED_ON = ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY")


def accessibility_status():
    """The accessibility bus's own status: whether accessibility, and a screen reader, are on."""
    output = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.freedesktop.DBus.Properties.GetAll", "string:org.a11y.Status"],
        check=True, capture_output=True, text=True).stdout
    return {key: value == "true" for key, value in
            re.findall(r'string "(\w+)"\s+variant\s+boolean (\w+)', output)}


def play(game_path, words_source, seed):
    status = accessibility_status()
    check(status and not any(status.values()), "accessibility is on before any screen reader started "
          "(%s), so the game would be readable from its start" % status)
    env = {k: v for k, v in os.environ.items() if k not in FORCED_ON}
    game_process = start_game(game_path, env)
    orcas = []
    try:
        # The game is settled, and silent, before the screen reader comes.
        time.sleep(1)
        orcas.append(Orca(os.environ["HOME"], "orca-first"))
        started = time.monotonic()
        game = Game(game_process.pid)
        print("the game was on the accessibility bus %.1f s after Orca started"
              % (time.monotonic() - started))
        listener = Listener(game, orcas[-1].log, load_words(words_source), seed)
        wait_for("the focus in the guess field", lambda: game.has_focus(game.field))

        def restart_orca():
            orcas[-1].stop()
            orcas.append(Orca(os.environ["HOME"], "orca-again"))
            listener.log = orcas[-1].log
            listener.heard_up_to = 0

        made = listener.play_word(2, 1, restart_orca)
        if made == 1:
            # The first guess found the word: the restart comes before the next word's guess.
            restart_orca()
            listener.play_word(1, 2)
        close_game(game, game_process, orcas[-1])
    finally:
        if game_process.poll() is None:
            game_process.kill()
        for orca in orcas:
            orca.stop()
    spoken = []
    for orca in orcas:
        orca.log.read()
        spoken += orca.log.spoken
    missing = unsaid(spoken, listener.expected)
    check(not missing, "Orca did not say, in order: %s" % "; ".join(
        "%s: %r" % (what, text) for what, text, _ in missing))
    check(not any(orca.log.dead for orca in orcas), "Orca held objects the game had taken "
          "away: %s" % [orca.log.dead[:3] for orca in orcas])
    print("Orca started after the game, and started again, said all %d news: %s"
          % (len(listener.expected), "; ".join(text for _, text, _ in listener.expected)))


if __name__ == "__main__":
    sys.exit(run(__doc__, play, (str, str, int)))
