// Everything the game in progress holds: what its cells, cards, slots and panels mean.
#pragma once

#include "gamesettings.h"
#include "lines.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace plimso {

inline constexpr int GridRows = 5;
inline constexpr int GridColumns = 7;
inline constexpr int HighestDealtNumber = 74;
inline constexpr int HighestDrawnNumber = 75;
inline constexpr int DrawSlotCount = 10;
// What an empty draw slot holds, and what a dry pool yields. No card holds it.
inline constexpr std::int32_t NoNumber = 0;

// A player's numbers 1..75 that can still be drawn this game.
struct NumberPool {
    std::array<std::uint8_t, HighestDrawnNumber>
        InPool{}; // InPool[n - 1] is 1 while n can be drawn
    std::int32_t Remaining = 0;

    bool contains(int number) const { return InPool.at(number - 1) == 1; }
};

// What a guess-grid cell says about its letter.
enum class LetterVerdict {
    NoMatch,      // an open cell, or a letter that is neither exact nor in the word
    InWord,       // the letter stands elsewhere in the secret word
    Exact,        // the right letter in the right place
    UnusedColumn, // a column beyond the word length
};

struct GridCell {
    QString Letter;
    LetterVerdict Verdict = LetterVerdict::NoMatch;
    friend bool operator==(const GridCell &, const GridCell &) = default;
};

// A card cell is marked only by the card's own player, so the card says whose mark it is.
enum class CardMark {
    None,
    Marked,
    FreeSquare, // counted as marked from the start; its dealt number is out of play
};

struct CardCell {
    std::int32_t Number = 0;
    CardMark Mark = CardMark::None;
    friend bool operator==(const CardCell &, const CardCell &) = default;
};

// A card's numbers and marks are kept column by column: element k (from 0) is row k % 5 + 1,
// column k / 5 + 1.
constexpr int cardIndex(int row, int column) {
    return (column - 1) * CardSide + (row - 1);
}

using CardNumbers = std::array<std::int32_t, CardCellCount>;
using CardMarks = std::array<CardMark, CardCellCount>;
// The numbers in the draw slots W1..W10, NoNumber where a slot is empty.
using DrawSlots = std::array<std::int32_t, DrawSlotCount>;

struct GameState {
    int CurrentPlayer = 0;
    int GuessRow = 0; // 1..5 for the next guess, 6 once all five rows are used
    std::int32_t WordCount = 0;
    QString SecretWord;
    std::array<QString, GridColumns> SecretLetters;
    std::array<QString, GridColumns> GuessLetters;
    std::array<std::int32_t, GridColumns> LetterMarks{};
    std::array<CardNumbers, 2> PlayerCard{};
    std::array<CardMarks, 2> PlayerMarks{};
    std::array<NumberPool, 2> NumberPools;
    std::array<LineCounters, 2> PlayerLineCounters{};
    DrawSlots DrawnNumbers{};

    // The start values are those the window opens with: the columns beyond the start-up word
    // length unused.
    std::array<std::array<GridCell, GridColumns>, GridRows> GuessGrid = [] {
        std::array<std::array<GridCell, GridColumns>, GridRows> grid{};
        for (auto &row : grid)
            for (int column = GameSettings{}.WordLength; column < GridColumns; ++column)
                row.at(column).Verdict = LetterVerdict::UnusedColumn;
        return grid;
    }();
    // The pattern that LabelGame names; none until a pattern command chooses one, while the
    // window's own start caption shows.
    std::optional<Pattern> LabelGamePattern;
    // The word the failure panel shows: the secret word as it was when the panel last opened.
    QString LabelShowWord;
    int BestMeterPercent = 100;
    QString GuessText;
    bool PanelYesVisible = false;
    bool PanelSorryVisible = false;

    // Access by the 1-based player, row and column numbers the rules speak in.
    GridCell &gridCell(int row, int column) { return GuessGrid.at(row - 1).at(column - 1); }
    const GridCell &gridCell(int row, int column) const {
        return GuessGrid.at(row - 1).at(column - 1);
    }
    CardCell cardCell(int player, int row, int column) const {
        const int k = cardIndex(row, column);
        return {PlayerCard.at(player - 1).at(k), PlayerMarks.at(player - 1).at(k)};
    }
    CardMark &cardMark(int player, int row, int column) {
        return PlayerMarks.at(player - 1).at(cardIndex(row, column));
    }
    NumberPool &pool(int player) { return NumberPools.at(player - 1); }
    const NumberPool &pool(int player) const { return NumberPools.at(player - 1); }
    LineCounters &lineCounters(int player) { return PlayerLineCounters.at(player - 1); }
    const LineCounters &lineCounters(int player) const { return PlayerLineCounters.at(player - 1); }
    std::int32_t &lineCount(int player, Line line) {
        return lineCounters(player).at(static_cast<int>(line));
    }
    std::int32_t lineCount(int player, Line line) const {
        return lineCounters(player).at(static_cast<int>(line));
    }
};

} // namespace plimso
