#!/usr/bin/python3
"""Plays the running game over AT-SPI alone, as a screen reader sees it.

Everything is read from accessible names, descriptions, states and values, and done through
the accessible actions, the editable text and the keys a screen reader's user presses. The
secret word is found the way a player finds it: each guess keeps only the words of the list
that would have given the same verdicts. Every move's news must reach the reader: told as the
focused control's description, or said by the control the focus lands on. The events the
game sends are counted for each kind of action.

    play_over_atspi.py WORDLIST_SOURCE GAME_PID
"""

import collections
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import Atspi, GLib  # noqa: E402

WORD_LENGTH = 5
DRAWS_BY_GUESS = {1: 10, 2: 9, 3: 7, 4: 5, 5: 3}
MAX_WORDS = 80  # words of a two-player game before it must have been won
TIMEOUT = 5.0
EVENT_KINDS = ["object:state-changed", "object:property-change", "object:children-changed",
               "object:text-changed", "object:text-caret-moved", "object:visible-data-changed",
               "object:bounds-changed", "object:selection-changed", "object:value-changed",
               "object:active-descendant-changed", "object:text-selection-changed", "window",
               "focus"]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def pump(seconds=0.0):
    """Lets the events that arrived reach the listener, for at least `seconds`."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= deadline:
            return
        time.sleep(0.01)


def wait_for(what, predicate, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        pump()
        result = predicate()
        if result:
            return result
        time.sleep(0.02)
    raise Failure("timed out waiting for " + what)


def keys(*names):
    """Presses keys as the player does, through the X server."""
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        pump(0.15)


def give_window_the_focus(pid):
    """What a window manager does when a dialog closes: there is none on the virtual display."""
    subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name",
                    "^Plimso - Word Bingo$", "windowfocus", "--sync"], check=True,
                   stdout=subprocess.DEVNULL)
    pump(0.2)


def load_words(source):
    text = open(source, encoding="utf-8").read()
    block = re.search(r"Words5\{(.*?)\};", text, re.S)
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


def listed(items):
    return items[0] if len(items) == 1 else ", ".join(items[:-1]) + " and " + items[-1]


class Game:
    def __init__(self, pid):
        self.pid = pid
        self.events = []
        pyatspi.Registry.registerEventListener(self.on_event, *EVENT_KINDS)
        self.app = wait_for("the game on the accessibility bus", self.find_app)
        # The window's controls live as long as the game, so they are gathered once, when the
        # start-up is done: player 2's card is made just after the window is first drawn. The
        # cells are known by the place their names begin with.
        self.objects = wait_for("the window's controls, player 2's card among them",
                                self.all_controls)
        self.places = {}
        for obj in self.objects:
            place = re.match(r"^(Guess grid row \d, column \d|Player \d card row \d, column \d"
                             r"|Number drawn \d+)(:|$)", obj.name or "")
            if place:
                self.places[place.group(1)] = obj
        self.field = self.one(pyatspi.ROLE_TEXT, r"^Enter Guess$")

    def all_controls(self):
        found = pyatspi.findAllDescendants(self.app, lambda o: o is not None)
        last_cell = "Player 2 card row 5, column 5"
        return found if any((o.name or "").startswith(last_cell) for o in found) else None

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == self.pid and app.childCount > 0:
                    return app
            except Exception:
                pass
        return None

    def on_event(self, event):
        try:
            if event.host_application.get_process_id() != self.pid:
                return
        except Exception:
            return
        self.events.append(event)

    # What the game sent since `mark` (a length of self.events).
    def since(self, mark):
        pump()
        return self.events[mark:]

    def told_since(self, mark):
        """The descriptions told as text since `mark`, with the object they were told for. A
        description emptied tells nothing (Qt 6.8 sends it as an empty text, and readers say
        nothing of it)."""
        return [(e.source, e.any_data) for e in self.since(mark)
                if e.type == "object:property-change:accessible-description"
                and isinstance(e.any_data, str) and e.any_data]

    def focused_since(self, mark):
        return [e.source for e in self.since(mark)
                if e.type == "object:state-changed:focused" and e.detail1 == 1]

    def expect_news(self, mark, control, news, what):
        """The news reached a reader on `control`: told while the focus was on it, or said by
        it as the focus landed on it."""
        def arrived():
            if (control, news) in self.told_since(mark):
                return True
            return (control in self.focused_since(mark) and self.has_focus(control)
                    and control.description == news)
        try:
            wait_for(what, arrived)
        except Failure:
            raise Failure("%s: %r never reached a reader on %s; it says %r; told: %r" % (
                what, news, control, control.description, self.told_since(mark)))

    def all(self, role=None, name=None, within=None):
        def matches(obj):
            if obj is None:
                return False
            if role is not None and obj.getRole() != role:
                return False
            return name is None or re.search(name, obj.name or "")
        return [o for o in (within or self.objects) if matches(o)]

    def one(self, role, name):
        found = wait_for("a %s named /%s/" % (pyatspi.Role(role), name),
                         lambda: self.all(role, name))
        check(len(found) == 1, "more than one %s named /%s/" % (pyatspi.Role(role), name))
        return found[0]

    def dialog(self, name):
        """A dialog of the game that is showing, looked up afresh: dialogs are made on use."""
        for window in self.app:
            if window is not None and window.getRole() == pyatspi.ROLE_DIALOG \
                    and re.search(name, window.name or "") and self.showing(window):
                return window
        return None

    @staticmethod
    def showing(obj):
        return obj.getState().contains(pyatspi.STATE_SHOWING)

    @staticmethod
    def has_focus(obj):
        return obj.getState().contains(pyatspi.STATE_FOCUSED)

    def menu_shown_since(self, mark, shown):
        """Whether a menu told that it opened (`shown`) or closed since `mark`. A menu's own
        event is waited for, not its state: a state read back can be an old one, and a menu
        that opens and closes again between two looks is never seen open."""
        for event in self.since(mark):
            if event.type == "object:state-changed:showing" and event.detail1 == int(shown):
                try:
                    if event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
                        return True
                except GLib.GError:
                    pass
        return False

    def focused_control(self):
        found = [o for o in self.objects if o is not None and self.has_focus(o)]
        return found[0] if len(found) == 1 else None

    def showing_one(self, role, name):
        found = [o for o in self.all(role, name) if self.showing(o)]
        return found[0] if len(found) == 1 else None

    @staticmethod
    def press(obj):
        action = obj.queryAction()
        check(action.nActions > 0, "%r has no action" % obj.name)
        action.doAction(0)

    def menu_item(self, name):
        return self.one(pyatspi.ROLE_MENU_ITEM, name)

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

    def turn(self):
        return self.one(pyatspi.ROLE_LABEL, r"^Turn: ").name

    def guess(self, word):
        check(self.showing(self.field), "the guess field is not showing")
        self.field.queryEditableText().setTextContents(word)
        text = self.field.queryText()
        check(text.getText(0, -1) == word, "the field holds %r, not %r"
              % (text.getText(0, -1), word))
        self.press(self.one(pyatspi.ROLE_PUSH_BUTTON, r"^Check Your Guess$"))

    def names(self):
        result = {}
        for obj in self.objects:
            try:
                result[obj] = obj.name
            except GLib.GError:
                pass
        return result


def spoken_verdicts(guess_number, guess, seen):
    return "Guess %d: %s" % (guess_number, ", ".join(
        "%s %s" % (letter, verdict) for letter, verdict in zip(guess, seen)))


def marked_words(player, drawn, card_before):
    """What the game says Continue marked of `drawn` on the player's card."""
    numbers = [number for number, _ in card_before.values()]
    marked = [n for n in drawn if n in numbers]
    if not marked:
        return "None of the numbers is on player %d's card" % player
    return "Marked on player %d's card: %s" % (player, ", ".join(marked))


