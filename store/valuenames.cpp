#include "valuenames.h"

#include <QSet>

namespace plimso {

namespace {

constexpr int patternPosition(Pattern pattern) {
    return static_cast<int>(pattern) - static_cast<int>(Pattern::FourCorners);
}

constexpr bool inTable(Pattern pattern, int wordLength) {
    return patternFacts(pattern) && wordLengthFacts(wordLength);
}

constexpr std::array<ScoreValue, BestScoreValueCount> AllScoreValues = [] {
    std::array<ScoreValue, BestScoreValueCount> values{};
    std::size_t next = 0;
    for (Pattern pattern : AllPatterns)
        for (int length : AllWordLengths)
            for (ScoreField field : {ScoreField::Name, ScoreField::Score})
                values.at(next++) = {field, pattern, length};
    return values;
}();

} // namespace

QString valueName(ScoreField field, Pattern pattern, int wordLength) {
    if (!inTable(pattern, wordLength))
        return {};
    QString name = field == ScoreField::Name ? QStringLiteral("Name") : QStringLiteral("Score");
    name += QLatin1String(patternFacts(pattern)->StoreKey);
    name += QLatin1String(wordLengthFacts(wordLength)->StoreSuffix);
    return name;
}

bool isValueName(const QString &name) {
    static const QSet<QString> Names = [] {
        QSet<QString> names;
        for (const ScoreValue &value : AllScoreValues)
            names.insert(valueName(value));
        return names;
    }();
    return Names.contains(name);
}

int entryIndex(Pattern pattern, int wordLength) {
    if (!inTable(pattern, wordLength))
        return -1;
    return patternPosition(pattern) * int(AllWordLengths.size()) +
           (wordLength - AllWordLengths.front());
}

const std::array<ScoreValue, BestScoreValueCount> &allScoreValues() {
    return AllScoreValues;
}

} // namespace plimso
