#!/usr/bin/python3
"""Plays guesses at the game from the keyboard while Orca listens, and checks from Orca's
debug log that every guess's verdict was spoken, in order, as the grid shows it, and that
Orca never held an object the game had taken away. Run inside session.sh.

Each guess is typed with xdotool and sent with Return. What Orca must say for it is worked
out from the window over AT-SPI: the letters and verdicts of the guess's grid row, or, when
a result panel shows, the news on its Continue. The next guess is typed once Orca has said
the last verdict, as a player who listens does; Continue is pressed with Return.

Orca starts with a settings folder of its own, made from orca-customizations.py beside this
script: its log is written line by line, and it has no speech synthesiser (what it would say
is logged all the same). Where Orca is missing or cannot start, the test is skipped with the
reason, by exit status 77.

    orca_speech.py GAME WORDLIST_SOURCE GUESSES SEED
"""

import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time

import pyatspi

from play_over_atspi import (WORD_LENGTH, Failure, Game, check, give_window_the_focus,
                             load_words, pump, read_verdicts, spoken_verdicts, verdicts,
                             wait_for)

SKIP = 77
ORCA_START_TIMEOUT = 30.0
SPEECH_TIMEOUT = 10.0  # seconds to wait for a verdict to be said before typing on
SPEECH_TIMEOUT_AFTER_A_MISS = 1.0  # once Orca has missed one, the rest are not waited for long
MISSES_TO_STOP = 10
# Orca 48 keeps the description it last spoke for an object for up to 2 s, whatever changes it
# is told of, and says that again if the focus comes back within that time (Orca 43 reads it
# anew). No player gets back to the guess field or to Continue that fast but with a word found
# at its first guess typed in under two seconds; each word here starts as late as that.
ORCA_KEEPS_DESCRIPTIONS = 2.1
ORCA_STOP_TIMEOUT = 10.0
SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*)'\s*(\{.*\})?$")
# What Orca logs as it starts listening to the accessibility bus: Orca 43 "Starting ATSPI
# registry", Orca 48 "Starting Atspi main event loop".
LISTENING = re.compile(r"ORCA: Starting ATSPI (registry|main event loop)", re.IGNORECASE)
# What Orca logs when it holds an object the game has already taken away.
DEAD_OBJECT = re.compile(r"ZOMBIE|Interface org\.a11y\.atspi\.Accessible was not found")
HERE = os.path.dirname(os.path.abspath(__file__))


class Skip(Exception):
    pass


def same_speech(spoken, expected):
    """Orca ends a sentence it says with a full stop of its own. Orca 48 says a dialog as it
    opens in one go, its title and text first, its description, the news, last."""
    spoken, expected = spoken.rstrip("."), expected.rstrip(".")
    return spoken == expected or spoken.endswith(" " + expected)


class OrcaLog:
    """Orca's debug log: what it said, and the dead objects it met, read as it is written."""

    def __init__(self, path):
        self.file = open(path, encoding="utf-8", errors="replace")
        self.partial = ""
        self.lines = 0
        self.spoken = []
        self.dead = []

    def read(self):
        self.partial += self.file.read()
        *lines, self.partial = self.partial.split("\n")
        self.lines += len(lines)
        for line in lines:
            match = SPEECH.search(line)
            if match:
                self.spoken.append(match.group(1))
            elif DEAD_OBJECT.search(line):
                self.dead.append(line.strip())
        return lines

    def said_from(self, start, expected):
        """Where Orca first said `expected` at or after utterance `start`, or None."""
        self.read()
        for index in range(start, len(self.spoken)):
            if same_speech(self.spoken[index], expected):
                return index
        return None