def winning_lines(card):
    """The full rows, columns and diagonals of a card, as the winner's news names them."""
    def full(cells):
        return all(card["Player %d card row %d, column %d" % cell] in (
            (card["Player %d card row %d, column %d" % cell][0], "marked"), ("free square", ""))
            for cell in cells)
    player = int(next(iter(card)).split()[1])
    lines = []
    for r in range(1, 6):
        if full([(player, r, c) for c in range(1, 6)]):
            lines.append("row %d" % r)
    for c in range(1, 6):
        if full([(player, r, c) for r in range(1, 6)]):
            lines.append("column %d" % c)
    if full([(player, i, i) for i in range(1, 6)]):
        lines.append("the diagonal from the top left")
    if full([(player, i, 6 - i) for i in range(1, 6)]):
        lines.append("the diagonal from the top right")
    return lines


def read_verdicts(cells, guess):
    result = []
    for column, name in enumerate(cells, start=1):
        match = re.fullmatch(r"(.), (exact|in word|no match)", name)
        check(match, "grid cell %d reads %r" % (column, name))
        check(match.group(1) == guess[column - 1],
              "grid cell %d shows %r for %r" % (column, match.group(1), guess[column - 1]))
        result.append(match.group(2))
    return tuple(result)


class Player:
    """Plays words from the list as a player who hears every verdict."""

    def __init__(self, words, game):
        self.words = words
        self.game = game
        self.news_checked = 0

    def play_word(self, player):
        """Guesses until the word is found or five guesses are used; returns the guess number
        that found it, or None."""
        game = self.game
        candidates = list(self.words)
        seen_so_far = []
        for guess_number in range(1, 6):
            check(candidates, "no word of the list fits the verdicts")
            guess = best_guess(candidates)
            mark = len(game.events)
            game.guess(guess)
            cells = wait_for("row %d to fill" % guess_number, lambda: (
                all(n != "empty" for n in game.grid_row(guess_number))
                and game.grid_row(guess_number)))
            seen = read_verdicts(cells, guess)
            if seen == ("exact",) * WORD_LENGTH:
                return guess_number, guess, seen_so_far
            seen_so_far.append((guess, seen))
            candidates = [w for w in candidates if verdicts(w, guess) == seen]
            if guess_number < 5:
                game.expect_news(mark, game.field, spoken_verdicts(guess_number, guess, seen),
                                 "guess %d of player %d" % (guess_number, player))
                self.news_checked += 1
        return None, None, seen_so_far

    def found(self, player, guess_number, card_before):
        """Checks the success panel's news and presses its Continue; returns what was drawn."""
        game = self.game
        button = wait_for("the success panel's Continue", lambda: game.showing_one(
            pyatspi.ROLE_PUSH_BUTTON, r"^Continue$"))
        wait_for("the focus on Continue", lambda: game.has_focus(button))
        drawn = [s for s in game.slots() if s != "empty"]
        check(len(drawn) == DRAWS_BY_GUESS[guess_number],
              "%d numbers drawn after guess %d" % (len(drawn), guess_number))
        check(len(set(drawn)) == len(drawn), "a number was drawn twice: %s" % drawn)
        check(all(1 <= int(n) <= 75 for n in drawn), "a number out of range: %s" % drawn)
        told = "Found with guess %d. %d numbers drawn: %s" % (
            guess_number, len(drawn), ", ".join(drawn))
        check(button.description == told, "the Continue button says %r, not %r"
              % (button.description, told))
        self.news_checked += 1
        return button, drawn

    def failed(self, seen_so_far):
        game = self.game
        word = wait_for("the failure panel", lambda: game.showing_one(
            pyatspi.ROLE_LABEL, r"^The word was \w+"))
        secret = word.name.split()[-1]
        check(secret in self.words, "the word shown, %r, is not in the list" % secret)
        for guess, seen in seen_so_far:
            check(verdicts(secret, guess) == seen, "%s read %s for %s, which the rule gives "
                  "as %s" % (guess, ", ".join(seen), secret, ", ".join(verdicts(secret, guess))))
        button = game.showing_one(pyatspi.ROLE_PUSH_BUTTON, r"^Continue$")
        check(button is not None, "no Continue button showing on the failure panel")
        wait_for("the focus on Continue", lambda: game.has_focus(button))
        told = spoken_verdicts(5, *seen_so_far[-1])
        check(button.description == told, "the failure panel's Continue says %r, not %r"
              % (button.description, told))
        self.news_checked += 1
        return button, secret


