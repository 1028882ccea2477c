#!/usr/bin/python3
"""Plays the running game over AT-SPI alone: guesses until a word is found, then Continue.

Everything is read from accessible names, descriptions, states and values, and done through
the accessible actions and editable text a screen reader uses. The secret word is found the
way a player finds it: each guess keeps only the words of the list that would have given
the same verdicts.

    play_over_atspi.py WORDLIST_SOURCE GAME_PID
"""

import collections
import re
import sys
import time

import pyatspi
from gi.repository import GLib

WORD_LENGTH = 5
DRAWS_BY_GUESS = {1: 10, 2: 9, 3: 7, 4: 5, 5: 3}
MAX_WORDS = 12  # a failed word is shown and passed on; the next one is tried afresh
TIMEOUT = 5.0


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, predicate):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        result = predicate()
        if result:
            return result
        time.sleep(0.02)
    raise Failure("timed out waiting for " + what)


def load_words(source):
    text = open(source, encoding="utf-8").read()
    block = re.search(r"kWord5\{(.*?)\};", text, re.S)
    check(block, "no five-letter list in " + source)
    words = re.findall(r'"([a-z]{5})"', block.group(1))
    check(len(words) > 100, "the five-letter list is too short")
    return words


def verdicts(secret, guess):
    """The game's rule: exact letters first, then each other letter takes the leftmost copy
    of it in the word that is not yet matched."""
    result = ["no match"] * len(guess)
    used = [False] * len(secret)
    for k, letter in enumerate(guess):
        if secret[k] == letter:
            result[k] = "exact"
            used[k] = True
    for k, letter in enumerate(guess):
        if result[k] == "exact":
            continue
        for i, candidate in enumerate(secret):
            if not used[i] and candidate == letter:
                used[i] = True
                result[k] = "in word"
                break
    return tuple(result)


def best_guess(candidates):
    """The candidate whose distinct letters are commonest among the remaining words."""
    frequency = collections.Counter(c for word in candidates for c in set(word))
    return max(candidates, key=lambda word: sum(frequency[c] for c in set(word)))


class Game:
    def __init__(self, pid):
        self.app = wait_for("the game on the accessibility bus", lambda: self.find_app(pid))
        # The window's controls live as long as the game, so they are gathered once; the
        # cells are known by the place their names begin with.
        self.objects = pyatspi.findAllDescendants(self.app, lambda o: o is not None)
        self.places = {}
        for obj in self.objects:
            place = re.match(r"^(Guess grid row \d, column \d|Player \d card row \d, column \d"
                             r"|Number drawn \d+):", obj.name or "")
            if place:
                self.places[place.group(1)] = obj

    @staticmethod
    def find_app(pid):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                pass
        return None

    def all(self, role=None, name=None):
        def matches(obj):
            if obj is None:
                return False
            if role is not None and obj.getRole() != role:
                return False
            return name is None or re.search(name, obj.name or "")

        def still_there_and_matches(obj):
            try:
                return matches(obj)
            except GLib.GError:  # the guess field as it was before it was presented anew
                return False
        return [o for o in self.objects if still_there_and_matches(o)]

    def one(self, role, name):
        found = wait_for("a %s named /%s/" % (pyatspi.Role(role), name),
                         lambda: self.all(role, name))
        check(len(found) == 1, "more than one %s named /%s/" % (pyatspi.Role(role), name))
        return found[0]

    @staticmethod
    def showing(obj):
        return obj.getState().contains(pyatspi.STATE_SHOWING)

    def showing_one(self, role, name):
        found = [o for o in self.all(role, name) if self.showing(o)]
        return found[0] if len(found) == 1 else None

    @staticmethod
    def press(obj):
        action = obj.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check(names, "%r has no action" % obj.name)
        action.doAction(0)

    def field(self):
        """The guess field, looked up afresh: where the focus lands on it again without having
        left it, the game presents it as a new object, so that a screen reader speaks it."""
        panel = self.one(pyatspi.ROLE_PANEL, r"^Guess entry$")
        fields = [c for c in panel if c is not None and c.getRole() == pyatspi.ROLE_TEXT]
        check(len(fields) == 1, "the guess panel holds %d text fields" % len(fields))
        return fields[0]

    def field_has_focus(self):
        return self.field().getState().contains(pyatspi.STATE_FOCUSED)

    def place(self, place):
        obj = self.places.get(place)
        check(obj is not None, "nothing is named after %r" % place)
        name = obj.name
        check(name.startswith(place + ": "), "%r no longer names its place" % name)
        return name[len(place) + 2:]

    def grid_row(self, row):
        return [self.place("Guess grid row %d, column %d" % (row, column))
                for column in range(1, WORD_LENGTH + 1)]

    def slots(self):
        return [self.place("Number drawn %d" % i) for i in range(1, 11)]

    def card(self, player):
        """Each cell's number and whether it is marked, by its place."""
        card = {}
        for row in range(1, 6):
            for column in range(1, 6):
                where = "Player %d card row %d, column %d" % (player, row, column)
                number, _, mark = self.place(where).partition(", ")
                card[where] = (number, mark)
        return card

    def meter(self, name):
        meter = self.one(pyatspi.ROLE_PROGRESS_BAR, name)
        value = meter.queryValue()
        return int(value.currentValue), int(value.maximumValue)

    def guess(self, word):
        field = self.field()
        check(self.showing(field), "the guess field is not showing")
        field.queryEditableText().setTextContents(word)
        text = field.queryText()
        check(text.getText(0, -1) == word, "the field holds %r, not %r"
              % (text.getText(0, -1), word))
        self.press(self.one(pyatspi.ROLE_PUSH_BUTTON, r"^Check Your Guess$"))


