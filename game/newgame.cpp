#include "newgame.h"

#include "cards.h"
#include "draws.h"
#include "evaluation.h"
#include "words/secretword.h"

#include <array>

namespace plimso {

namespace {

void applyFreeSquare(GameState &state, int player, Pattern pattern) {
    const Colour colour = player == 1 ? Colour::Red : Colour::Blue;
    int place = 0;
    std::array<Line, 5> lines{};
    switch (pattern) {
    case Pattern::FourCorners:
    case Pattern::BoxMeIn:
        place = 1;
        lines = {Line::Corners, Line::Row1, Line::Column1, Line::MainDiagonal, Line::Total};
        break;
    case Pattern::FiveInARow:
    case Pattern::Blackout:
    case Pattern::XMarksTheSpot:
        place = 3;
        lines = {Line::Row3, Line::Column3, Line::MainDiagonal, Line::AntiDiagonal, Line::Total};
        break;
    default:
        return;
    }
    // The "0" in its background's colour hides the dealt number; no draw ever yields 0, so the
    // cell is never marked again.
    CardCell &cell = state.cardCell(player, place, place);
    cell.Background = colour;
    cell.Foreground = colour;
    cell.Text = QStringLiteral("0");
    for (Line line : lines)
        state.lineCount(player, line) = 1;
}

} // namespace

void StartNewGame(const GameSettings &settings, GameState &state, Random &random,
                  const Clock &clock, const BestMeterUpdate &updateBestMeter) {
    DealCards(state, random, clock); // re-seeds: the word and every draw of the game follow it
    RefillPools(state);
    ClearGuessGrid(settings, state);
    ClearDrawSlots(state);
    state.SecretWord = PickSecretWord(random, settings.WordLength);
    SplitSecretWord(state, settings.WordLength);
    ClearLetterMarks(state);
    state.GuessText.clear();
    state.GuessMaxLength = settings.WordLength;
    state.CurrentPlayer = 1;
    state.GuessRow = 1;
    state.WordCount = 1;
    for (auto &counters : state.PlayerLineCounters)
        counters.fill(0);
    for (auto &pool : state.NumberPools)
        pool.Remaining = HighestDrawnNumber;
    state.WordMeterPercent = 4;
    state.LabelPlayer = QStringLiteral("Player 1");
    ApplyFreeSquares(settings, state); // after the deal and the zeroed counts it overrides
    if (updateBestMeter)
        updateBestMeter(settings, state);
}

void ClearGuessGrid(const GameSettings &settings, GameState &state) {
    for (auto &row : state.GuessGrid) {
        for (int c = 0; c < 5; ++c) {
            row.at(c).Text.clear();
            row.at(c).Background = Colour::White;
        }
        row.at(5).Text.clear();
        row.at(6).Text.clear();
    }
    const auto colourColumns = [&](Colour sixth, Colour seventh) {
        for (auto &row : state.GuessGrid) {
            row.at(5).Background = sixth;
            row.at(6).Background = seventh;
        }
    };
    switch (settings.WordLength) {
    case 5:
        colourColumns(Colour::Grey, Colour::Grey);
        break;
    case 6:
        colourColumns(Colour::White, Colour::Grey);
        break;
    case 7:
        colourColumns(Colour::White, Colour::White);
        break;
    default:
        break;
    }
    state.GuessText.clear();
}

void ClearDrawSlots(GameState &state) {
    state.DrawSlots.fill(QString());
}

void ApplyFreeSquares(const GameSettings &settings, GameState &state) {
    for (int player = 1; player <= 2; ++player) {
        if (settings.freeSquare(player))
            applyFreeSquare(state, player, settings.GamePattern);
    }
}

} // namespace plimso
