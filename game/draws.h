// The players' pools of bingo numbers, the draw of one number and the draws a found word earns.
#pragma once

#include "gamestate.h"
#include "random.h"

#include <array>

namespace plimso {

// The numbers a found word earns, keyed by GuessRow at the success step, which is one more than
// the guess that found the word: DrawCountTable[0] belongs to GuessRow 2, [4] to GuessRow 6.
inline constexpr int FirstDrawCountRow = 2;
inline constexpr std::array<int, 5> DrawCountTable{10, 9, 7, 5, 3};

// The entry of DrawCountTable for the row, 0 for a row outside it.
constexpr int drawCount(int guessRow) {
    const int index = guessRow - FirstDrawCountRow;
    if (index < 0 || index >= static_cast<int>(DrawCountTable.size()))
        return 0;
    return DrawCountTable.at(static_cast<std::size_t>(index));
}

// Every number back into both pools; the remaining counts are the new game's to set.
void RefillPools(GameState &state);

// A number taken uniformly from the player's pool, or NoNumber when the pool is empty.
std::int32_t DrawNumber(GameState &state, Random &random, int player);

// The success step: PanelYes shows, and slots 1 to n of DrawnNumbers receive the draws for
// CurrentPlayer, n from DrawCountTable. The slots after the n-th are not touched; a dry pool
// leaves its slots empty.
// The focus is the window's.
void ShowSuccessPanel(GameState &state, Random &random);

} // namespace plimso
