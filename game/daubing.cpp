#include "daubing.h"

#include "facts.h"

namespace plimso {

void DaubCard(GameState &state, int player) {
    if (player != 1 && player != 2)
        return;
    // No test of an earlier mark: in play a player's pool yields each number once a game and
    // a card's numbers differ, so no cell is counted twice and no count passes its largest.
    for (const std::int32_t drawn : state.DrawnNumbers) {
        for (int column = 1; column <= CardSide; ++column) {
            for (int row = 1; row <= CardSide; ++row) {
                const CardCell cell = state.cardCell(player, row, column);
                if (cell.Mark == CardMark::FreeSquare || cell.Number != drawn)
                    continue;
                state.cardMark(player, row, column) = CardMark::Marked;
                forEachLineOf(row, column, [&](Line line) { ++state.lineCount(player, line); });
            }
        }
    }
}

bool TestWin(const GameSettings &settings, const GameState &state, int player) {
    const PatternFacts *facts = patternFacts(settings.GamePattern);
    if ((player != 1 && player != 2) || !facts)
        return false;
    return facts->Wins(state.lineCounters(player));
}

} // namespace plimso
