/*
 * Resets the state for a new game and, through startWord, for each new word. StartNewGame deals,
 * refills the pools and starts the word, then sets the turn, the counts and the pool totals before
 * it lays the free squares. NextTurn calls startWord alone, so cards, pools and line counts carry
 * over from word to word.
 */
#include "newgame.h"

#include "cards.h"
#include "daubing.h"
#include "draws.h"
#include "evaluation.h"
#include "facts.h"
#include "words/secretword.h"

namespace plimso {

void StartNewGame(const GameSettings &settings, GameState &state, Random &random,
                  const Clock &clock, const BestMeterUpdate &updateBestMeter) {
    DealCards(state, random, clock); // re-seeds: the word and every draw of the game follow it
    RefillPools(state);
    startWord(settings, state, random);
    state.CurrentPlayer = 1;
    state.GuessRow = 1;
    state.WordCount = 1;
    for (auto &counters : state.PlayerLineCounters)
        counters.fill(0);
    // Matches the 75 flags RefillPools set; DrawNumber relies on this total to know when a pool is
    // dry.
    for (auto &pool : state.NumberPools)
        pool.Remaining = HighestDrawnNumber;
    ApplyFreeSquares(settings, state); // after the deal and the zeroed counts it overrides
    if (updateBestMeter)
        updateBestMeter(settings, state);
}

void startWord(const GameSettings &settings, GameState &state, Random &random) {
    ClearGuessGrid(settings, state);
    ClearDrawSlots(state);
    state.SecretWord = PickSecretWord(random, settings.WordLength);
    SplitSecretWord(state, settings.WordLength);
    ClearLetterMarks(state);
}

void ClearGuessGrid(const GameSettings &settings, GameState &state) {
    const int length = settings.WordLength;
    const bool knownLength = wordLengthFacts(length) != nullptr;
    for (auto &row : state.GuessGrid) {
        for (int column = 1; column <= GridColumns; ++column) {
            GridCell &cell = row.at(column - 1);
            cell.Letter.clear();
            // With length 6, column 6 becomes NoMatch and column 7 UnusedColumn.
            if (column <= ShortestWordLength)
                cell.Verdict = LetterVerdict::NoMatch;
            else if (knownLength)
                cell.Verdict =
                    column <= length ? LetterVerdict::NoMatch : LetterVerdict::UnusedColumn;
        }
    }
    state.GuessText.clear();
}

void ClearDrawSlots(GameState &state) {
    state.DrawnNumbers.fill(NoNumber);
}

void ApplyFreeSquares(const GameSettings &settings, GameState &state) {
    const PatternFacts *facts = patternFacts(settings.GamePattern);
    if (!facts)
        return;
    // One number serves as both row and column: 1 is the top left corner, 3 the centre.
    const int place = facts->FreeSquarePlace;
    for (int player = 1; player <= 2; ++player) {
        if (!settings.freeSquare(player))
            continue;
        // No draw ever yields its number again: the dealt number under it is out of play.
        state.cardMark(player, place, place) = CardMark::FreeSquare;
        // Each line through the square starts at 1, so a row here needs four more marks to reach
        // CardSide.
        forEachLineOf(place, place, [&](Line line) { state.lineCount(player, line) = 1; });
    }
}

} // namespace plimso