def check_quiet_actions(game, player):
    """Counts the events of the actions a player repeats, against what they change."""
    mark = len(game.events)
    pump(10)
    idle = game.since(mark)
    check(not idle, "ten idle seconds sent %d events: %s" % (
        len(idle), collections.Counter(e.type for e in idle)))
    print("events: 10 idle seconds: 0")

    # A guess: its own row's cells, and the field's text and news.
    row = [game.places["Guess grid row 1, column %d" % c] for c in range(1, WORD_LENGTH + 1)]
    mark = len(game.events)
    game.guess("qqqqq")
    cells = wait_for("row 1 to fill", lambda: (
        all(n != "empty" for n in game.grid_row(1)) and game.grid_row(1)))
    game.expect_news(mark, game.field, spoken_verdicts(1, "qqqqq", read_verdicts(cells, "qqqqq")),
                     "a guess")
    pump(0.5)
    sent = game.since(mark)
    strangers = [e for e in sent if e.source not in row and e.source != game.field]
    check(not strangers, "a guess sent events of other objects: %s" % [
        (e.type, e.source.name) for e in strangers])
    print("events: a guess: %d, all of its row or the field" % len(sent))

    # A new game: only what changed, and nothing of player 2's hidden card.
    for what, press in (("F2", lambda: keys("F2")),):
        before = game.names()
        mark = len(game.events)
        press()
        game.expect_news(mark, game.field, "New game: 5 letter words, Five in a Row, 1 player. "
                         "Player 1's turn, word 1", what)
        pump(0.5)
        sent = game.since(mark)
        after = game.names()
        renamed = [e.source for e in sent
                   if e.type == "object:property-change:accessible-name"]
        unchanged = [o.name for o in renamed if before.get(o) == after.get(o)]
        check(not unchanged, "%s renamed what did not change: %s" % (what, unchanged))
        hidden = [o.name for o in renamed if (o.name or "").startswith("Player 2 card")]
        check(not hidden, "%s renamed the hidden card's cells: %s" % (what, hidden))
        print("events: %s: %d, %d of them names that changed" % (what, len(sent), len(renamed)))

    # A menu closed with Escape, and an option chosen that is already set, start nothing: the
    # field, where the focus comes back, tells nothing and reads no news again.
    for what, path in (("Escape out of a menu", ["alt+p", "Escape", "Escape"]),
                       ("the option already set", ["alt+g", "Return"])):
        mark = len(game.events)
        menu_keys(game, what, path)
        wait_for("the focus in the guess field after " + what,
                 lambda: game.has_focus(game.field))
        pump(0.5)
        told = [text for source, text in game.told_since(mark) if source == game.field]
        check(not told, "%s told %r" % (what, told))
        check(not game.field.description, "after %s the field reads %r again"
              % (what, game.field.description))
        print("events: %s: nothing told, the field reads no news again" % what)

    # The access key of player 2's menu, disabled with one player, says so where the focus is.
    mark = len(game.events)
    keys("alt+y")
    game.expect_news(mark, game.field, "Player 2 Options menu, unavailable",
                     "the key of the disabled menu")
    check(not game.menu_shown_since(mark, True), "the disabled menu opened")
    check(game.has_focus(game.field), "the key of the disabled menu took the focus away")
    print("events: the key of the disabled menu says it is unavailable")

    # Best Scores: made, shown and closed without telling of states that never changed.
    mark = len(game.events)
    keys("F3")
    wait_for("the Best Scores dialog", lambda: game.dialog(r"^Plimso Best Scores"))
    pump(1)
    sent = game.since(mark)
    kinds = collections.Counter(e.type for e in sent)
    enabled = [(e.source.getRoleName(), e.source.name) for e in sent
               if e.type == "object:state-changed:enabled"]
    check(not enabled, "Best Scores told of enabled states: %s" % enabled)
    # Qt 6.8 tells that each part a table hides as it is made (its scroll bars, their holders)
    # is hidden: no news of an object that never showed.
    shown = {e.source for e in sent if e.type == "object:state-changed:showing" and e.detail1}
    news = [e for e in sent if not (e.type == "object:state-changed:showing" and not e.detail1
                                    and e.source not in shown)]
    check(len(news) <= 60, "opening Best Scores sent %d events besides hidden parts hidden: %s"
          % (len(news), collections.Counter(e.type for e in news)))
    print("events: F3: %d, %d of them news" % (len(sent), len(news)))
    keys("Escape")
    wait_for("the Best Scores dialog to close", lambda: not game.dialog(r"^Plimso Best Scores"))
    give_window_the_focus(game.pid)
    wait_for("the focus back in the guess field", lambda: game.has_focus(game.field))


