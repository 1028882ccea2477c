#include "winrecord.h"

#include "excerpt.h"

#include <QObject>

namespace plimso {

namespace {

QString notRecordedNotice(const BestScoreTable &table, const GameSettings &settings,
                          std::int32_t score) {
    const auto entry = table.BestScoreFor(settings.GamePattern, settings.WordLength);
    // The store's own best beat or equalled the score, so it reads as a number.
    const int standing = entry->Score.toInt();
    return QObject::tr("Your score of %1 was not recorded: meanwhile another copy of Plimso "
                       "saved %2 for %3 with %4-letter words. The best score stays %5, by %6.")
        .arg(QString::number(score),
             standing == score ? QObject::tr("the same score") : QObject::tr("a better score"),
             QLatin1String(patternFacts(settings.GamePattern)->Name),
             QString::number(settings.WordLength), QString::number(standing),
             quotedExcerpt(entry->Name));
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
