// The end of a turn: the two Continue buttons and the change to the next turn.
#pragma once

#include "gamesettings.h"
#include "gamestate.h"
#include "random.h"

namespace plimso {

// What the window does once the success panel's Continue has run.
enum class ContinueOutcome {
    // The current player's card shows the pattern. Nothing has changed since the marking: the
    // window shows the winner dialog (CurrentPlayer won with the score WordCount), then runs
    // StartNewGame itself and focuses the guess field.
    Win,
    // NextTurn has run; the window focuses the guess field.
    NextTurnStarted,
};

// The common end of a turn that did not win: grid, slots and letter marks cleared, a new secret
// word, GuessRow 1, the turn passed in a two-player game, and WordCount up by one after each
// word with one player, after player 2's word with two. The window puts the focus in the
// guess field after every Continue.
void NextTurn(const GameSettings &settings, GameState &state, Random &random);

// The success panel's Continue: PanelYes hides, the slots are marked on CurrentPlayer's card,
// and without a win the next turn begins.
ContinueOutcome ContinueAfterSuccess(const GameSettings &settings, GameState &state,
                                     Random &random);

// The failure panel's Continue: PanelSorry hides and the next turn begins; nothing is drawn,
// marked or tested.
void ContinueAfterFailure(const GameSettings &settings, GameState &state, Random &random);

} // namespace plimso