def check_options_read_their_marks(game):
    """The option items, which show a mark only while set, read as checked or as "not
    checked"."""
    for name, checked in [(r"^1  Player$", True), (r"^2  Players$", False),
                          (r"^5  Letter Words$", True), (r"^6  Letter Words$", False),
                          (r"^5 in a Row$", True), (r"^Black Out$", False)]:
        item = game.menu_item(name)
        states = item.getState()
        check(states.contains(pyatspi.STATE_CHECKED) == checked,
              "%r reads as %s" % (name, "not checked" if checked else "checked"))
        told = item.description
        check(told == ("" if checked else "not checked"), "%r is described %r" % (name, told))
    print("the option items read as checked or not checked")


def check_player_two_card_shows(game):
    """Chooses "2 Players" while a reader keeps what it read of the hidden card, as a screen
    reader does: the card's panel and cells must then read as showing and visible."""
    panel = game.one(pyatspi.ROLE_PANEL, r"^Player 2 card$")
    cells = [o for o in game.objects if (o.name or "").startswith("Player 2 card row")]
    check(len(cells) == 25, "player 2's card has %d cells" % len(cells))
    item = game.menu_item(r"^2  Players$")
    result = {}

    def read_states(key):
        result[key] = [(o.getState().contains(pyatspi.STATE_SHOWING),
                        o.getState().contains(pyatspi.STATE_VISIBLE)) for o in [panel] + cells]

    def choose():
        read_states("before")
        game.press(item)
        return False

    def look_again():
        read_states("after")
        Atspi.event_quit()
        return False

    # A reader's cache of the states it read lives while its event loop runs.
    GLib.timeout_add(300, choose)
    GLib.timeout_add(1500, look_again)
    Atspi.event_main()
    check(result.get("before") and all(s == (False, False) for s in result["before"]),
          "player 2's card read as shown before it was: %s" % result.get("before"))
    check(result.get("after") and all(s == (True, True) for s in result["after"]),
          "player 2's card does not read as showing and visible once shown: %s"
          % result.get("after"))
    names = [o.name for o in cells]
    check(all(re.fullmatch(r"Player 2 card row \d, column \d: \d+, not marked", n)
              for n in names), "player 2's card reads %s" % names[:3])
    # What a review of the window reads: the card, and not the logo that it covers.
    logos = game.all(name=r"^Plimso logo$")
    check(len(logos) == 1, "%d objects are named Plimso logo" % len(logos))
    logo = logos[0]
    wait_for("the covered logo to stop showing", lambda: not game.showing(logo))
    print("player 2's card reads as showing and visible once shown, with its numbers")


