/*
 * Applies one menu choice to the settings and reports whether a new game must follow; choosing the
 * value already set changes nothing, while the free square toggle always counts as a change.
 */
#include "options.h"

namespace plimso {

OptionChange choosePlayerCount(GameSettings &settings, int count) {
    if (settings.PlayerCount == count)
        return OptionChange::None;
    settings.PlayerCount = count;
    // ApplyFreeSquares looks at both players whatever PlayerCount is, so a flag left set would
    // still mark player 2's card.
    if (count == 1)
        settings.FreeSquare.at(1) = false;
    return OptionChange::NewGame;
}

OptionChange chooseWordLength(GameSettings &settings, int length) {
    if (settings.WordLength == length)
        return OptionChange::None;
    settings.WordLength = length;
    return OptionChange::NewGame;
}

OptionChange choosePattern(GameSettings &settings, GameState &state, Pattern pattern) {
    if (settings.GamePattern == pattern)
        return OptionChange::None;
    state.LabelGamePattern = pattern;
    settings.GamePattern = pattern;
    return OptionChange::NewGame;
}

OptionChange toggleFreeSquare(GameSettings &settings, int player) {
    bool &square = settings.FreeSquare.at(player - 1);
    square = !square;
    return OptionChange::NewGame;
}

} // namespace plimso
