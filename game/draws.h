// The players' pools of bingo numbers and the draw of one number.
#pragma once

#include "gamestate.h"
#include "random.h"

#include <QString>

namespace plimso {

// Every number back into both pools; the remaining counts are the new game's to set.
void RefillPools(GameState &state);

// A number taken uniformly from the player's pool as decimal text, or the empty text when the
// pool is empty.
QString DrawNumber(GameState &state, Random &random, int player);

} // namespace plimso