def heard_as_it_opens(dialog):
    """What a reader reads of a dialog as it opens, from what it is given: the dialog's name,
    the names of the showing labels that label nothing and hold three words or more (fewer
    Orca leaves out), by line and from the left, then the description."""
    def place(obj):
        extents = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return extents.y, extents.x

    labels = sorted((o for o in pyatspi.findAllDescendants(dialog, lambda o: o is not None)
                     if o.getRole() == pyatspi.ROLE_LABEL and Game.showing(o)), key=place)
    return [dialog.name] + [o.name for o in labels if not o.getRelationSet()
                            and len((o.name or "").split()) >= 3] + [dialog.description]


def heard_times(game, mark, control, news):
    """How often a reader on `control` heard `news` since `mark`, where the control did not
    have the focus: each time it was told while the focus was on the control (a reader leaves
    a change elsewhere alone; Qt 6.8 sends its text then too), and each time the focus landed
    on the control after its description last changed, which a reader then reads as the
    control's description."""
    told = 0
    landings = 0
    focused = False
    for event in game.since(mark):
        if event.source != control:
            continue
        if event.type == "object:property-change:accessible-description":
            if event.any_data == news:
                told += 1 if focused else 0
            else:
                # Qt's own event of the change, which carries the object, not the text: a
                # focus landing before it read the description that was.
                landings = 0
        elif event.type == "object:state-changed:focused":
            focused = event.detail1 == 1
            landings += 1 if focused else 0
    return told + (landings if control.description == news else 0)


