// Marking the drawn numbers on a player's card and testing the card for the game's pattern.
#pragma once

#include "gamesettings.h"
#include "gamestate.h"

namespace plimso {

// Copies W1..W10 into DrawnNumbers, then marks every cell of the player's card whose text
// equals a drawn text: red (player 1) or blue (player 2) with white text, and one more in each
// of the player's counts that the cell feeds. The slots keep their texts. Any player other
// than 1 or 2 has no card and marks nothing.
void DaubCard(GameState &state, int player);

// Whether the player's counts show the settings' pattern complete. Reads only the counts;
// false for any other pattern or player.
bool TestWin(const GameSettings &settings, const GameState &state, int player);

} // namespace plimso
