// Any bytes as the store file, read as the game reads it: when the window opens, when the load
// that follows decides between loading the file and putting it aside, and when a save finds it
// in place of the store it loaded. Nothing may crash, hang or grow without bound; every failure
// is one of ours with a short message; what the window shows at once is what the load then
// gives, however the file comes in pieces; the table always agrees with the store; and a file
// put aside is kept whole.
#include "fuzzsupport.h"

#include "store/bestscores.h"
#include "store/inicodec.h"
#include "store/storemessages.h"

#include <QDir>
#include <QRegularExpression>

#include <limits>

using namespace plimso;
using namespace plimso::fuzz;

namespace {

using Entries = std::array<BestScoreEntry, BestScoreEntryCount>;

Entries entriesOf(const BestScoreTable &table) {
    Entries entries;
    for (const ScoreValue &value : allScoreValues())
        entries.at(entryIndex(value.GamePattern, value.WordLength)) =
            *table.BestScoreFor(value.GamePattern, value.WordLength);
    return entries;
}

// What the store holds now, "0" for a value it lacks.
Entries storedEntries(const QString &path) {
    const StoreFile::Contents contents = StoreFile(path).read();
    require(contents.FileState == StoreFile::State::Readable, [&] {
        return QStringLiteral("the game's own store reads as not its own: %1")
            .arg(StoreMessages::problem(contents.Problem));
    });
    Entries entries;
    for (const ScoreValue &value : allScoreValues()) {
        const auto found = contents.StoredValues.find(valueName(value));
        BestScoreEntry &entry = entries.at(entryIndex(value.GamePattern, value.WordLength));
        (value.Field == ScoreField::Name ? entry.Name : entry.Score) =
            found == contents.StoredValues.end() ? QStringLiteral("0") : found->second;
    }
    return entries;
}

void requireMessage(const QString &message, const char *what) {
    require(!message.trimmed().isEmpty(),
            [&] { return QStringLiteral("%1 has no words").arg(QLatin1String(what)); });
    require(message.size() <= LongestMessage, [&] {
        return QStringLiteral("%1 has %2 characters: %3")
            .arg(QLatin1String(what))
            .arg(message.size())
            .arg(quoted(message));
    });
}

void requireMessage(const Error &failure, const char *what) {
    requireMessage(QString::fromStdString(failure.what()), what);
}

void requireSameEntries(const Entries &expected, const Entries &actual, const char *what) {
    for (std::size_t i = 0; i < expected.size(); ++i)
        require(expected.at(i) == actual.at(i), [&] {
            return QStringLiteral("%1: entry %2 is %3/%4, not %5/%6")
                .arg(QLatin1String(what))
                .arg(i)
                .arg(quoted(actual.at(i).Name), quoted(actual.at(i).Score),
                     quoted(expected.at(i).Name), quoted(expected.at(i).Score));
        });
}

// Every file beside the store but its lock is a copy put aside, and holds the input whole.
void requireKeptWhole(const Scratch &scratch, QByteArrayView input) {
    const QDir folder(scratch.folder());
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name == QLatin1String("Plimso.conf") || name == QLatin1String("Plimso.conf.lock"))
            continue;
        require(readFile(folder.filePath(name)) == input, [&] {
            return QStringLiteral("%1 beside the store does not hold the file put aside").arg(name);
        });
    }
}

