#include "bestscores.h"

#include "game/facts.h"
#include "storemessages.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <array>
#include <limits>

namespace plimso {

namespace {

const QString DefaultName = QStringLiteral("Kestrane");
const QString DefaultScore = QString::number(DefaultBestScore);
// What a value that the store lacks reads as, for names and scores alike.
const QString MissingText = QStringLiteral("0");

// Optional sign, then ASCII digits only: QString::toInt alone would also take surrounding
// blanks.
bool isNumberText(const QString &text) {
    const qsizetype start = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    return start < text.size() && std::all_of(text.cbegin() + start, text.cend(), isDigit);
}

std::optional<std::int32_t> parseScore(const QString &text) {
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (!ok || !isNumberText(text))
        return std::nullopt;
    return number;
}

StoreFile::Values defaultValues(const std::vector<ScoreValue> &values) {
    StoreFile::Values defaults;
    for (const ScoreValue &value : values)
        defaults[valueName(value)] = value.Field == ScoreField::Name ? DefaultName : DefaultScore;
    return defaults;
}

// The patterns of the store from before the six- and seven-letter games; it held their
// five-letter entries only, and keeps them.
constexpr std::array FirstStorePatterns{Pattern::FourCorners, Pattern::FiveInARow,
                                        Pattern::Blackout};

bool heldBeforeLongerWords(const ScoreValue &value) {
    return value.WordLength == ShortestWordLength &&
           std::find(FirstStorePatterns.begin(), FirstStorePatterns.end(), value.GamePattern) !=
               FirstStorePatterns.end();
}

// The values that the load writes with their defaults: all thirty in a new store; in a store
// from before the six- and seven-letter games, which lacks the first pattern's name for the
// first longer words ("Name46"), those of the other twelve entries that it lacks. A value that
// the store holds is never replaced.
std::vector<ScoreValue> valuesToDefault(const StoreFile::Values &stored) {
    std::vector<ScoreValue> values;
    static const QString FirstLongerWordsValue =
        valueName(ScoreField::Name, AllPatterns.front(), AllWordLengths.at(1));
    if (stored.contains(FirstLongerWordsValue))
        return values;
    for (const ScoreValue &value : allScoreValues())
        if (stored.empty() || (!heldBeforeLongerWords(value) && !stored.contains(valueName(value))))
            values.push_back(value);
    return values;
}

// What a store file holds for the table: its values where it is readable, none where it is
// missing, not a settings file at all or not a best-score file; nothing where it cannot be read.
std::optional<StoreFile::Values> usableValues(const StoreFile::Contents &contents) {
    switch (contents.FileState) {
    case StoreFile::State::CannotRead:
        return std::nullopt;
    case StoreFile::State::Readable:
        return contents.StoredValues;
    case StoreFile::State::Missing:
    case StoreFile::State::NotIni:
    case StoreFile::State::NotAStore:
        break;
    }
    return StoreFile::Values{};
}

// Adds to values what the load writes with its defaults; true when it added any.
bool addDefaults(StoreFile::Values &values) {
    const StoreFile::Values defaults = defaultValues(valuesToDefault(values));
    for (const auto &[name, text] : defaults)
        values[name] = text;
    return !defaults.empty();
}

// What the player is told of the reports, if anything.
std::optional<QString> noticeOf(const StoreReports &reports) {
    if (reports.empty())
        return std::nullopt;
    return StoreMessages::reports(reports);
}

// Where the settings classes keep the player's store. They read a file as soon as they are made
// for it (and would wait for ever on a named pipe in its place): they are asked about a file in
// the same folder that nobody makes, and the store's name is put in its place.
QString userStorePath() {
    const QFileInfo beside(QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("Kestrane"), QStringLiteral("Plimso.where"))
                               .fileName());
    return beside.absolutePath() + QStringLiteral("/Plimso.conf");
}

} // namespace

BestScoreTable::BestScoreTable()
    : m_storePath(userStorePath()) {}

BestScoreTable::BestScoreTable(QString iniFilePath)
    : m_storePath(std::move(iniFilePath)) {}

BestScoreTable::~BestScoreTable() = default;

const QString &BestScoreTable::storeLocation() const {
    return m_storePath;
}

void BestScoreTable::takeValues(const StoreFile::Values &values) {
    for (const ScoreValue &value : allScoreValues()) {
        const auto found = values.find(valueName(value));
        BestScoreEntry &entry = m_entries.at(entryIndex(value.GamePattern, value.WordLength));
        (value.Field == ScoreField::Name ? entry.Name : entry.Score) =
            found == values.end() ? MissingText : found->second;
    }
}

StoreFile::Values BestScoreTable::tableValues() const {
    StoreFile::Values values;
    for (const ScoreValue &value : allScoreValues()) {
        const BestScoreEntry &entry = m_entries.at(entryIndex(value.GamePattern, value.WordLength));
        values[valueName(value)] = value.Field == ScoreField::Name ? entry.Name : entry.Score;
    }
    return values;
}

