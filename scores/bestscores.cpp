#include "bestscores.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <limits>

namespace plimso {

namespace {

const QString DefaultName = QStringLiteral("Kestrane");
const QString DefaultScore = QStringLiteral("25");
// What a value that the store lacks reads as, for names and scores alike.
const QString MissingText = QStringLiteral("0");

// Optional sign, then ASCII digits only: QString::toInt alone would also take surrounding
// blanks.
std::optional<std::int32_t> parseScore(const QString &text) {
    qsizetype start = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    if (start == text.size())
        return std::nullopt;
    for (qsizetype i = start; i < text.size(); ++i)
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return std::nullopt;
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

QString statusProblem(QSettings::Status status) {
    return status == QSettings::FormatError ? QStringLiteral("is not a readable settings file")
                                            : QStringLiteral("cannot be accessed");
}

// Moves a store file that the settings could not parse out of the way, so the fresh defaults
// do not overwrite what the player may still want to recover.
QString keepUnreadableStoreAside(const QString &fileName) {
    const QString stem = fileName + QStringLiteral(".unreadable-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = stem + u'-' + QString::number(n);
    if (!QFile::rename(fileName, aside))
        throw StoreError(QStringLiteral("The best-score file %1 could not be read, and it could "
                                        "not be moved aside to %2 either. It has been left as it "
                                        "is, and the best scores have not been loaded.")
                             .arg(fileName, aside));
    return QStringLiteral("The best-score file %1 could not be read. It has been kept as %2, and "
                          "the best scores start again from the defaults.")
        .arg(fileName, aside);
}

} // namespace

BestScoreTable::BestScoreTable() = default;

BestScoreTable::BestScoreTable(QString iniFilePath)
    : m_iniFilePath(std::move(iniFilePath)) {}

BestScoreTable::~BestScoreTable() = default;

std::unique_ptr<QSettings> BestScoreTable::openStore() const {
    if (m_iniFilePath.isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           QStringLiteral("Kestrane"), QStringLiteral("Plimso"));
    return std::make_unique<QSettings>(m_iniFilePath, QSettings::IniFormat);
}

QString BestScoreTable::storeLocation() const {
    return openStore()->fileName();
}

void BestScoreTable::setEntryText(const ScoreValue &value, const QString &text) {
    BestScoreEntry &entry = m_entries.at(entryIndex(value.GamePattern, value.WordLength));
    (value.Field == ScoreField::Name ? entry.Name : entry.Score) = text;
}

std::optional<QString> BestScoreTable::LoadBestScores() {
    const ScoreValueSequence &sequence = loadSequence();
    std::array<std::optional<QVariant>, BestScoreValueCount> stored;
    QSettings::Status status = QSettings::NoError;
    QString fileName;
    {
        const auto store = openStore();
        for (int i = 0; i < BestScoreValueCount; ++i) {
            const QString name = valueName(sequence.at(i));
            if (store->contains(name))
                stored.at(i) = store->value(name);
        }
        // The file is parsed when the settings open; its status tells only now, after reading.
        status = store->status();
        fileName = store->fileName();
    }
    // A store that cannot be read counts as empty: every value is missing.
    if (status != QSettings::NoError)
        stored.fill(std::nullopt);

    for (int i = 0; i < BestScoreValueCount; ++i) {
        QString text = MissingText;
        if (const auto &value = stored.at(i)) {
            if (value->typeId() != QMetaType::QString)
                throw StoreError(QStringLiteral("The best-score value \"%1\" in %2 is not text.")
                                     .arg(valueName(sequence.at(i)), fileName));
            text = value->toString();
        }
        setEntryText(sequence.at(i), text);
    }

    std::optional<QString> notice;
    if (status == QSettings::FormatError && QFileInfo(fileName).isFile())
        notice = keepUnreadableStoreAside(fileName);

    const auto exists = [&](const QString &name) {
        for (int i = 0; i < BestScoreValueCount; ++i)
            if (valueName(sequence.at(i)) == name)
                return stored.at(i).has_value();
        return false;
    };
    const bool firstStart = std::none_of(stored.begin(), stored.end(),
                                         [](const auto &value) { return value.has_value(); });
    // A store from before the six- and seven-letter games has only the five-letter entries of
    // the first three patterns; they keep their texts and the other twelve get the default.
    const bool lacksLongerWords = !firstStart && !exists(QStringLiteral("Name46"));
    if (firstStart || lacksLongerWords) {
        Values defaults;
        std::vector<int> entries;
        for (const ScoreValue &value : writeSequence()) {
            if (lacksLongerWords && value.WordLength == 5 &&
                (value.GamePattern == Pattern::FourCorners ||
                 value.GamePattern == Pattern::FiveInARow ||
                 value.GamePattern == Pattern::Blackout))
                continue;
            defaults.emplace_back(valueName(value),
                                  value.Field == ScoreField::Name ? DefaultName : DefaultScore);
            entries.push_back(entryIndex(value.GamePattern, value.WordLength));
        }
        writeValues(defaults);
        for (int index : entries)
            m_entries.at(index) = {DefaultName, DefaultScore};
    }
    return notice;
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
    throw ScoreError(QStringLiteral("The best score for %1 with %2-letter words (value \"%3\") "
                                    "reads \"%4\", which is not a whole number.")
                         .arg(QLatin1String(patternFacts(pattern)->LabelCaption),
                              QString::number(length),
                              valueName(ScoreField::Score, pattern, length), text));
}

bool BestScoreTable::IsNewBest(Pattern pattern, int wordLength, std::int32_t score) const {
    const int index = entryIndex(pattern, wordLength);
    return index >= 0 && score < scoreNumber(index);
}

void BestScoreTable::RecordBestScore(Pattern pattern, int wordLength, const QString &name,
                                     std::int32_t score) {
    const int index = entryIndex(pattern, wordLength);
    if (index < 0)
        return;
    const QString scoreText = QString::number(score);
    writeValues({{valueName(ScoreField::Name, pattern, wordLength), name},
                 {valueName(ScoreField::Score, pattern, wordLength), scoreText}});
    m_entries.at(index).Name = name;
    m_entries.at(index).Score = scoreText;
}

void BestScoreTable::ResetBestScores() {
    m_entries.fill({DefaultName, DefaultScore});
    Values defaults;
    for (const ScoreValue &value : writeSequence())
        defaults.emplace_back(valueName(value),
                              value.Field == ScoreField::Name ? DefaultName : DefaultScore);
    writeValues(defaults);
}

void BestScoreTable::UpdateBestMeter(const GameSettings &settings, GameState &state) const {
    const int index = entryIndex(settings.GamePattern, settings.WordLength);
    if (index < 0)
        return;
    state.BestMeterPercent = meterPercent(scoreNumber(index));
}

void BestScoreTable::writeValues(const Values &values) const {
    const auto store = openStore();
    // Qt keeps only the first error a QSettings meets, so a store that already failed to open
    // would hide a failed write; and writing over a file that failed to parse would destroy it.
    if (store->status() != QSettings::NoError)
        throw StoreError(QStringLiteral("The best scores could not be saved: %1 %2.")
                             .arg(store->fileName(), statusProblem(store->status())));
    for (const auto &[name, text] : values)
        store->setValue(name, text);
    store->sync();
    if (store->status() != QSettings::NoError)
        throw StoreError(QStringLiteral("The best scores could not be saved to %1: it %2.")
                             .arg(store->fileName(), statusProblem(store->status())));
}

} // namespace plimso
