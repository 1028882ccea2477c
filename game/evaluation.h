// Checking a guess against the secret word: the "Check Your Guess" rule.
#pragma once

#include "gamesettings.h"
#include "gamestate.h"
#include "random.h"

#include <array>

namespace plimso {

// What EvaluateGuess found: Exact, InWord or NoMatch per position. Verdicts beyond Length are
// NoMatch and mean nothing.
struct Evaluation {
    std::array<LetterVerdict, GridColumns> Verdicts{};
    int Length = 0;
    int ExactCount = 0;
};

// What the window does once CheckGuess has run.
enum class GuessOutcome {
    TooShort,   // show the word length's message, then focus the guess field; nothing changed
    Evaluated,  // focus the guess field. With all five rows used (GuessRow 6) nothing was
                // evaluated, but the window goes on the same way.
    WordFound,  // PanelYes shows with the draws; focus its Continue
    WordFailed, // PanelSorry shows the word; focus its Continue
    Covered,    // a result panel covers the guess field: nothing taken; focus its Continue
};

// LetterMarks[1..7] := 0.
void ClearLetterMarks(GameState &state);

// GuessLetters[1..7] := empty, then letter i of GuessText for i = 1..count. Only A-Z are
// lower-cased; every other character, the field's space, comma, hyphen and full stop
// included, is kept as it is.
void SplitGuess(GameState &state, int count);

// Compares GuessLetters with SecretLetters over the first wordLength positions: first every
// exact letter, then, from the left, each other letter takes the leftmost secret letter that
// equals it and is not yet used. Leaves the used positions marked in LetterMarks; the caller
// clears them.
Evaluation EvaluateGuess(GameState &state, int wordLength);

// LabelShowWord := SecretWord as stored, and PanelSorry shows. The focus is the window's.
void ShowSorryPanel(GameState &state);

// The whole of "Check Your Guess" on GuessText. The length is tested first. While a result
// panel shows (a new game leaves one showing until its Continue) the guess field lies beneath
// it and no guess of full length is taken, so a word cannot be found or failed under a panel
// that still speaks of the last one.
GuessOutcome CheckGuess(const GameSettings &settings, GameState &state, Random &random);

} // namespace plimso
