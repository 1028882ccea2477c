// Dealing both players' cards at the start of a game.
#pragma once

#include "gamestate.h"
#include "random.h"

namespace plimso {

// Re-seeds the generator from the clock, deals two cards of 25 different numbers from 1 to 74
// and leaves every cell of both unmarked.
void DealCards(GameState &state, Random &random, const Clock &clock);

} // namespace plimso
