// What a win leaves in the best-score table once the winner dialog is closed with "OK".
#pragma once

#include "game/gamesettings.h"
#include "game/gamestate.h"
#include "scores/bestscores.h"

#include <QString>

#include <optional>

namespace plimso {

// Records the winner's name, as typed, and WordCount as the best score of the game's pattern
// and word length when WordCount beats it; a tie or worse records nothing (and says it was not
// recorded). Throws the table's errors: a best score that is not a number, a failed save.
RecordOutcome recordWinner(BestScoreTable &table, const GameSettings &settings,
                           const GameState &state, const QString &name);

} // namespace plimso
