// Starting a fresh game, and the clearing steps it shares with the turn change.
#pragma once

#include "gamesettings.h"
#include "gamestate.h"
#include "random.h"

#include <functional>

namespace plimso {

// Sets the best meter for the settings' pattern and word length; the score store provides it.
using BestMeterUpdate = std::function<void(const GameSettings &, GameState &)>;

// Throws the game in progress away: new cards, full pools, an empty grid and slots, a new
// secret word, player 1 on word 1, free squares, and the best meter. Leaves the result panels,
// LabelGame and the settings as they are.
void StartNewGame(const GameSettings &settings, GameState &state, Random &random,
                  const Clock &clock, const BestMeterUpdate &updateBestMeter);

// Empties the guess grid, colours columns 6 and 7 for the word length, empties the guess field.
void ClearGuessGrid(const GameSettings &settings, GameState &state);

// Empties the ten draw slots.
void ClearDrawSlots(GameState &state);

// Puts each chosen free square on its player's card and presets that player's counts.
void ApplyFreeSquares(const GameSettings &settings, GameState &state);

} // namespace plimso
