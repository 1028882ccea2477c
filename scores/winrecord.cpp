#include "winrecord.h"

namespace plimso {

bool recordWinner(BestScoreTable &table, const GameSettings &settings, const GameState &state,
                  const QString &name) {
    if (!table.IsNewBest(settings.GamePattern, settings.WordLength, state.WordCount))
        return false;
    table.RecordBestScore(settings.GamePattern, settings.WordLength, name, state.WordCount);
    return true;
}

} // namespace plimso
