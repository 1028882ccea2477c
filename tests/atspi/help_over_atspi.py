#!/usr/bin/python3
"""Reads the running game's help over AT-SPI, as a screen reader reads it.

F1 opens the help. Its text is what a reader reviews and reads line by line: the colour key
says each colour with its meaning, each example row says its letters with the verdicts the
game would give them (worked out here from the example's own secret word and guess), and the
lines a reader is given stand on the screen where they show. Its links are links: Tab moves
the focus to them, and Enter or their action follows them to the topic they name.

    help_over_atspi.py WORDLIST_SOURCE GAME_PID
"""

import re
import sys

import pyatspi

from play_over_atspi import Failure, Game, check, close, keys, pump, verdicts, wait_for

COLOURS = {
    "green": "Exact: the right letter in the right place.",
    "yellow": "In Word: the letter is in the word, but in another place.",
    "white": "The letter is not in the word, or the word holds no more copies of it.",
    "grey": "Grey columns are not used by words of the chosen length.",
}
CONTENTS = ["How a turn goes", "What the colours mean", "Numbers for a found word",
            "Your card and the patterns", "Free squares", "Two players",
            "The score and the best scores", "Menu commands and keys"]


def line_at(help_text, offset):
    return help_text.queryText().getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)


def caret_line(help_text):
    return line_at(help_text, help_text.queryText().caretOffset)[0].strip()


def open_help(game):
    mark = len(game.events)
    keys("F1")

    def help_text():
        for window in game.app:
            if window is not None and window.name == "Plimso Help":
                found = pyatspi.findAllDescendants(window, lambda o: o is not None
                                                   and o.name == "Help text")
                if found and game.has_focus(found[0]):
                    return found[0]
        return None
    text = wait_for("the help with the focus", help_text)
    check(text in game.focused_since(mark), "the help's text was never told to have the focus")
    # A reader reads a text object; a label would be read by its name alone.
    check(text.getRole() == pyatspi.ROLE_TEXT, "the help is a %s" % text.getRoleName())
    return text


def check_colour_key(all_text):
    for colour, meaning in COLOURS.items():
        check("\n%s, %s\n" % (colour, meaning) in all_text,
              "the colour key does not say %r with %r" % (colour, meaning))
    print("the colour key says its %d colours" % len(COLOURS))


def check_examples(all_text):
    """Each example reads the verdicts the game gives its guess, with the grey columns past
    the word's length."""
    examples = re.findall(r"Secret word (\w+),\nguess (\w+):\n([^\n]*)\n", all_text)
    check(len(examples) >= 4, "%d examples found" % len(examples))
    for secret, guess, said in examples:
        expected = ["%s %s" % (letter, verdict)
                    for letter, verdict in zip(guess, verdicts(secret, guess))]
        expected += ["grey"] * (7 - len(guess))
        check(said == ", ".join(expected),
              "%s for %s reads %r, not %r" % (guess, secret, said, ", ".join(expected)))
    print("%d example rows read their verdicts" % len(examples))


def check_lines_on_screen(help_text):
    """The line at the caret, and the lines a screen review reads, stand inside the view."""
    box = help_text.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    text = help_text.queryText()
    line, start, end = line_at(help_text, text.caretOffset)
    check(line.strip(), "the caret's line is empty")
    x, y, width, height = text.getRangeExtents(start, end, pyatspi.DESKTOP_COORDS)
    check(width > 0 and height > 0, "the caret's line %r has no extents" % line)
    check(box.x <= x and box.y <= y and x + width <= box.x + box.width
          and y + height <= box.y + box.height,
          "the line %r stands at %r, outside the help at %r" % (line, (x, y, width, height),
                                                                 tuple(box)))
    # The place of the line's first letter reads back that letter.
    x, y, width, height = text.getCharacterExtents(start, pyatspi.DESKTOP_COORDS)
    point = text.getOffsetAtPoint(x + width // 2, y + height // 2, pyatspi.DESKTOP_COORDS)
    check(point == start, "the place of %r reads offset %d, not %d" % (line, point, start))


def check_line_by_line(help_text):
    """Down reads the next line of what the reader reads, the example rows beside their
    captions included, and Up the one before."""
    text = help_text.queryText()
    all_text = text.getText(0, -1)
    start = all_text.index("\nguess beard:\n") + 1
    text.setCaretOffset(start)
    wait_for("the caret on the first example", lambda: caret_line(help_text) == "guess beard:")
    expected = ["b exact, e in word, a in word, r in word, d exact, grey, grey",
                "The b and the d are in their places; e, a and r are in the word, each in "
                "another place."]
    for line in expected:
        keys("Down")
        wait_for("the caret on %r" % line, lambda: caret_line(help_text) == line)
    keys("Up")
    wait_for("the caret back on the example row", lambda: caret_line(help_text) == expected[0])
    print("Down and Up read line by line, the example rows included")


def links_of(text):
    return [child for child in text if child is not None and child.getRole() == pyatspi.ROLE_LINK]


def check_links(game, text):
    links = links_of(text)
    names = [link.name for link in links]
    check(names[:len(CONTENTS)] == CONTENTS, "the links are %r" % names)

    # Tab and Shift+Tab move the focus from link to link; a reader is told each one.
    for key, expected in [("Tab", 0), ("Tab", 1), ("Tab", 2), ("shift+Tab", 1)]:
        mark = len(game.events)
        keys(key)
        wait_for("the focus on %r after %s" % (CONTENTS[expected], key),
                 lambda: links[expected] in game.focused_since(mark))
        for obj in (links[expected], text):
            obj.clearCache()
        check(game.has_focus(links[expected]) and not game.has_focus(text),
              "%r is told but has not the focus" % CONTENTS[expected])
        extents = links[expected].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        check(extents.width > 0, "the focused link %r has no place" % CONTENTS[expected])
    print("Tab moves the focus from link to link")

    # Enter follows the focused link: the focus is back in the text, at the topic's heading.
    mark = len(game.events)
    keys("Return")
    wait_for("the text's focus after following a link",
             lambda: text in game.focused_since(mark) and game.has_focus(text))
    check(caret_line(text) == CONTENTS[1], "Enter on a link leads to %r" % caret_line(text))

    # The link's own action follows it too.
    links[3].queryAction().doAction(0)
    wait_for("the caret at the card's topic",
             lambda: caret_line(text) == CONTENTS[3])
    print("Enter and the link's action follow a link")


def main():
    game = Game(int(sys.argv[2]))
    try:
        wait_for("the focus in the guess field", lambda: game.has_focus(game.field))
        text = open_help(game)
        all_text = text.queryText().getText(0, -1)
        check(text.queryText().characterCount == len(all_text),
              "the text's length is not its count")
        check(caret_line(text) == "Plimso Help", "the help opens at %r" % caret_line(text))
        check("\na\n" not in all_text, "a lone letter of a coloured cell is read")
        check_colour_key(all_text)
        check_examples(all_text)
        check_lines_on_screen(text)
        check_line_by_line(text)
        check_lines_on_screen(text)
        keys("ctrl+Home")
        check_links(game, text)
        check_lines_on_screen(text)
        keys("Escape")
        pump(0.5)
    finally:
        close(game)


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
