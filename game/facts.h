// What each winning pattern and each word length is to the rules and the store, and the numbers
// that carry meaning. How they show in the windows and the menu is the look's own table.
#pragma once

#include "lines.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace plimso {

// The best score a store starts with, in words; it fills a meter, so each word is 4 percent.
inline constexpr int DefaultBestScore = 25;
inline constexpr int PercentPerWord = 100 / DefaultBestScore;
static_assert(PercentPerWord * DefaultBestScore == 100, "the default best score fills a meter");

// The meter's percent for a number of words; far beyond 100 it stops at the int range.
constexpr int meterPercent(std::int64_t words) {
    return int(std::clamp<std::int64_t>(PercentPerWord * words, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

// The winning patterns, by the codes the game and the score store know them by: a new one takes
// the next code, and its row comes last in the table below.
enum class Pattern {
    FourCorners = 4,
    FiveInARow = 5,
    Blackout = 6,
    XMarksTheSpot = 7,
    BoxMeIn = 8,
};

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
    // The pattern's name, as the game label and the messages give it.
    const char *Name;
    const char *StoreKey; // the middle of its stored value names: "Name" + key + suffix
    // Row and column of the free square: a corner for the patterns that need the corners.
    int FreeSquarePlace;
    bool (*Wins)(const LineCounters &);
};

// The patterns' names, and every text of the look's table of how they show, are translated in
// this context.
inline constexpr char PatternsContext[] = "Patterns";

// In code order, which is also the order of the Best Scores rows and the store.
inline constexpr auto PatternTable = std::to_array<PatternFacts>({
    {Pattern::FourCorners, QT_TRANSLATE_NOOP("Patterns", "Four Corners"), "4", 1,
     winrules::fourCorners},
    {Pattern::FiveInARow, QT_TRANSLATE_NOOP("Patterns", "Five in a Row"), "5", 3,
     winrules::fiveInARow},
    {Pattern::Blackout, QT_TRANSLATE_NOOP("Patterns", "Blackout"), "Out", 3, winrules::blackout},
    {Pattern::XMarksTheSpot, QT_TRANSLATE_NOOP("Patterns", "X Marks The Spot"), "X", 3,
     winrules::xMarksTheSpot},
    {Pattern::BoxMeIn, QT_TRANSLATE_NOOP("Patterns", "Box Me In"), "Box", 1, winrules::boxMeIn},
});

inline constexpr auto AllPatterns = [] {
    std::array<Pattern, PatternTable.size()> patterns{};
    for (std::size_t i = 0; i < patterns.size(); ++i)
        patterns.at(i) = PatternTable.at(i).Code;
    return patterns;
}();

// The store finds a pattern's scores by its code's distance from the first code, and a word
// length's by its distance from the shortest: both run on without a gap in the tables' order.
constexpr bool codesRunOn() {
    for (std::size_t i = 0; i < PatternTable.size(); ++i)
        if (int(PatternTable.at(i).Code) != int(PatternTable.front().Code) + int(i))
            return false;
    return true;
}
static_assert(codesRunOn(), "a new pattern takes the next code, and its row comes last");

// The table's row for a pattern; nothing for a code outside it.
constexpr const PatternFacts *patternFacts(Pattern pattern) {
    for (const PatternFacts &facts : PatternTable)
        if (facts.Code == pattern)
            return &facts;
    return nullptr;
}

struct WordLengthFacts {
    int Length;
    const char *StoreSuffix; // the end of its stored value names
};

inline constexpr auto WordLengthTable =
    std::to_array<WordLengthFacts>({{5, ""}, {6, "6"}, {7, "7"}});

inline constexpr auto AllWordLengths = [] {
    std::array<int, WordLengthTable.size()> lengths{};
    for (std::size_t i = 0; i < lengths.size(); ++i)
        lengths.at(i) = WordLengthTable.at(i).Length;
    return lengths;
}();

// The columns of the shortest words are in use whatever the word length.
inline constexpr int ShortestWordLength =
    *std::min_element(AllWordLengths.begin(), AllWordLengths.end());

constexpr bool lengthsRunOn() {
    for (std::size_t i = 0; i < WordLengthTable.size(); ++i)
        if (WordLengthTable.at(i).Length != WordLengthTable.front().Length + int(i))
            return false;
    return true;
}
static_assert(lengthsRunOn(), "a new word length is one longer than the last, and comes last");

constexpr const WordLengthFacts *wordLengthFacts(int length) {
    for (const WordLengthFacts &facts : WordLengthTable)
        if (facts.Length == length)
            return &facts;
    return nullptr;
}

} // namespace plimso
