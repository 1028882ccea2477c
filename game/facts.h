// What each winning pattern and each word length is, and the numbers that carry meaning.
#pragma once

#include "gamesettings.h"
#include "gamestate.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace plimso {

// Both meters show 4 percent a word, so the default best score of 25 words fills one.
inline constexpr int PercentPerWord = 4;

// The meter's percent for a number of words; far beyond 100 it stops at the int range.
constexpr int meterPercent(std::int64_t words) {
    return int(std::clamp<std::int64_t>(PercentPerWord * words, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

namespace winrules {

constexpr std::int32_t count(const LineCounters &counts, Line line) {
    return counts.at(static_cast<std::size_t>(line));
}
constexpr bool full(const LineCounters &counts, Line line) {
    return count(counts, line) == CardSide;
}
constexpr bool fourCorners(const LineCounters &counts) {
    return count(counts, Line::Corners) == 4;
}
constexpr bool fiveInARow(const LineCounters &counts) {
    for (int n = 1; n <= CardSide; ++n)
        if (full(counts, rowLine(n)) || full(counts, columnLine(n)))
            return true;
    return full(counts, Line::MainDiagonal) || full(counts, Line::AntiDiagonal);
}
constexpr bool blackout(const LineCounters &counts) {
    return count(counts, Line::Total) == CardCellCount;
}
constexpr bool xMarksTheSpot(const LineCounters &counts) {
    return full(counts, Line::MainDiagonal) && full(counts, Line::AntiDiagonal);
}
constexpr bool boxMeIn(const LineCounters &counts) {
    return full(counts, Line::Row1) && full(counts, Line::Row5) && full(counts, Line::Column1) &&
           full(counts, Line::Column5);
}

} // namespace winrules

struct PatternFacts {
    Pattern Code;
    const char *MenuItem;     // the menu item's object name
    const char *MenuCaption;  // with its access key
    const char *LabelCaption; // what LabelGame shows once the menu item chose the pattern
    const char *WinnerTitle;  // the winner dialog's name of the game
    const char *BestScoresTitle;
    const char *StoreKey; // the middle of its stored value names: "Name" + key + suffix
    // Row and column of the free square: a corner for the patterns that need the corners.
    int FreeSquarePlace;
    bool (*Wins)(const LineCounters &);
};

// In code order, which is also the order of the Best Scores rows and the store.
inline constexpr std::array<PatternFacts, 5> PatternTable{{
    {Pattern::FourCorners, "FourCorners1", "&4 Corners", "Four Corners", "4 Corners", "4 Corners",
     "4", 1, winrules::fourCorners},
    {Pattern::FiveInARow, "FiveinaRow1", "5 in a Ro&w", "Five in a Row", "5 In-A-Row", "5 in a Row",
     "5", 3, winrules::fiveInARow},
    {Pattern::Blackout, "BlackOut1", "Blac&k Out", "Blackout", "Blackout", "Blackout", "Out", 3,
     winrules::blackout},
    {Pattern::XMarksTheSpot, "XMarkstheSpot1", "X &Marks the Spot", "X Marks The Spot",
     "X Marks the Spot", "X Marks the Spot", "X", 3, winrules::xMarksTheSpot},
    {Pattern::BoxMeIn, "BoxMeIn1", "Box Me &In", "Box Me In", "Box Me In", "Box Me In", "Box", 1,
     winrules::boxMeIn},
}};

// Box Me In stands above X Marks the Spot in the menu, although its code is the higher one.
inline constexpr std::array MenuPatternOrder{Pattern::FourCorners, Pattern::FiveInARow,
                                             Pattern::Blackout, Pattern::BoxMeIn,
                                             Pattern::XMarksTheSpot};

// What LabelGame shows from start-up until a pattern command changes the pattern.
inline constexpr const char *StartGameLabelCaption = "5-in-a-Row";

inline constexpr auto AllPatterns = [] {
    std::array<Pattern, PatternTable.size()> patterns{};
    for (std::size_t i = 0; i < patterns.size(); ++i)
        patterns.at(i) = PatternTable.at(i).Code;
    return patterns;
}();

// The table's row for a pattern; nothing for a code outside it.
constexpr const PatternFacts *patternFacts(Pattern pattern) {
    for (const PatternFacts &facts : PatternTable)
        if (facts.Code == pattern)
            return &facts;
    return nullptr;
}

struct WordLengthFacts {
    int Length;
    const char *MenuItem;
    const char *MenuCaption;
    Qt::Key Shortcut;
    const char *StoreSuffix; // the end of its stored value names
    const char *WinnerTitle;
    const char *BestScoresPage;
    const char *ShortGuessMessage; // for a guess shorter than the word
};

inline constexpr std::array<WordLengthFacts, 3> WordLengthTable{{
    {5, "N05", "&5  Letter Words", Qt::Key_F5, "", "5 Letter Words", "5 Letters",
     "Please Enter a 5 Letter Word!"},
    {6, "N06", "&6  Letter Words", Qt::Key_F6, "6", "6 Letter Words", "6 Letters",
     "Please Enter a 6 Letter Word!"},
    {7, "N07", "&7  Letter Words", Qt::Key_F7, "7", "7 Letter Words", "7 Letters",
     "Please Enter a 7 Letter Word!"},
}};

inline constexpr auto AllWordLengths = [] {
    std::array<int, WordLengthTable.size()> lengths{};
    for (std::size_t i = 0; i < lengths.size(); ++i)
        lengths.at(i) = WordLengthTable.at(i).Length;
    return lengths;
}();

constexpr const WordLengthFacts *wordLengthFacts(int length) {
    for (const WordLengthFacts &facts : WordLengthTable)
        if (facts.Length == length)
            return &facts;
    return nullptr;
}

} // namespace plimso