class Orca:
    """Orca on the session's display and buses, in a process namespace of its own where the
    system allows one: Orca refuses to start while it sees another Orca of the same user."""

    def __init__(self, home, name="orca"):
        if shutil.which("orca") is None:
            raise Skip("Orca is not installed")
        prefs = os.path.join(home, "orca-settings")
        os.makedirs(prefs, exist_ok=True)
        shutil.copy(os.path.join(HERE, "orca-customizations.py"), prefs)
        # An Orca started again writes a log of its own: `name` tells them apart.
        self.log_path = os.path.join(home, name + ".log")
        self.output_path = os.path.join(home, name + ".out")
        open(self.log_path, "w").close()
        isolate = ["unshare", "--user", "--map-current-user", "--pid", "--fork",
                   "--mount-proc", "--kill-child=TERM"]
        if subprocess.run(isolate + ["true"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode != 0:
            isolate = []
        with open(self.output_path, "w") as output:
            self.process = subprocess.Popen(
                isolate + ["orca", "--user-prefs", prefs, "--debug-file", self.log_path],
                stdout=output, stderr=subprocess.STDOUT)
        self.isolated = bool(isolate)
        self.asked = False
        self.log = OrcaLog(self.log_path)
        self.wait_until_listening()

    def output(self):
        text = open(self.output_path, errors="replace").read().strip()
        return text or "nothing"

    def wait_until_listening(self):
        deadline = time.monotonic() + ORCA_START_TIMEOUT
        while time.monotonic() < deadline:
            if any(LISTENING.search(line) for line in self.log.read()):
                return
            if self.process.poll() is not None:
                raise Skip("Orca ended as it started, with status %d; it said: %s"
                           % (self.process.returncode, self.output()))
            time.sleep(0.05)
        self.stop()
        # Orca writes what is left of a buffered log as it ends.
        check(not any(LISTENING.search(line) for line in self.log.read()),
              "Orca started, but its log was not written as it went: were its "
              "customizations loaded?")
        raise Skip("Orca did not start listening in %d s; it said: %s"
                   % (ORCA_START_TIMEOUT, self.output()))

    def pid(self):
        """Orca's own process: the namespace's first process where there is one."""
        if not self.isolated:
            return self.process.pid
        children = "/proc/%d/task/%d/children" % (self.process.pid, self.process.pid)
        try:
            found = open(children).read().split()
        except OSError:
            found = []
        return int(found[0]) if found else None

    def ask_to_stop(self):
        """Orca shuts down at its next event once asked; the caller makes one."""
        pid = self.pid()
        # A second signal makes Orca give up its shutdown half-way.
        if not self.asked and pid is not None and self.process.poll() is None:
            os.kill(pid, signal.SIGTERM)
            self.asked = True

    def stop(self):
        """Waits for Orca to end; one that will not is killed, and says so. Its log is
        written line by line, so nothing in it is lost either way."""
        self.ask_to_stop()
        try:
            self.process.wait(ORCA_STOP_TIMEOUT)
            return True
        except subprocess.TimeoutExpired:
            # Orca itself, which the namespace's parent then reaps as it ends.
            pid = self.pid()
            if pid is not None:
                os.kill(pid, signal.SIGKILL)
            try:
                self.process.wait(ORCA_STOP_TIMEOUT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            return False


def type_word(word):
    subprocess.run(["xdotool", "type", "--delay", "20", word], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)


class Listener:
    """A player who decides every guess from the verdicts and waits to hear each one."""

    def __init__(self, game, log, words, seed):
        self.game = game
        self.log = log
        self.words = words
        self.random = random.Random(seed)
        self.expected = []  # (what, text, a verdict or not): what Orca must say, in order
        self.heard_up_to = 0
        self.misses = 0
        self.word_started = time.monotonic()

    def hear(self, what, expected, verdict=True):
        """Waits for Orca to say `expected`, as a player waits to hear it before going on; the
        check of what it said comes at the end, from the whole log."""
        self.expected.append((what, expected, verdict))
        deadline = time.monotonic() + (
            SPEECH_TIMEOUT_AFTER_A_MISS if self.misses else SPEECH_TIMEOUT)
        while time.monotonic() < deadline:
            index = self.log.said_from(self.heard_up_to, expected)
            if index is not None:
                self.heard_up_to = index + 1
                return
            time.sleep(0.02)
        self.misses += 1

    def continue_button(self):
        game = self.game
        button = wait_for("a result panel's Continue", lambda: game.showing_one(
            pyatspi.ROLE_PUSH_BUTTON, r"^Continue$"))
        wait_for("the focus on Continue", lambda: game.has_focus(button))
        return button

    def play_word(self, guesses_left, word_number, between_guesses=None):
        """Guesses until the word is found, five guesses are used or `guesses_left` run out;
        returns the number of guesses made. `between_guesses`, where given, is called before
        every guess but the first."""
        game = self.game
        time.sleep(max(0.0, self.word_started + ORCA_KEEPS_DESCRIPTIONS - time.monotonic()))
        candidates = list(self.words)
        for guess_number in range(1, min(5, guesses_left) + 1):
            if between_guesses and guess_number > 1:
                between_guesses()
            guess = self.random.choice(candidates)
            wait_for("the focus in the guess field", lambda: game.has_focus(game.field))
            type_word(guess)
            cells = wait_for("row %d to fill" % guess_number, lambda: (
                all(n != "empty" for n in game.grid_row(guess_number))
                and game.grid_row(guess_number)))
            seen = read_verdicts(cells, guess)
            what = "word %d, guess %d (%s)" % (word_number, guess_number, guess)
            found = seen == ("exact",) * WORD_LENGTH
            if found or guess_number == 5:
                told = self.continue_button().description
                if found:
                    check(re.fullmatch(r"Found with guess %d\. \d+ numbers drawn: [\d, ]+"
                                       % guess_number, told or ""),
                          "%s found the word, but Continue says %r" % (what, told))
                else:
                    check(told == spoken_verdicts(5, guess, seen),
                          "%s: the failure panel's Continue says %r" % (what, told))
            else:
                told = spoken_verdicts(guess_number, guess, seen)
            self.hear(what, told)
            if found or guess_number == 5:
                self.next_word(what)
                return guess_number
            candidates = [w for w in candidates if verdicts(w, guess) == seen]
            check(candidates, "no word of the list fits the verdicts of " + what)
        return guess_number

    def next_word(self, what):
        """Presses Continue with Return and hears what it did; closes the winner's dialog
        when the word won."""
        game = self.game
        subprocess.run(["xdotool", "key", "Return"], check=True)
        self.word_started = time.monotonic()
        outcome = wait_for("the next word or the winner", lambda: game.dialog(
            r"^We Have A Winner") or (all(n == "empty" for n in game.grid_row(1))
                                      and game.has_focus(game.field) and "next"))
        if outcome == "next":
            self.hear("the Continue after " + what, game.field.description, verdict=False)
            return
        self.hear("the winner after " + what, outcome.description, verdict=False)
        ok = [o for o in pyatspi.findAllDescendants(outcome, lambda o: o is not None)
              if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "OK"]
        check(len(ok) == 1, "the winner dialog has %d OK buttons" % len(ok))
        game.press(ok[0])
        wait_for("the winner dialog to close", lambda: not game.dialog(r"^We Have A Winner"))
        give_window_the_focus(game.pid)
        wait_for("the focus back in the guess field", lambda: game.has_focus(game.field))
        self.word_started = time.monotonic()
        self.hear("the new game after the win", game.field.description, verdict=False)
        print("a player won; a new game starts")


def unsaid(spoken, expected):
    """The expected utterances that Orca did not say in their order."""
    missing = []
    at = 0
    for entry in expected:
        text = entry[1]
        index = next((i for i in range(at, len(spoken)) if same_speech(spoken[i], text)), None)
        if index is None:
            missing.append(entry)
        else:
            at = index + 1
    return missing


def tally(entries, verdict):
    return sum(1 for entry in entries if entry[2] == verdict)


def start_game(game_path, env=None):
    """Starts the game, in `env` where given, and gives its window the focus."""
    # The sanitizer build leaves out what the accessibility bus's own library keeps at exit.
    env = dict(os.environ if env is None else env)
    env["LSAN_OPTIONS"] = "suppressions=%s%s" % (
        os.path.join(HERE, "lsan.supp"), ":" + env["LSAN_OPTIONS"] if env.get(
            "LSAN_OPTIONS") else "")
    output = open(os.path.join(os.environ["HOME"], "game.log"), "w")
    process = subprocess.Popen([game_path], stdout=output, stderr=subprocess.STDOUT, env=env)
    # There is no window manager on the virtual display to give the new window the focus.
    try:
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                        str(process.pid), "--name", "^Plimso - Word Bingo$", "windowfocus",
                        "--sync"], check=True, stdout=subprocess.DEVNULL, timeout=60)
    except (subprocess.CalledProcessError, subprocess.TimeoutExpired):
        process.kill()
        raise Failure("the game's window did not appear")
    return process


def close_game(game, game_process, orca):
    """Closes the game from its menu and asks Orca to stop, which it does at the events of the
    game closing."""
    orca.ask_to_stop()
    game.press(game.menu_item(r"^Exit$"))
    try:
        code = game_process.wait(10)
    except subprocess.TimeoutExpired:
        raise Failure("the game did not close from its menu")
    check(code == 0, "the game ended with status %d" % code)


def play(game_path, words_source, guesses, seed):
    orca = Orca(os.environ["HOME"])
    game_process = None
    try:
        game_process = start_game(game_path)
        game = Game(game_process.pid)
        listener = Listener(game, orca.log, load_words(words_source), seed)
        started = time.monotonic()
        wait_for("the focus in the guess field", lambda: game.has_focus(game.field))
        made, word_number = 0, 0
        while made < guesses and listener.misses < MISSES_TO_STOP:
            word_number += 1
            made += listener.play_word(guesses - made, word_number)
        took = time.monotonic() - started
        close_game(game, game_process, orca)
    finally:
        if game_process is not None and game_process.poll() is None:
            game_process.kill()
        stopped = orca.stop()
    if not stopped:
        print("Orca did not stop when asked, and was killed")
    orca.log.read()
    missing = unsaid(orca.log.spoken, listener.expected)
    expected = listener.expected
    print("%d guesses over %d words in %.1f s. In order, Orca said %d of %d verdicts and %d of "
          "%d other news (Continue, the winner, a new game); its log: %d lines, %d utterances, "
          "%d dead objects" % (
              made, word_number, took, tally(expected, True) - tally(missing, True),
              tally(expected, True), tally(expected, False) - tally(missing, False),
              tally(expected, False), orca.log.lines, len(orca.log.spoken), len(orca.log.dead)))
    if listener.misses >= MISSES_TO_STOP:
        print("stopped after %d utterances that Orca did not say in time" % listener.misses)
    check(not missing, "Orca did not say, in order, %d of these: %s" % (len(missing), "; ".join(
        "%s: %r" % (what, text) for what, text, _ in missing[:5])))
    check(not orca.log.dead, "Orca held objects the game had taken away: %s"
          % orca.log.dead[:5])


def run(doc, play, kinds):
    """Runs `play` on the command line's arguments, each made of its kind in `kinds`, and
    gives the exit status: 0, 1 for a failure (with the game's output), SKIP for a skip."""
    if len(sys.argv) != len(kinds) + 1:
        print(doc.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    try:
        play(*(kind(argument) for kind, argument in zip(kinds, sys.argv[1:])))
    except Skip as skip:
        print("SKIP: %s" % skip)
        return SKIP
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        game_log = os.path.join(os.environ["HOME"], "game.log")
        if os.path.exists(game_log):
            print("--- game output ---\n" + open(game_log, errors="replace").read(),
                  file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(run(__doc__, play, (str, str, int, int)))
