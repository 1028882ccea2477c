// What a win leaves in the best-score table once the winner dialog is closed with "OK".
#pragma once

#include "game/gamesettings.h"
#include "game/gamestate.h"
#include "store/bestscores.h"

#include <QString>
#include <QStringList>

namespace plimso {

// Records the winner's name, as typed, and WordCount as the best score of the game's pattern
// and word length when WordCount beats it; a tie or worse records nothing. The result is what
// the player is to be told, in order: the table's notice, if the save has one, and, when
// another copy of the game saved a better or equal score for the same game after this one's
// dialog had asked for a name, that the score was not recorded and whose score stands. Throws
// the table's errors: a best score that is not a number, a failed save.
QStringList recordWinner(BestScoreTable &table, const GameSettings &settings,
                         const GameState &state, const QString &name);

} // namespace plimso
