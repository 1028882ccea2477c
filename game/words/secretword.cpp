/*
 * Picks a random word from the list for a length and splits it into the one-letter texts
 * EvaluateGuess compares.
 */
#include "secretword.h"

#include "wordlists.h"

namespace plimso {

QString PickSecretWord(Random &random, int wordLength) {
    const auto list = wordListFor(wordLength);
    // With an empty list, below(0) throws before anything is indexed.
    const auto word = list[static_cast<std::size_t>(random.below(static_cast<int>(list.size())))];
    return QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
}

void SplitSecretWord(GameState &state, int count) {
    state.SecretLetters.fill(QString());
    for (int i = 0; i < count && i < state.SecretWord.size(); ++i)
        state.SecretLetters.at(i) = state.SecretWord.at(i);
}

} // namespace plimso