// A score text counts when it is an optional sign and decimal digits within 32 bits, and then
// a tie does not beat it, one word fewer does, and the meter asks 4 percent a word. Any other
// text fails as a ScoreError, whose message the window shows.
void checkScores(const BestScoreTable &table) {
    static const QRegularExpression Number(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    for (const ScoreValue &value : allScoreValues()) {
        if (value.Field != ScoreField::Score)
            continue;
        const QString text = table.BestScoreFor(value.GamePattern, value.WordLength)->Score;
        bool fits = false;
        const qlonglong number = Number.match(text).hasMatch() ? text.toLongLong(&fits) : 0;
        fits = fits && number >= std::numeric_limits<std::int32_t>::min() &&
               number <= std::numeric_limits<std::int32_t>::max();
        try {
            const bool tieWins =
                table.IsNewBest(value.GamePattern, value.WordLength, std::int32_t(number));
            require(fits, [&] { return QStringLiteral("the score %1 counts").arg(quoted(text)); });
            require(!tieWins,
                    [&] { return QStringLiteral("a tie with %1 beats it").arg(quoted(text)); });
            require(
                number == std::numeric_limits<std::int32_t>::min() ||
                    table.IsNewBest(value.GamePattern, value.WordLength, std::int32_t(number - 1)),
                [&] {
                    return QStringLiteral("one word fewer than %1 does not beat it")
                        .arg(quoted(text));
                });
            GameSettings settings;
            settings.GamePattern = value.GamePattern;
            settings.WordLength = value.WordLength;
            GameState state;
            table.UpdateBestMeter(settings, state);
            require(state.BestMeterPercent == meterPercent(number), [&] {
                return QStringLiteral("the best meter for %1 asks %2 percent")
                    .arg(quoted(text))
                    .arg(state.BestMeterPercent);
            });
        } catch (const ScoreError &failure) {
            require(!fits, [&] { return QStringLiteral("the score %1 fails").arg(quoted(text)); });
            requireMessage(failure, "the message of a score that is not a number");
        }
    }
}

// The window reads a large store a piece at a time: wherever the pieces end, it finds what a
// reading of the whole file finds.
void requireSameInPieces(QByteArrayView input) {
    QStringList names;
    for (const ScoreValue &value : allScoreValues())
        names << valueName(value);
    const IniParse whole = findGeneralValues(input, names);
    qsizetype given = 0;
    int pieces = 0;
    const IniParse inPieces = findGeneralValues(
        [&](QByteArray &buffer) {
            // Pieces of one to seven bytes, longer only when a line is longer, as the store's
            // reading grows them.
            const qsizetype piece = std::max<qsizetype>(1 + pieces++ % 7, buffer.size());
            const QByteArrayView next = input.sliced(given, std::min(piece, input.size() - given));
            buffer += next;
            given += next.size();
            return !next.isEmpty();
        },
        names);
    require(whole.Readable == inPieces.Readable && whole.Values == inPieces.Values &&
                whole.Problem == inPieces.Problem,
            [&] {
                return QStringLiteral("read in pieces, the file is %1 (%2) with %3 values of "
                                      "ours; read whole, %4 (%5) with %6")
                    .arg(QLatin1String(inPieces.Readable ? "readable" : "unreadable"),
                         StoreMessages::problem(inPieces.Problem))
                    .arg(inPieces.Values.size())
                    .arg(QLatin1String(whole.Readable ? "readable" : "unreadable"),
                         StoreMessages::problem(whole.Problem))
                    .arg(whole.Values.size());
            });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArrayView input(data, qsizetype(size));
    const Scratch scratch;
    const QString path = scratch.storePath();
    writeFile(path, input);
    const TimeLimit limit;
    requireSameInPieces(input);

    // The window opens on what the store holds, and loads it once it is on the screen.
    BestScoreTable table(path);
    table.ReadBestScores();
    const Entries shown = entriesOf(table);
    try {
        if (const auto notice = table.LoadBestScores())
            requireMessage(*notice, "the load's notice");
        requireSameEntries(shown, entriesOf(table), "the load changed what the window showed");
        requireSameEntries(storedEntries(path), entriesOf(table), "after the load");
    } catch (const StoreError &failure) {
        requireMessage(failure, "the load's failure");
    }
    requireKeptWhole(scratch, input);
    checkScores(table);

    // A save finds the bytes where the store it loaded was.
    writeFile(path, input);
    try {
        const RecordOutcome outcome =
            table.RecordBestScore(Pattern::FiveInARow, 5, QStringLiteral("Fuzz"), 1);
        if (outcome.Notice)
            requireMessage(*outcome.Notice, "the save's notice");
        requireSameEntries(storedEntries(path), entriesOf(table), "after a save");
    } catch (const StoreError &failure) {
        requireMessage(failure, "the save's failure");
    }
    requireKeptWhole(scratch, input);
    return 0;
}
