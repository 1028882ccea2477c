// Checking a guess against the secret word: the "Check Your Guess" rule.
#pragma once

#include "gamesettings.h"
#include "gamestate.h"
#include "random.h"

#include <QString>

#include <array>

namespace plimso {

enum class LetterVerdict {
    Miss,   // the cell keeps the white that ClearGuessGrid gave it
    InWord, // yellow
    Exact,  // green
};

// What EvaluateGuess found. Verdicts beyond Length are Miss and mean nothing.
struct Evaluation {
    std::array<LetterVerdict, GridColumns> Verdicts{};
    int Length = 0;
    int ExactCount = 0;
};

// What the window does once CheckGuess has run.
enum class GuessOutcome {
    TooShort,   // show guessLengthMessage, then focus the guess field; nothing has changed
    Evaluated,  // focus the guess field. With all five rows used (GuessRow 6) nothing was
                // evaluated, but the window goes on the same way.
    WordFound,  // PanelYes shows with the draws; focus its Continue
    WordFailed, // PanelSorry shows the word; focus its Continue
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

// "Please Enter a 5 Letter Word!" and so on, the message for a guess that is too short.
QString guessLengthMessage(int wordLength);

// The whole of "Check Your Guess" on GuessText. It does not look at which panel shows: in the
// failed state a guess of full length shows the Sorry panel again.
GuessOutcome CheckGuess(const GameSettings &settings, GameState &state, Random &random);

} // namespace plimso
