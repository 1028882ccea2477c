// What holds of every game between two actions, as one check that tests and the soak call.
#pragma once

#include "game/gamesettings.h"
#include "game/gamestate.h"

#include <QStringList>

namespace plimso {

struct InvariantReport {
    QStringList failures; // one line per broken rule; empty when the game is sound
    int checked = 0;      // how many single rules were looked at
};

// Looks at the settings and the state as they stand after a complete action (a guess, a
// Continue, a menu command, a new game), never in the middle of one.
InvariantReport checkGameInvariants(const GameSettings &settings, const GameState &state);

} // namespace plimso
