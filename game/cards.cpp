#include "cards.h"

#include <algorithm>

namespace plimso {

namespace {

void dealCard(std::array<std::int32_t, CardCellCount> &card, Random &random) {
    for (auto position = card.begin(); position != card.end(); ++position) {
        // Cards hold 1..74, so the 75 that the draws can yield stands on no card.
        do {
            *position = random.below(HighestDealtNumber) + 1;
        } while (std::find(card.begin(), position, *position) != position);
    }
}

} // namespace

void DealCards(GameState &state, Random &random, const Clock &clock) {
    random.seed(static_cast<std::uint32_t>(clock()));
    for (auto &card : state.PlayerCard)
        dealCard(card, random);
    for (auto &marks : state.PlayerMarks)
        marks.fill(CardMark::None);
}

} // namespace plimso
