// Everything the game in progress holds, including what the window shows of it.
#pragma once

#include "colour.h"

#include <QString>

#include <array>
#include <cstdint>

namespace plimso {

inline constexpr int GridRows = 5;
inline constexpr int GridColumns = 7;
inline constexpr int CardSide = 5;
inline constexpr int CardCellCount = CardSide * CardSide;
inline constexpr int HighestDealtNumber = 74;
inline constexpr int HighestDrawnNumber = 75;
inline constexpr int DrawSlotCount = 10;
inline constexpr int LineCount = 14;

// The fourteen counts a player's card keeps of its marked cells, in this order.
enum class Line {
    Corners,
    Total,
    Row1,
    Row2,
    Row3,
    Row4,
    Row5,
    Column1,
    Column2,
    Column3,
    Column4,
    Column5,
    MainDiagonal,
    AntiDiagonal,
};

constexpr Line rowLine(int row) {
    return static_cast<Line>(static_cast<int>(Line::Row1) + row - 1);
}
constexpr Line columnLine(int column) {
    return static_cast<Line>(static_cast<int>(Line::Column1) + column - 1);
}

using LineCounters = std::array<std::int32_t, LineCount>;

// A player's numbers 1..75 that can still be drawn this game.
struct NumberPool {
    std::array<std::uint8_t, HighestDrawnNumber>
        InPool{}; // InPool[n - 1] is 1 while n can be drawn
    std::int32_t Remaining = 0;

    bool contains(int number) const { return InPool.at(number - 1) == 1; }
};

struct GridCell {
    QString Text;
    Colour Background = Colour::White;
    friend bool operator==(const GridCell &, const GridCell &) = default;
};

struct CardCell {
    QString Text;
    Colour Background = Colour::White;
    Colour Foreground = Colour::Black;
    friend bool operator==(const CardCell &, const CardCell &) = default;
};

// A card's cells and numbers are kept column by column: element k (from 0) is row k % 5 + 1,
// column k / 5 + 1.
constexpr int cardIndex(int row, int column) {
    return (column - 1) * CardSide + (row - 1);
}

struct GameState {
    int CurrentPlayer = 0;
    int GuessRow = 0; // 1..5 for the next guess, 6 once all five rows are used
    std::int32_t WordCount = 0;
    QString SecretWord;
    std::array<QString, GridColumns> SecretLetters;
    std::array<QString, GridColumns> GuessLetters;
    std::array<std::int32_t, GridColumns> LetterMarks{};
    std::array<std::array<std::int32_t, CardCellCount>, 2> PlayerCard{};
    std::array<NumberPool, 2> NumberPools;
    std::array<LineCounters, 2> PlayerLineCounters{};
    std::array<QString, DrawSlotCount> DrawnNumbers;

    // What the window shows. The start values are those the window opens with.
    std::array<std::array<GridCell, GridColumns>, GridRows> GuessGrid{};
    std::array<std::array<CardCell, CardCellCount>, 2> Cards{};
    std::array<QString, DrawSlotCount> DrawSlots; // W1..W10
    QString LabelPlayer = QStringLiteral("Player 1");
    QString LabelGame = QStringLiteral("5-in-a-Row");
    QString LabelShowWord;
    int WordMeterPercent = 4;
    int BestMeterPercent = 100;
    QString GuessText;
    int GuessMaxLength = 5;
    bool PanelYesVisible = false;
    bool PanelSorryVisible = false;

    // Access by the 1-based player, row and column numbers the rules speak in.
    GridCell &gridCell(int row, int column) { return GuessGrid.at(row - 1).at(column - 1); }
    const GridCell &gridCell(int row, int column) const {
        return GuessGrid.at(row - 1).at(column - 1);
    }
    CardCell &cardCell(int player, int row, int column) {
        return Cards.at(player - 1).at(cardIndex(row, column));
    }
    const CardCell &cardCell(int player, int row, int column) const {
        return Cards.at(player - 1).at(cardIndex(row, column));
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