def spoken_verdicts(guess_number, guess, seen):
    return "Guess %d: %s" % (guess_number, ", ".join(
        "%s %s" % (letter, verdict) for letter, verdict in zip(guess, seen)))


def marked_words(drawn, card_before):
    """What the field says once Continue has marked `drawn` on player 1's card."""
    numbers = [number for number, _ in card_before.values()]
    marked = [n for n in drawn if n in numbers]
    if not marked:
        return "None of the numbers is on player 1's card"
    return "Marked on player 1's card: " + ", ".join(marked)


def read_verdicts(cells, guess):
    result = []
    for column, name in enumerate(cells, start=1):
        match = re.fullmatch(r"(.), (exact|in word|no match)", name)
        check(match, "grid cell %d reads %r" % (column, name))
        check(match.group(1) == guess[column - 1],
              "grid cell %d shows %r for %r" % (column, match.group(1), guess[column - 1]))
        result.append(match.group(2))
    return tuple(result)


def continue_after_success(game, guess_number, drawn_before_card):
    slots = game.slots()
    drawn = [s for s in slots if s != "empty"]
    check(len(drawn) == DRAWS_BY_GUESS[guess_number],
          "%d numbers drawn after guess %d" % (len(drawn), guess_number))
    check(len(set(drawn)) == len(drawn), "a number was drawn twice: %s" % drawn)
    check(all(1 <= int(n) <= 75 for n in drawn), "a number out of range: %s" % drawn)
    button = game.showing_one(pyatspi.ROLE_PUSH_BUTTON, r"^Continue$")
    check(button is not None, "no Continue button showing on the success panel")
    check(button.getState().contains(pyatspi.STATE_FOCUSED), "Continue does not have the focus")
    told = "Found with guess %d. %d numbers drawn: %s" % (guess_number, len(drawn), ", ".join(drawn))
    check(button.description == told, "the Continue button says %r, not %r"
          % (button.description, told))
    word_before, _ = game.meter(r"^Current Score")

    game.press(button)
    wait_for("the next turn", lambda: all(s == "empty" for s in game.slots()))
    card = game.card(1)
    for place, (number, mark) in drawn_before_card.items():
        expected = "marked" if number in drawn else mark
        check(card[place] == (number, expected), "%s reads %s after the marking, not %s"
              % (place, card[place], (number, expected)))
    check(all(n == "empty" for n in game.grid_row(1)), "the grid was not cleared")
    word_after, full = wait_for("the score to rise", lambda: (
        game.meter(r"^Current Score")[0] == word_before + 1 and game.meter(r"^Current Score")))
    check(full == 25, "the current-score meter is full at %d words, not 25" % full)
    player = game.one(pyatspi.ROLE_LABEL, r"^Turn: ")
    check(player.name == "Turn: Player 1", "after Continue the turn reads %r" % player.name)
    wait_for("the focus in the guess field", game.field_has_focus)
    told = "%s. Player 1's turn, word %d" % (marked_words(drawn, drawn_before_card), word_after)
    check(game.field().description == told, "after Continue the field says %r, not %r"
          % (game.field().description, told))
    marked = sum(1 for _, mark in card.values() if mark == "marked")
    print("found the word with guess %d; drawn %s; %d marked on the card; now word %d"
          % (guess_number, " ".join(drawn), marked, word_after))


