// Starting a fresh game, and the start of a word that it shares with the turn change.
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

// The start of every word, of a new game and of a new turn alike: ClearGuessGrid,
// ClearDrawSlots, a new secret word from the whole list, split, and ClearLetterMarks.
void startWord(const GameSettings &settings, GameState &state, Random &random);

// Empties the guess grid, marks columns 6 and 7 used or unused for the word length, empties
// the guess field. A length outside 5..7 leaves columns 6 and 7 as they are.
void ClearGuessGrid(const GameSettings &settings, GameState &state);

// Empties the ten draw slots.
void ClearDrawSlots(GameState &state);

// Puts each chosen free square on its player's card and presets to 1 the counts it feeds.
void ApplyFreeSquares(const GameSettings &settings, GameState &state);

} // namespace plimso