StoreFile::Values
BestScoreTable::updateStore(const StoreFile &file, const StoreFile::Values &fallback,
                            const std::function<bool(StoreFile::Values &)> &change,
                            StoreReports &notices) const {
    StoreFile::Values values;
    file.locked([&] {
        StoreFile::Contents contents = file.read();
        const std::optional<StoreFile::Values> stored = usableValues(contents);
        if (!stored) // saving would replace a file that may hold what the player wants to keep
            throw saveFailure(file.path(), contents.Problem);
        if (contents.FileState == StoreFile::State::NotAStore)
            throw StoreError({StoreReport::Kind::SavingRefused, file.path(), contents.Problem});
        const bool readable = contents.FileState == StoreFile::State::Readable;
        if (contents.FileState == StoreFile::State::NotIni) {
            notices.push_back(
                {StoreReport::Kind::KeptAside, file.path(), contents.Problem, file.keepAside()});
            contents = {};
        }
        values = readable ? *stored : fallback;
        try {
            if (change(values) || !readable) {
                if (const auto unconfirmed = file.write(contents, values))
                    notices.push_back(*unconfirmed);
            }
        } catch (const StoreError &failure) {
            // The player learns where the old file went, whatever became of the save.
            if (notices.empty())
                throw;
            StoreReports reports = notices;
            reports.insert(reports.end(), failure.reports().begin(), failure.reports().end());
            throw StoreError(std::move(reports));
        }
    });
    return values;
}

std::optional<QString> BestScoreTable::LoadBestScores() {
    const StoreFile file(storeLocation());
    file.removeLeftovers();
    // Until the store is read, and if it cannot be, every value reads as missing.
    takeValues({});
    const StoreFile::Contents contents = file.read(StoreFile::Keep::ValuesOnly);
    const std::optional<StoreFile::Values> stored = usableValues(contents);
    if (!stored) // it counts as empty, but its defaults are not written over what it may hold
        throw saveFailure(file.path(), contents.Problem);
    if (contents.FileState == StoreFile::State::NotAStore) {
        takeValues(defaultValues({allScoreValues().begin(), allScoreValues().end()}));
        return noticeOf({{StoreReport::Kind::LeftAlone, file.path(), contents.Problem}});
    }
    takeValues(*stored);
    if (valuesToDefault(*stored).empty())
        return std::nullopt;
    StoreReports notices;
    // Another copy may have written meanwhile: what to default is decided again under the lock.
    takeValues(updateStore(file, {}, addDefaults, notices));
    return noticeOf(notices);
}

void BestScoreTable::ReadBestScores() {
    std::optional<StoreFile::Values> values =
        usableValues(StoreFile(storeLocation()).read(StoreFile::Keep::ValuesOnly));
    if (!values) {
        takeValues({});
        return;
    }
    addDefaults(*values);
    takeValues(*values);
}

std::optional<BestScoreEntry> BestScoreTable::BestScoreFor(Pattern pattern, int wordLength) const {
    const int index = entryIndex(pattern, wordLength);
    if (index < 0)
        return std::nullopt;
    return m_entries.at(index);
}

std::int32_t BestScoreTable::scoreNumber(int index) const {
    const QString &text = m_entries.at(index).Score;
    if (const auto number = parseScore(text))
        return *number;
    const Pattern pattern = AllPatterns.at(index / int(AllWordLengths.size()));
    const int length = AllWordLengths.at(index % int(AllWordLengths.size()));
    throw ScoreError({pattern, length, text, isNumberText(text)});
}

bool BestScoreTable::IsNewBest(Pattern pattern, int wordLength, std::int32_t score) const {
    const int index = entryIndex(pattern, wordLength);
    return index >= 0 && score < scoreNumber(index);
}

RecordOutcome BestScoreTable::RecordBestScore(Pattern pattern, int wordLength, const QString &name,
                                              std::int32_t score) {
    if (entryIndex(pattern, wordLength) < 0)
        return {};
    const QString nameValue = valueName(ScoreField::Name, pattern, wordLength);
    const QString scoreValue = valueName(ScoreField::Score, pattern, wordLength);
    RecordOutcome outcome;
    StoreReports notices;
    // Another running copy may have recorded a better score since this one loaded: the store's
    // own best at the moment of writing decides, and the table takes whatever the store holds.
    StoreFile::Values afterwards = updateStore(
        StoreFile(storeLocation()), tableValues(),
        [&](StoreFile::Values &values) {
            const auto stored = values.find(scoreValue);
            const auto best = parseScore(stored == values.end() ? MissingText : stored->second);
            if (best && *best <= score)
                return false;
            values[nameValue] = name;
            values[scoreValue] = QString::number(score);
            outcome.Recorded = true;
            return true;
        },
        notices);
    outcome.Notice = noticeOf(notices);
    // The file holds the name as the settings classes write it; the table holds what that
    // reads back as, so that it agrees with the store, and with the next start.
    if (outcome.Recorded)
        afterwards[nameValue] = textAsReadBack(name);
    takeValues(afterwards);
    return outcome;
}

std::optional<QString> BestScoreTable::ResetBestScores() {
    StoreReports notices;
    const StoreFile::Values defaults =
        defaultValues({allScoreValues().begin(), allScoreValues().end()});
    takeValues(updateStore(
        StoreFile(storeLocation()), defaults,
        [&](StoreFile::Values &values) {
            values = defaults;
            return true;
        },
        notices));
    return noticeOf(notices);
}

void BestScoreTable::UpdateBestMeter(const GameSettings &settings, GameState &state) const {
    const int index = entryIndex(settings.GamePattern, settings.WordLength);
    if (index < 0)
        return;
    state.BestMeterPercent = meterPercent(scoreNumber(index));
}

} // namespace plimso
