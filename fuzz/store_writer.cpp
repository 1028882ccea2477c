// Any thirty texts as the stored values: names of any Unicode, control characters, lone
// surrogates, very long. The game's file holds them byte for byte as the Qt settings classes
// would write them and reads them back as they read them back; and through the game's own
// save, each name is recorded as given, or as it reads back where the file cannot keep it,
// or refused with a reason while the store keeps what it had.
//
// The input is cut at each byte 0xFF into up to thirty pieces, the values in the order of
// allScoreValues(); a value without a piece is empty. A piece's first byte says how to read
// the rest: bit 0 clear as UTF-8 (bytes that are not UTF-8 become U+FFFD), set as UTF-16 code
// units, low byte first, so that any code unit can appear alone; bits 2 to 7 repeat the text
// up to 64 times, for long texts from short inputs, up to LongestText code units.
#include "fuzzsupport.h"

#include "store/bestscores.h"
#include "store/storefile.h"
#include "store/storemessages.h"

#include <QFile>
#include <QSettings>

using namespace plimso;
using namespace plimso::fuzz;

namespace {

// Long enough for any name a player could type, and short enough for the Qt settings classes,
// whose writing takes time that grows with the square of a value's length.
constexpr qsizetype LongestText = 4096;

StoreFile::Values valuesFrom(QByteArrayView input) {
    StoreFile::Values values;
    for (const ScoreValue &value : allScoreValues()) {
        qsizetype end = input.indexOf('\xff');
        if (end < 0)
            end = input.size();
        const QByteArrayView piece = input.first(end);
        input = input.sliced(std::min(end + 1, input.size()));
        QString text;
        if (!piece.isEmpty()) {
            const auto how = static_cast<unsigned char>(piece.front());
            const QByteArrayView rest = piece.sliced(1);
            if (how & 1) {
                for (qsizetype i = 0; i + 1 < rest.size(); i += 2)
                    text += QChar(char16_t(static_cast<unsigned char>(rest[i]) |
                                           static_cast<unsigned char>(rest[i + 1]) << 8));
            } else {
                text = QString::fromUtf8(rest);
            }
            text = text.repeated((how >> 2) + 1).left(LongestText);
        }
        values[valueName(value)] = text;
    }
    return values;
}

// The file that the Qt settings classes write for these values.
QByteArray writtenByQt(const QString &path, const StoreFile::Values &values) {
    {
        QSettings settings(path, QSettings::IniFormat);
        for (const auto &[name, text] : values)
            settings.setValue(name, text);
        settings.sync();
        require(settings.status() == QSettings::NoError, [&] {
            return QStringLiteral("the Qt settings classes could not write %1").arg(path);
        });
    }
    return readFile(path);
}

void requireSameFile(const QByteArray &ours, const QByteArray &theirs, const char *what) {
    require(ours == theirs, [&] {
        qsizetype at = 0;
        while (at < ours.size() && at < theirs.size() && ours[at] == theirs[at])
            ++at;
        const auto around = [&](const QByteArray &bytes) {
            return quoted(QString::fromLatin1(bytes.mid(std::max<qsizetype>(at - 20, 0), 60)));
        };
        return QStringLiteral("%1 differs from the Qt settings classes' at byte %2: %3, not %4")
            .arg(QLatin1String(what))
            .arg(at)
            .arg(around(ours), around(theirs));
    });
}

StoreFile::Values tableValues(const BestScoreTable &table) {
    StoreFile::Values values;
    for (const ScoreValue &value : allScoreValues()) {
        const BestScoreEntry entry = *table.BestScoreFor(value.GamePattern, value.WordLength);
        values[valueName(value)] = value.Field == ScoreField::Name ? entry.Name : entry.Score;
    }
    return values;
}

StoreFile::Values storedValues(const QString &path) {
    BestScoreTable fresh(path);
    fresh.ReadBestScores();
    return tableValues(fresh);
}

// What the Qt settings classes read from a file of these bytes, made afresh: they keep what
// they wrote in a cache by the file's name.
StoreFile::Values readByQt(const Scratch &scratch, const QByteArray &bytes) {
    const QString path = scratch.folder() + QStringLiteral("/read-by-qt.conf");
    writeFile(path, bytes);
    StoreFile::Values values;
    QSettings settings(path, QSettings::IniFormat);
    for (const ScoreValue &value : allScoreValues()) {
        const QString name = valueName(value);
        const QVariant read = settings.value(name);
        require(read.typeId() == QMetaType::QString, [&] {
            return QStringLiteral("the Qt settings classes read %1 as a %2, not as text")
                .arg(name, QLatin1String(read.typeName()));
        });
        values[name] = read.toString();
    }
    QFile::remove(path);
    return values;
}

// The game's own file for the values is the Qt settings classes' file, and reads back as they
// read it back: the texts themselves, but where the file's rules lose something (a lone
// surrogate, a U+FEFF read as a byte-order mark). Returns what they read back.
StoreFile::Values checkFile(const Scratch &scratch, const StoreFile::Values &values) {
    const StoreFile file(scratch.folder() + QStringLiteral("/direct.conf"));
    file.locked([&] { file.write(StoreFile::Contents{}, values); });
    const QByteArray written = readFile(file.path());
    requireSameFile(written,
                    writtenByQt(scratch.folder() + QStringLiteral("/direct-qt.conf"), values),
                    "the file written");
    const StoreFile::Values theirs = readByQt(scratch, written);
    const StoreFile::Contents back = file.read();
    require(back.FileState == StoreFile::State::Readable, [&] {
        return QStringLiteral("the file written does not read as a store: %1")
            .arg(StoreMessages::problem(back.Problem));
    });
    for (const auto &expected : theirs) {
        const QString &name = expected.first;
        const auto read = back.StoredValues.find(name);
        require(read != back.StoredValues.end() && read->second == expected.second, [&] {
            return QStringLiteral("%1 was written as %2 and reads back as %3, not %4")
                .arg(name, quoted(values.at(name)),
                     read == back.StoredValues.end() ? QStringLiteral("missing")
                                                     : quoted(read->second),
                     quoted(expected.second));
        });
    }
    return theirs;
}

// Each name recorded through the game's own save, as a winner would.
// A name is recorded as given or, where the file cannot keep it, as it reads back; or it is
// refused with a reason, and the table keeps what it had.
void checkRecords(const Scratch &scratch, const StoreFile::Values &values,
                  const StoreFile::Values &readBack) {
    const QString path = scratch.folder() + QStringLiteral("/saved.conf");
    BestScoreTable table(path);
    table.LoadBestScores();
    // The values as given to the saves, a refused name left out.
    StoreFile::Values given = tableValues(table);
    int score = 1;
    for (const ScoreValue &value : allScoreValues()) {
        if (value.Field != ScoreField::Name)
            continue;
        const QString &name = values.at(valueName(value));
        const BestScoreEntry before = *table.BestScoreFor(value.GamePattern, value.WordLength);
        try {
            const RecordOutcome outcome =
                table.RecordBestScore(value.GamePattern, value.WordLength, name, score);
            require(outcome.Recorded && !outcome.Notice, [&] {
                return QStringLiteral("recording the name %1 in a fresh store did not stand")
                    .arg(quoted(name));
            });
            const BestScoreEntry after = *table.BestScoreFor(value.GamePattern, value.WordLength);
            require(after.Score == QString::number(score), [&] {
                return QStringLiteral("%1 was recorded as %2").arg(valueName(value), after.Score);
            });
            given[valueName(value)] = name;
            given[valueName(ScoreField::Score, value.GamePattern, value.WordLength)] = after.Score;
            const QString &survives = readBack.at(valueName(value));
            require(after.Name == name || after.Name == survives, [&] {
                return QStringLiteral("the name %1 was recorded as %2, not as %3")
                    .arg(quoted(name), quoted(after.Name), quoted(survives));
            });
        } catch (const StoreError &failure) {
            const QString reason = QString::fromStdString(failure.what());
            require(!reason.trimmed().isEmpty() && reason.size() <= LongestMessage, [&] {
                return QStringLiteral("the name %1 is refused with %2")
                    .arg(quoted(name), quoted(reason));
            });
            require(*table.BestScoreFor(value.GamePattern, value.WordLength) == before, [&] {
                return QStringLiteral("the refused name %1 changed the table").arg(quoted(name));
            });
        }
        const StoreFile::Values stored = storedValues(path);
        require(stored == tableValues(table), [&] {
            return QStringLiteral("after recording %1 the store and the table differ")
                .arg(quoted(name));
        });
        score = score % 24 + 1;
    }
    // The file holds the names as given, or as they read back.
    const QByteArray saved = readFile(path);
    if (saved != writtenByQt(scratch.folder() + QStringLiteral("/given-qt.conf"), given))
        requireSameFile(
            saved,
            writtenByQt(scratch.folder() + QStringLiteral("/table-qt.conf"), tableValues(table)),
            "the file saved");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const Scratch scratch;
    const StoreFile::Values values = valuesFrom(QByteArrayView(data, qsizetype(size)));
    checkRecords(scratch, values, checkFile(scratch, values));
    return 0;
}
