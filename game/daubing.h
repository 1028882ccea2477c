// Marking the drawn numbers on a player's card and testing the card for the game's pattern.
#pragma once

#include "gamesettings.h"
#include "gamestate.h"

namespace plimso {

// Calls feed(line) for each of the counts that a marked cell (row, column) adds to: total, its
// row and column, a diagonal it lies on, and the corners for a corner cell.
template <typename Feed> void forEachLineOf(int row, int column, Feed feed) {
    feed(Line::Total);
    feed(rowLine(row));
    feed(columnLine(column));
    if (row == column)
        feed(Line::MainDiagonal);
    if (row + column == CardSide + 1)
        feed(Line::AntiDiagonal);
    if ((row == 1 || row == CardSide) && (column == 1 || column == CardSide))
        feed(Line::Corners);
}

// Marks every cell of the player's card whose number equals a number of DrawnNumbers, and
// adds one to each of the player's counts that the cell feeds. A free square never matches,
// nor does an empty slot. The slots keep their numbers. Any player other than 1 or 2 has no
// card and marks nothing.
void DaubCard(GameState &state, int player);

// Whether the player's counts show the settings' pattern complete. Reads only the counts;
// false for any other pattern or player.
bool TestWin(const GameSettings &settings, const GameState &state, int player);

} // namespace plimso
