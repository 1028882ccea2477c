#include "winrecord.h"

namespace plimso {

std::optional<QString> recordWinner(BestScoreTable &table, const GameSettings &settings,
                                    const GameState &state, const QString &name) {
    if (!table.IsNewBest(settings.GamePattern, settings.WordLength, state.WordCount))
        return std::nullopt;
    return table.RecordBestScore(settings.GamePattern, settings.WordLength, name, state.WordCount);
}

} // namespace plimso