def play_to_a_win(player_of, game):
    """Plays a two-player game with both free squares until a player wins."""
    # Both players' free squares, player 1's menu first.
    for item in game.all(pyatspi.ROLE_MENU_ITEM, r"^Free Square$"):
        game.press(item)
    settings = ("5 letter words, Five in a Row, 2 players, a free square on player 1's card, "
                "a free square on player 2's card")
    wait_for("the new game told", lambda: game.field.description ==
             "New game: %s. Player 1's turn, word 1" % settings)
    for words in range(1, MAX_WORDS + 1):
        turn = re.fullmatch(r"Turn: Player (\d)", game.turn())
        check(turn, "the turn reads %r" % game.turn())
        player = int(turn.group(1))
        card_before = game.card(player)
        guess_number, _, seen_so_far = player_of.play_word(player)
        if guess_number is None:
            button, secret = player_of.failed(seen_so_far)
            mark = len(game.events)
            game.press(button)
            wait_for("the next word", lambda: all(n == "empty" for n in game.grid_row(1)))
            next_turn = re.fullmatch(r"Turn: (Player \d)", game.turn()).group(1)
            game.expect_news(mark, game.field, "%s's turn, word %d" % (
                next_turn, meter_word(game)), "the turn after a failed word")
            print("player %d missed %s" % (player, secret))
            continue
        button, drawn = player_of.found(player, guess_number, card_before)
        mark = len(game.events)
        game.press(button)
        winner = wait_for("the next turn or the winner", lambda: game.dialog(
            r"^We Have A Winner") or (all(s == "empty" for s in game.slots()) and "next"))
        if winner != "next":
            card = game.card(player)
            told = "%s. Player %d wins with %s" % (
                marked_words(player, drawn, card_before), player,
                listed(winning_lines(card)))
            check(winner.description == told, "the winner dialog says %r, not %r"
                  % (winner.description, told))
            player_of.news_checked += 1
            print("player %d won with word %d: %s" % (player, meter_word(game), told))
            # Every text of the dialog, in the order it is read on the screen: the labels
            # "Name:" and "Score:" are heard with the values they stand before.
            heard = heard_as_it_opens(winner)
            expected = [r"We Have A Winner", r"Congratulations, Player %d" % player,
                        r"Best Score For This Game", r"Game won: 5 In-A-Row", r"5 Letter Words",
                        r"Best score, name: .*", r"Best score: \d+", r"Your Score For This Game",
                        r"Your score: %d" % meter_word(game), re.escape(told)]
            check(len(heard) == len(expected) and all(
                re.fullmatch(e, h) for e, h in zip(expected, heard)),
                "the winner dialog is heard as %r" % heard)
            ok = [o for o in pyatspi.findAllDescendants(winner, lambda o: o is not None)
                  if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "OK"]
            check(len(ok) == 1, "the winner dialog has %d OK buttons" % len(ok))
            mark = len(game.events)
            game.press(ok[0])
            wait_for("the winner dialog to close", lambda: not game.dialog(r"^We Have A Winner"))
            give_window_the_focus(game.pid)
            wait_for("the focus back in the guess field", lambda: game.has_focus(game.field))
            new_game = "New game: %s. Player 1's turn, word 1" % settings
            game.expect_news(mark, game.field, new_game, "the game after the win")
            pump(0.5)
            check(heard_times(game, mark, game.field, new_game) == 1,
                  "the new game after the win reached a reader %d times"
                  % heard_times(game, mark, game.field, new_game))
            player_of.news_checked += 1
            return
        next_turn = re.fullmatch(r"Turn: (Player \d)", game.turn()).group(1)
        game.expect_news(mark, game.field, "%s. %s's turn, word %d" % (
            marked_words(player, drawn, card_before), next_turn, meter_word(game)),
            "the Continue of player %d" % player)
        player_of.news_checked += 1
        print("player %d found a word with guess %d; drawn %s" % (
            player, guess_number, " ".join(drawn)))
    raise Failure("no one won in %d words" % MAX_WORDS)


