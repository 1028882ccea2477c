#include "evaluation.h"

#include "draws.h"

namespace plimso {

namespace {

QChar lowerAsciiLetter(QChar character) {
    if (character >= u'A' && character <= u'Z')
        return QChar(character.unicode() - u'A' + u'a');
    return character;
}

// Gives the evaluated columns of the row their verdicts and writes all seven letters, so the
// columns beyond the word length get empty text and stay unused. A letter that matches nothing
// leaves its cell as ClearGuessGrid left it.
void writeGuessRow(GameState &state, int row, const Evaluation &evaluation) {
    for (int column = 1; column <= evaluation.Length; ++column) {
        const LetterVerdict verdict = evaluation.Verdicts.at(column - 1);
        if (verdict != LetterVerdict::NoMatch)
            state.gridCell(row, column).Verdict = verdict;
    }
    for (int column = 1; column <= GridColumns; ++column)
        state.gridCell(row, column).Letter = state.GuessLetters.at(column - 1);
}

// The letters are texts of one character, compared dozens of times a guess: comparing that
// character directly spares a call into the string library for each.
bool sameLetter(const QString &a, const QString &b) {
    if (a.size() != b.size())
        return false;
    return a.size() == 1 ? a.front() == b.front() : a == b;
}

} // namespace

void ClearLetterMarks(GameState &state) {
    state.LetterMarks.fill(0);
}

void SplitGuess(GameState &state, int count) {
    state.GuessLetters.fill(QString());
    for (int i = 0; i < count && i < GridColumns && i < state.GuessText.size(); ++i)
        state.GuessLetters.at(i) = lowerAsciiLetter(state.GuessText.at(i));
}

Evaluation EvaluateGuess(GameState &state, int wordLength) {
    Evaluation result;
    result.Length = qBound(0, wordLength, GridColumns);
    const auto &guess = state.GuessLetters;
    const auto &secret = state.SecretLetters;
    auto &marks = state.LetterMarks;

    // Every exact letter first, so that an exact letter always keeps its own secret letter.
    for (int k = 0; k < result.Length; ++k) {
        if (sameLetter(guess.at(k), secret.at(k))) {
            result.Verdicts.at(k) = LetterVerdict::Exact;
            marks.at(k) = 1;
            ++result.ExactCount;
        }
    }
    for (int k = 0; k < result.Length; ++k) {
        if (result.Verdicts.at(k) == LetterVerdict::Exact)
            continue;
        for (int i = 0; i < result.Length; ++i) {
            if (marks.at(i) == 0 && sameLetter(guess.at(k), secret.at(i))) {
                marks.at(i) = 1;
                result.Verdicts.at(k) = LetterVerdict::InWord;
                break;
            }
        }
    }
    return result;
}

void ShowSorryPanel(GameState &state) {
    state.LabelShowWord = state.SecretWord;
    state.PanelSorryVisible = true;
}

GuessOutcome CheckGuess(const GameSettings &settings, GameState &state, Random &random) {
    const int wordLength = settings.WordLength;
    if (state.GuessText.size() < wordLength)
        return GuessOutcome::TooShort;
    if (state.PanelYesVisible || state.PanelSorryVisible)
        return GuessOutcome::Covered;

    SplitGuess(state, wordLength);
    ClearLetterMarks(state);
    int exactCount = 0;
    // With all five rows used there is no row to write: the guess is split and dropped.
    if (state.GuessRow >= 1 && state.GuessRow <= GridRows) {
        const Evaluation evaluation = EvaluateGuess(state, wordLength);
        exactCount = evaluation.ExactCount;
        writeGuessRow(state, state.GuessRow, evaluation);
        ++state.GuessRow;
        state.GuessText.clear();
        ClearLetterMarks(state);
    }

    GuessOutcome outcome = GuessOutcome::Evaluated;
    if (exactCount == wordLength) {
        ShowSuccessPanel(state, random);
        outcome = GuessOutcome::WordFound;
    }
    // A word found with the fifth guess leaves PanelYes showing, which keeps the Sorry panel
    // away.
    if (state.GuessRow == GridRows + 1 && !state.PanelYesVisible) {
        ShowSorryPanel(state);
        outcome = GuessOutcome::WordFailed;
    }
    return outcome;
}

} // namespace plimso