def play(words, game):
    wait_for("the focus in the guess field", game.field_has_focus)
    told = game.field().description
    check(told == "New game: 5 letter words, Five in a Row, 1 player. Player 1's turn, word 1",
          "at start the field says %r" % told)
    for attempt in range(1, MAX_WORDS + 1):
        candidates = list(words)
        seen_so_far = []
        card_before = game.card(1)
        for guess_number in range(1, 6):
            check(candidates, "no word of the list fits the verdicts")
            guess = best_guess(candidates)
            game.guess(guess)
            cells = wait_for("row %d to fill" % guess_number, lambda: (
                all(n != "empty" for n in game.grid_row(guess_number))
                and game.grid_row(guess_number)))
            seen = read_verdicts(cells, guess)
            print("word %d, guess %d: %s -> %s" % (attempt, guess_number, guess, ", ".join(seen)))
            if seen == ("exact",) * WORD_LENGTH:
                panel = wait_for("the success panel", lambda: game.showing_one(
                    pyatspi.ROLE_PANEL, r"^Congratulations"))
                check(panel is not None, "no success panel")
                continue_after_success(game, guess_number, card_before)
                return
            seen_so_far.append((guess, seen))
            candidates = [w for w in candidates if verdicts(w, guess) == seen]
            if guess_number < 5:
                wait_for("the focus back in the guess field", game.field_has_focus)
                told = game.field().description
                check(told == spoken_verdicts(guess_number, guess, seen),
                      "after guess %d the field says %r" % (guess_number, told))
        word = wait_for("the failure panel", lambda: game.showing_one(
            pyatspi.ROLE_LABEL, r"^The word was \w+"))
        secret = word.name.split()[-1]
        check(secret in words, "the word shown, %r, is not in the list" % secret)
        for guess, seen in seen_so_far:
            check(verdicts(secret, guess) == seen, "%s read %s for %s, which the rule gives as %s"
                  % (guess, ", ".join(seen), secret, ", ".join(verdicts(secret, guess))))
        print("word %d not found; it was %s" % (attempt, secret))
        button = game.showing_one(pyatspi.ROLE_PUSH_BUTTON, r"^Continue$")
        check(button is not None, "no Continue button showing on the failure panel")
        told = spoken_verdicts(5, *seen_so_far[-1])
        check(button.description == told, "the failure panel's Continue says %r, not %r"
              % (button.description, told))
        game.press(button)
        wait_for("the next word", lambda: all(n == "empty" for n in game.grid_row(1)))
        told = "Player 1's turn, word %d" % (attempt + 1)
        wait_for("the next turn told in the field", lambda: game.field().description == told)
    raise Failure("no word found in %d words" % MAX_WORDS)


def close(game):
    menu_item = game.one(pyatspi.ROLE_MENU_ITEM, r"^Exit$")
    game.press(menu_item)


def main():
    words = load_words(sys.argv[1])
    game = Game(int(sys.argv[2]))
    try:
        play(words, game)
    finally:
        close(game)


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
