#include "daubing.h"

namespace plimso {

namespace {

bool isCorner(int row, int column) {
    return (row == 1 || row == CardSide) && (column == 1 || column == CardSide);
}

void countMarkedCell(GameState &state, int player, int row, int column) {
    ++state.lineCount(player, Line::Total);
    ++state.lineCount(player, rowLine(row));
    ++state.lineCount(player, columnLine(column));
    if (row == column)
        ++state.lineCount(player, Line::MainDiagonal);
    if (row + column == CardSide + 1)
        ++state.lineCount(player, Line::AntiDiagonal);
    if (isCorner(row, column))
        ++state.lineCount(player, Line::Corners);
}

bool anyLineComplete(const GameState &state, int player) {
    for (int n = 1; n <= CardSide; ++n) {
        if (state.lineCount(player, rowLine(n)) == CardSide ||
            state.lineCount(player, columnLine(n)) == CardSide)
            return true;
    }
    return state.lineCount(player, Line::MainDiagonal) == CardSide ||
           state.lineCount(player, Line::AntiDiagonal) == CardSide;
}

} // namespace

void DaubCard(GameState &state, int player) {
    state.DrawnNumbers = state.DrawSlots;
    if (player != 1 && player != 2)
        return;
    const Colour colour = player == 1 ? Colour::Red : Colour::Blue;
    // No test of an earlier mark: in play a player's pool yields each number once a game and
    // a card's numbers differ, so no cell is counted twice and no count passes its largest.
    for (const QString &drawn : state.DrawnNumbers) {
        for (int column = 1; column <= CardSide; ++column) {
            for (int row = 1; row <= CardSide; ++row) {
                CardCell &cell = state.cardCell(player, row, column);
                if (cell.Text != drawn)
                    continue;
                cell.Background = colour;
                cell.Foreground = Colour::White;
                countMarkedCell(state, player, row, column);
            }
        }
    }
}

bool TestWin(const GameSettings &settings, const GameState &state, int player) {
    if (player != 1 && player != 2)
        return false;
    const auto count = [&](Line line) { return state.lineCount(player, line); };
    switch (settings.GamePattern) {
    case Pattern::FourCorners:
        return count(Line::Corners) == 4;
    case Pattern::FiveInARow:
        return anyLineComplete(state, player);
    case Pattern::Blackout:
        return count(Line::Total) == CardCellCount;
    case Pattern::XMarksTheSpot:
        return count(Line::MainDiagonal) == CardSide && count(Line::AntiDiagonal) == CardSide;
    case Pattern::BoxMeIn:
        return count(Line::Row1) == CardSide && count(Line::Row5) == CardSide &&
               count(Line::Column1) == CardSide && count(Line::Column5) == CardSide;
    }
    return false;
}

} // namespace plimso
