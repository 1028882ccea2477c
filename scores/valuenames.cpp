#include "valuenames.h"

namespace plimso {

namespace {

constexpr int patternPosition(Pattern pattern) {
    return static_cast<int>(pattern) - static_cast<int>(Pattern::FourCorners);
}

constexpr bool inTable(Pattern pattern, int wordLength) {
    return patternFacts(pattern) && wordLengthFacts(wordLength);
}

constexpr std::array FirstThreePatterns{Pattern::FourCorners, Pattern::FiveInARow,
                                        Pattern::Blackout};
constexpr std::array LastTwoPatterns{Pattern::XMarksTheSpot, Pattern::BoxMeIn};
constexpr std::array BothFields{ScoreField::Name, ScoreField::Score};

constexpr ScoreValueSequence makeLoadSequence() {
    ScoreValueSequence sequence{};
    int next = 0;
    for (int length : AllWordLengths)
        for (ScoreField field : BothFields)
            for (Pattern pattern : FirstThreePatterns)
                sequence[next++] = {field, pattern, length};
    for (Pattern pattern : LastTwoPatterns)
        for (ScoreField field : BothFields)
            for (int length : AllWordLengths)
                sequence[next++] = {field, pattern, length};
    return sequence;
}

constexpr ScoreValueSequence makeWriteSequence() {
    ScoreValueSequence sequence{};
    int next = 0;
    const auto addEntry = [&](Pattern pattern, int length) {
        sequence[next++] = {ScoreField::Name, pattern, length};
        sequence[next++] = {ScoreField::Score, pattern, length};
    };
    for (int length : AllWordLengths)
        for (Pattern pattern : FirstThreePatterns)
            addEntry(pattern, length);
    for (Pattern pattern : LastTwoPatterns)
        for (int length : AllWordLengths)
            addEntry(pattern, length);
    return sequence;
}

constexpr ScoreValueSequence LoadSequence = makeLoadSequence();
constexpr ScoreValueSequence WriteSequence = makeWriteSequence();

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
    for (const ScoreValue &value : WriteSequence)
        if (valueName(value) == name)
            return true;
    return false;
}

int entryIndex(Pattern pattern, int wordLength) {
    if (!inTable(pattern, wordLength))
        return -1;
    return patternPosition(pattern) * int(AllWordLengths.size()) +
           (wordLength - AllWordLengths.front());
}

const ScoreValueSequence &loadSequence() {
    return LoadSequence;
}

const ScoreValueSequence &writeSequence() {
    return WriteSequence;
}

} // namespace plimso
