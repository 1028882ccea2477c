// The names of the thirty stored best-score values.
#pragma once

#include "game/facts.h"

#include <QString>

#include <array>

namespace plimso {

// One entry for each pattern and word length of the rules.
inline constexpr int BestScoreEntryCount = int(PatternTable.size() * WordLengthTable.size());
inline constexpr int BestScoreValueCount = 2 * BestScoreEntryCount;

enum class ScoreField { Name, Score };

// One of the thirty stored values: the name or the score of one pattern and word length.
struct ScoreValue {
    ScoreField Field;
    Pattern GamePattern;
    int WordLength;
};

// "Name" or "Score", then the pattern's key ("4", "5", "Out", "X", "Box"), then the word
// length's suffix (none for 5 letters, "6", "7"): "Name4", "ScoreOut6", "NameBox7".
QString valueName(ScoreField field, Pattern pattern, int wordLength);
inline QString valueName(const ScoreValue &value) {
    return valueName(value.Field, value.GamePattern, value.WordLength);
}

// True for the thirty names above and nothing else; the names are case-sensitive.
bool isValueName(const QString &name);

// Where the entry of a pattern and word length lies in the table, 0 to 14, or -1 for a pair
// that has no entry.
int entryIndex(Pattern pattern, int wordLength);

// Every stored value, each once.
const std::array<ScoreValue, BestScoreValueCount> &allScoreValues();

} // namespace plimso
