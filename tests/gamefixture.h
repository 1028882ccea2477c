// What the game tests share: a game started on a fixed clock, pools cut down to chosen numbers,
// words played through "Check Your Guess", and the grid and cards written as short texts.
#pragma once

#include "game/evaluation.h"
#include "game/gamesettings.h"
#include "game/gamestate.h"
#include "game/newgame.h"
#include "game/words/secretword.h"

#include <QString>

#include <vector>

namespace gamefixture {

using namespace plimso;

inline constexpr int FixedTime = 1234;

// A game that keeps its settings, generator and clock, for tests that start it again and again.
struct Game {
    GameSettings settings;
    GameState state;
    Random random;
    int now = 4'321'000;

    // StartNewGame at the clock value; the best meter is set to a full bar, as for the default.
    void start() {
        StartNewGame(
            settings, state, random, [this] { return now; },
            [](const GameSettings &, GameState &s) { s.BestMeterPercent = 100; });
    }
};

// A fresh game of the settings, dealt from the clock value.
inline GameState newGame(const GameSettings &settings, Random &random, int clock = FixedTime) {
    GameState state;
    StartNewGame(settings, state, random, [clock] { return clock; }, {});
    return state;
}

inline GameState newGame(const GameSettings &settings) {
    Random random;
    return newGame(settings, random);
}

// A fresh game whose secret word is then replaced by the given one.
inline GameState gameWithSecret(const GameSettings &settings, Random &random,
                                const QString &secret) {
    GameState state = newGame(settings, random);
    state.SecretWord = secret;
    SplitSecretWord(state, settings.WordLength);
    return state;
}

inline GameSettings settingsFor(int wordLength, int playerCount = 1) {
    GameSettings settings;
    settings.WordLength = wordLength;
    settings.PlayerCount = playerCount;
    return settings;
}

// Leaves only the given numbers in the player's pool, so that a found word draws just those.
inline void keepOnly(GameState &state, int player, const std::vector<int> &numbers) {
    NumberPool &pool = state.pool(player);
    pool.InPool.fill(0);
    for (int number : numbers)
        pool.InPool.at(number - 1) = 1;
    pool.Remaining = int(numbers.size());
}

// A guess of the right length that matches nothing.
inline QString wrongGuess(const GameSettings &settings) {
    return QString(settings.WordLength, u'.');
}

inline GuessOutcome guess(const GameSettings &settings, GameState &state, Random &random,
                          const QString &text) {
    state.GuessText = text;
    return CheckGuess(settings, state, random);
}

// Plays the current word through "Check Your Guess", finding it with the given guess.
inline GuessOutcome findWord(const GameSettings &settings, GameState &state, Random &random,
                             int guessNumber = 1) {
    for (int n = 1; n < guessNumber; ++n)
        guess(settings, state, random, wrongGuess(settings));
    return guess(settings, state, random, state.SecretWord);
}

inline GuessOutcome failWord(const GameSettings &settings, GameState &state, Random &random) {
    GuessOutcome outcome = GuessOutcome::Evaluated;
    for (int n = 1; n <= 5; ++n)
        outcome = guess(settings, state, random, wrongGuess(settings));
    return outcome;
}

// One character per column of a grid row: G exact, Y in word, W no match, - unused.
inline QString rowVerdicts(const GameState &state, int row) {
    QString text;
    for (int column = 1; column <= GridColumns; ++column) {
        switch (state.gridCell(row, column).Verdict) {
        case LetterVerdict::Exact:
            text += u'G';
            break;
        case LetterVerdict::InWord:
            text += u'Y';
            break;
        case LetterVerdict::NoMatch:
            text += u'W';
            break;
        case LetterVerdict::UnusedColumn:
            text += u'-';
            break;
        }
    }
    return text;
}

// The verdicts of an untouched row for the length: no match, then unused beyond the word.
inline QString emptyRowVerdicts(int wordLength) {
    return QString(wordLength, u'W') + QString(GridColumns - wordLength, u'-');
}

inline QString rowLetters(const GameState &state, int row) {
    QString text;
    for (int column = 1; column <= GridColumns; ++column)
        text += state.gridCell(row, column).Letter;
    return text;
}

inline bool sameCard(const GameState &a, const GameState &b, int player) {
    return a.PlayerCard.at(player - 1) == b.PlayerCard.at(player - 1) &&
           a.PlayerMarks.at(player - 1) == b.PlayerMarks.at(player - 1);
}

inline bool noSlotFilled(const GameState &state) {
    for (std::int32_t number : state.DrawnNumbers)
        if (number != NoNumber)
            return false;
    return true;
}

} // namespace gamefixture
