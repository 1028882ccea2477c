#include "turns.h"

#include "daubing.h"
#include "evaluation.h"
#include "newgame.h"
#include "words/secretword.h"

namespace plimso {

namespace {

void advanceScore(GameState &state) {
    ++state.WordCount;
    // Added to, not recomputed: the meter keeps whatever percent it was last given.
    state.WordMeterPercent += 4;
}

} // namespace

void NextTurn(const GameSettings &settings, GameState &state, Random &random) {
    ClearGuessGrid(settings, state);
    ClearDrawSlots(state);
    // From the whole list: the word just played can come again.
    state.SecretWord = PickSecretWord(random, settings.WordLength);
    SplitSecretWord(state, settings.WordLength);
    ClearLetterMarks(state);
    // The focus step of the turn change is the window's: it focuses the guess field after
    // every Continue, and nothing here depends on where the focus is.

    state.GuessRow = 1;
    if (settings.PlayerCount != 2) {
        advanceScore(state);
        return;
    }
    // Both players' n-th words count as word n, so the score moves on only after player 2.
    if (state.CurrentPlayer == 1) {
        state.LabelPlayer = QStringLiteral("Player 2");
        state.CurrentPlayer = 2;
    } else if (state.CurrentPlayer == 2) {
        state.LabelPlayer = QStringLiteral("Player 1");
        state.CurrentPlayer = 1;
        advanceScore(state);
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
