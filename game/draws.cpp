/*
 * Takes numbers out of a player's pool, singly or as the batch a found word earns, keeping InPool
 * and Remaining in step.
 */
#include "draws.h"

namespace plimso {

void RefillPools(GameState &state) {
    for (auto &pool : state.NumberPools)
        pool.InPool.fill(1);
}

std::int32_t DrawNumber(GameState &state, Random &random, int player) {
    NumberPool &pool = state.pool(player);
    if (pool.Remaining <= 0)
        return NoNumber;
    int number = 0;
    // below(76) gives 0 to 75; 0 and spent numbers are redrawn, so a Remaining above zero with no
    // flag left would loop forever.
    do {
        number = random.below(HighestDrawnNumber + 1);
    } while (number == 0 || !pool.contains(number));
    pool.InPool.at(number - 1) = 0;
    --pool.Remaining;
    return number;
}

void ShowSuccessPanel(GameState &state, Random &random) {
    state.PanelYesVisible = true;
    const int count = drawCount(state.GuessRow);
    for (int slot = 0; slot < count; ++slot)
        state.DrawnNumbers.at(slot) = DrawNumber(state, random, state.CurrentPlayer);
}

} // namespace plimso
