// The options a player chooses from the menu: players, word length, pattern and free squares.
#pragma once

#include <array>

namespace plimso {

// The winning patterns. The codes are the ones the rest of the game and the score store use;
// what each pattern is lies in the pattern table (facts.h).
enum class Pattern {
    FourCorners = 4,
    FiveInARow = 5,
    Blackout = 6,
    XMarksTheSpot = 7,
    BoxMeIn = 8,
};

struct GameSettings {
    int PlayerCount = 1; // 1 or 2
    int WordLength = 5;  // 5, 6 or 7
    Pattern GamePattern = Pattern::FiveInARow;
    // FreeSquare[0] is player 1's, FreeSquare[1] player 2's; the menu's check marks show them.
    std::array<bool, 2> FreeSquare{false, false};

    bool freeSquare(int player) const { return FreeSquare.at(player - 1); }
};

} // namespace plimso
