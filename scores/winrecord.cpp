#include "winrecord.h"

namespace plimso {

RecordOutcome recordWinner(BestScoreTable &table, const GameSettings &settings,
                           const GameState &state, const QString &name) {
    if (!table.IsNewBest(settings.GamePattern, settings.WordLength, state.WordCount))
        return {};
    return table.RecordBestScore(settings.GamePattern, settings.WordLength, name, state.WordCount);
}

} // namespace plimso