def meter_word(game):
    meter = game.one(pyatspi.ROLE_LABEL, r"^Current Score: word \d+ of 25$")
    return int(meter.queryValue().currentValue)


# Menu commands from the keyboard, and the control that must have the focus afterwards.
MENU_PATHS = [
    ("a menu closed with Escape, then a word length from another",
     ["alt+p", "Escape", "alt+g", "Down", "Down", "Down", "Return"], "field"),
    ("a word length back", ["alt+g", "Down", "Down", "Return"], "field"),
    ("a free square after Escape", ["alt+p", "Escape", "alt+p", "Return"], "field"),
    ("the free square again", ["alt+p", "Return"], "field"),
    ("New Game", ["alt+f", "Return"], "field"),
    ("a pattern after Escape", ["alt+h", "Escape", "alt+g", "Up", "Return"], "field"),
    ("the pattern back", ["alt+g", "Up", "Up", "Up", "Up", "Return"], "field"),
    ("Best Scores, closed", ["alt+f", "Down", "Return", "dialog", "Escape", "closed"], "field"),
    ("About, closed", ["alt+h", "Down", "Return", "dialog", "Escape", "closed"], "field"),
]


def menu_keys(game, what, path):
    """Presses the keys of `path`; the next key goes to a menu only once it is open, or to
    the window only once the menu has closed."""
    menu_open = False
    for key in path:
        mark = len(game.events)
        keys(key)
        if key.startswith("alt+"):
            wait_for("a menu to open for " + what, lambda: game.menu_shown_since(mark, True))
            menu_open = True
        elif key in ("Return", "Escape") and menu_open:
            wait_for("the menu to close for " + what,
                     lambda: game.menu_shown_since(mark, False))
            menu_open = False


def check_menu_paths(game):
    for what, path, expected in MENU_PATHS:
        pressed = []
        for step in path + ["end"]:
            if step not in ("dialog", "closed", "end"):
                pressed.append(step)
                continue
            menu_keys(game, what, pressed)
            pressed = []
            if step == "dialog":
                wait_for("a dialog for " + what, lambda: any(
                    w is not None and w.getRole() == pyatspi.ROLE_DIALOG and game.showing(w)
                    for w in game.app))
            elif step == "closed":
                give_window_the_focus(game.pid)
        check(expected == "field", "unknown control " + expected)
        try:
            wait_for("the focus in the guess field", lambda: game.has_focus(game.field))
        except Failure:
            raise Failure("after %s the focus is on %s" % (what, game.focused_control()))
        # Typed letters land in the field, not in the menu bar.
        keys("q")
        wait_for("the typed letter in the field after " + what,
                 lambda: game.field.queryText().getText(0, -1).endswith("q"))
        keys("BackSpace")
        print("after %s the focus is in the guess field" % what)


def close(game):
    game.press(game.menu_item(r"^Exit$"))


def main():
    words = load_words(sys.argv[1])
    game = Game(int(sys.argv[2]))
    player = Player(words, game)
    try:
        wait_for("the focus in the guess field", lambda: game.has_focus(game.field))
        told = game.field.description
        check(told == "New game: 5 letter words, Five in a Row, 1 player. Player 1's turn, word 1",
              "at start the field says %r" % told)
        check_options_read_their_marks(game)
        check_quiet_actions(game, player)
        check_menu_paths(game)
        check_player_two_card_shows(game)
        play_to_a_win(player, game)
        print("%d announcements checked" % player.news_checked)
    finally:
        close(game)


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
