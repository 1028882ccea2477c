#include "winrecord.h"

#include "storemessages.h"

namespace plimso {

namespace {

QString notRecordedNotice(const BestScoreTable &table, const GameSettings &settings,
                          std::int32_t score) {
    const auto entry = table.BestScoreFor(settings.GamePattern, settings.WordLength);
    // The store's own best beat or equalled the score, so it reads as a number.
    const int standing = entry->Score.toInt();
    return StoreMessages::notRecorded(score, settings.GamePattern, settings.WordLength, standing,
                                      entry->Name);
}

} // namespace

QStringList recordWinner(BestScoreTable &table, const GameSettings &settings,
                         const GameState &state, const QString &name) {
    QStringList news;
    if (!table.IsNewBest(settings.GamePattern, settings.WordLength, state.WordCount))
        return news;
    const RecordOutcome outcome =
        table.RecordBestScore(settings.GamePattern, settings.WordLength, name, state.WordCount);
    if (outcome.Notice)
        news << *outcome.Notice;
    if (!outcome.Recorded)
        news << notRecordedNotice(table, settings, state.WordCount);
    return news;
}

} // namespace plimso
