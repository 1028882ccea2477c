#include "turns.h"

#include "daubing.h"
#include "newgame.h"

namespace plimso {

void NextTurn(const GameSettings &settings, GameState &state, Random &random) {
    // From the whole list: the word just played can come again.
    startWord(settings, state, random);
    // The focus step of the turn change is the window's: it focuses the guess field after
    // every Continue, and nothing here depends on where the focus is.

    state.GuessRow = 1;
    if (settings.PlayerCount != 2) {
        ++state.WordCount;
        return;
    }
    // Both players' n-th words count as word n, so the score moves on only after player 2.
    if (state.CurrentPlayer == 1) {
        state.CurrentPlayer = 2;
    } else if (state.CurrentPlayer == 2) {
        state.CurrentPlayer = 1;
        ++state.WordCount;
    }
}

ContinueOutcome ContinueAfterSuccess(const GameSettings &settings, GameState &state,
                                     Random &random) {
    state.PanelYesVisible = false;
    DaubCard(state, state.CurrentPlayer);
    if (TestWin(settings, state, state.CurrentPlayer))
        return ContinueOutcome::Win;
    NextTurn(settings, state, random);
    return ContinueOutcome::NextTurnStarted;
}

void ContinueAfterFailure(const GameSettings &settings, GameState &state, Random &random) {
    state.PanelSorryVisible = false;
    NextTurn(settings, state, random);
}

} // namespace plimso
