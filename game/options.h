// The rules of the option commands: what a choice changes, and whether a new game follows.
#pragma once

#include "gamesettings.h"
#include "gamestate.h"

namespace plimso {

// Whether an option command changed the settings, so that the caller starts a new game.
enum class OptionChange {
    None,    // the item already carried its check mark: nothing at all happens
    NewGame, // the settings changed; StartNewGame follows
};

// One or two players. Player 2's free square goes with player 2: it is dropped with one player.
OptionChange choosePlayerCount(GameSettings &settings, int count);

OptionChange chooseWordLength(GameSettings &settings, int length);

// Also has LabelGame name the chosen pattern from now on.
OptionChange choosePattern(GameSettings &settings, GameState &state, Pattern pattern);

// Reverses the player's free square; never guarded.
OptionChange toggleFreeSquare(GameSettings &settings, int player);

} // namespace plimso
