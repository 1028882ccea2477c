// The options a player chooses from the menu: players, word length, pattern and free squares.
#pragma once

#include "facts.h"

#include <array>

namespace plimso {

struct GameSettings {
    int PlayerCount = 1; // 1 or 2
    int WordLength = 5;  // one of the word-length table's (facts.h)
    Pattern GamePattern = Pattern::FiveInARow;
    // FreeSquare[0] is player 1's, FreeSquare[1] player 2's; the menu's check marks show them.
    std::array<bool, 2> FreeSquare{false, false};

    bool freeSquare(int player) const { return FreeSquare.at(player - 1); }
};

} // namespace plimso
