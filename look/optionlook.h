// How each pattern and each word length shows: its menu item, the captions of the windows and
// dialogs, the message for a short guess, and what a screen reader is told a win was made with.
#pragma once

#include "game/facts.h"
#include "game/gamesettings.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace plimso {

struct PatternLook {
    Pattern Code;
    const char *MenuItem;    // the menu item's object name
    const char *MenuCaption; // with its access key
    const char *WinnerTitle; // the winner dialog's name of the game
    const char *BestScoresTitle;
    // What a screen reader is told a win was made with; none where the complete lines are
    // named one by one.
    const char *WonWith;
};

// In the order the menu shows them: Box Me In stands above X Marks the Spot, although its code
// is the higher one. Its texts are translated in the context PatternsContext.
inline constexpr auto PatternMenu = std::to_array<PatternLook>({
    {Pattern::FourCorners, "FourCorners1",
     //: A pattern's item in the Game Options menu, the & before its key
     QT_TRANSLATE_NOOP("Patterns", "&4 Corners"),
     //: A pattern's name in the winner dialog and in the Best Scores table, which have little
     //: room for it
     QT_TRANSLATE_NOOP("Patterns", "4 Corners"), QT_TRANSLATE_NOOP("Patterns", "4 Corners"),
     //: What a winning card was made with, to a screen reader: "Player 1 wins with the four
     //: corners"
     QT_TRANSLATE_NOOP("Patterns", "the four corners")},
    {Pattern::FiveInARow, "FiveinaRow1", QT_TRANSLATE_NOOP("Patterns", "5 in a Ro&w"),
     QT_TRANSLATE_NOOP("Patterns", "5 In-A-Row"), QT_TRANSLATE_NOOP("Patterns", "5 in a Row"),
     nullptr},
    {Pattern::Blackout, "BlackOut1", QT_TRANSLATE_NOOP("Patterns", "Blac&k Out"),
     QT_TRANSLATE_NOOP("Patterns", "Blackout"), QT_TRANSLATE_NOOP("Patterns", "Blackout"),
     QT_TRANSLATE_NOOP("Patterns", "every square of the card")},
    {Pattern::BoxMeIn, "BoxMeIn1", QT_TRANSLATE_NOOP("Patterns", "Box Me &In"),
     QT_TRANSLATE_NOOP("Patterns", "Box Me In"), QT_TRANSLATE_NOOP("Patterns", "Box Me In"),
     QT_TRANSLATE_NOOP("Patterns", "the border of the card")},
    {Pattern::XMarksTheSpot, "XMarkstheSpot1", QT_TRANSLATE_NOOP("Patterns", "X &Marks the Spot"),
     QT_TRANSLATE_NOOP("Patterns", "X Marks the Spot"),
     QT_TRANSLATE_NOOP("Patterns", "X Marks the Spot"),
     QT_TRANSLATE_NOOP("Patterns", "both diagonals")},
});

struct WordLengthLook {
    int Length;
    const char *MenuItem;
    Qt::Key Shortcut;
};

inline constexpr auto WordLengthMenu = std::to_array<WordLengthLook>({
    {5, "N05", Qt::Key_F5},
    {6, "N06", Qt::Key_F6},
    {7, "N07", Qt::Key_F7},
});

// The look of a pattern or a word length; nothing for one outside the tables.
const PatternLook *patternLook(Pattern pattern);
const WordLengthLook *wordLengthLook(int length);

// "&5  Letter Words", "5 Letter Words", "5 Letters".
QString wordLengthMenuCaption(int length);
QString wordLengthTitle(int length);
QString wordLengthPageCaption(int length);

// What a screen reader is told as the access key of a disabled menu is pressed: "Player 2
// Options menu, unavailable", from the menu's title with its access key marked.
QString unavailableMenuSpoken(const QString &title);

// The pattern's menu caption, its title in the winner dialog and in the rows of the Best Scores
// dialog, and what a win with it was made with; empty for a pattern outside the table, and
// what a win was made with also for a pattern whose lines are named one by one.
QString patternMenuCaption(Pattern pattern);
QString winnerTitle(Pattern pattern);
QString bestScoresTitle(Pattern pattern);
QString wonWithSpoken(Pattern pattern);

} // namespace plimso
