// Any bytes as the store file, read by the game and by the Qt settings classes, whose INI
// format the store keeps. Where the Qt settings classes read the file as text, the game
// either loads exactly the thirty values they return for its names, or puts the file aside
// and says why; and a save keeps every other value as they read it.
//
// The differences that are chosen, each checked no further than said:
// - A value that the Qt settings classes read as a list (an unquoted comma: `Name5=Ann, Bo`)
//   is read as its text. A name may hold commas; the game writes such a name in quotes, and a
//   hand-edited one without them is still the name the player typed, not a list of names.
// - A value that the Qt settings classes read as a value of another type (`@Rect(1 2 3 4)`,
//   `@ByteArray(...)`, `@Variant(...)`, `@Invalid()`) is read as the text it is written as:
//   the store holds only text, and such a score then fails as not a number with its text
//   quoted, where the Qt settings classes would hand in something that is no text at all.
// - A value whose key ends in a slash (`[Window]` then `path/=1`) is written back with that
//   slash as `%2F`, where the Qt settings classes write a backslash: before the "=" the
//   backslash would escape it, and the line would read as no setting at all, to them (who
//   drop it) as to the game (which would put its own file aside). Read back, both forms are
//   the same key.
// - A value whose key starts with a slash (`/Score57=6`, which the Qt settings classes read as
//   a key of its own and not as Score57) is written back with that slash, where they drop it:
//   dropped, it would become one of the thirty behind the table's back.
// - A second byte-order mark at the start of the file is the first character of what follows
//   it, as Qt 6.4's settings classes read it; Qt 6.8's drop it as well as the first. Dropped, a
//   key or a section would lose a character at a save, or a key behind it become one of the
//   thirty. The Qt settings classes are held to the bytes with that mark written as `%UFEFF`,
//   the escape that both versions read as that one character.
#include "fuzzsupport.h"

#include "scores/bestscores.h"
#include "scores/storefile.h"

#include <QSettings>

using namespace plimso;
using namespace plimso::fuzz;

namespace {

bool isOurs(const QString &key) {
    return isValueName(key);
}

// True for a key that the Qt settings classes can be asked for by its name: one with a slash
// at an end or two in a row they list, but asked for it they look up another key.
bool isReachable(const QString &key) {
    return !key.startsWith(u'/') && !key.endsWith(u'/') && !key.contains(QStringLiteral("//"));
}

// Every value of the file that is not one of the thirty, as the Qt settings classes read it
// from a copy: they cache what they read by the file's name, size and time.
std::map<QString, QVariant> othersOf(const Scratch &scratch, const QString &path,
                                     const char *copyName) {
    const QString copy = scratch.folder() + u'/' + QLatin1String(copyName);
    writeFile(copy, readFile(path));
    QSettings settings(copy, QSettings::IniFormat);
    std::map<QString, QVariant> others;
    for (const QString &key : settings.allKeys())
        if (!isOurs(key) && isReachable(key))
            others[key] = settings.value(key);
    return others;
}

// The input as the Qt settings classes are given it: the same, with a second byte-order mark at
// the start written as its escape.
QByteArray asGivenToQt(QByteArrayView input) {
    static constexpr QByteArrayView Mark = "\xEF\xBB\xBF";
    if (!input.startsWith(Mark) || !input.sliced(Mark.size()).startsWith(Mark))
        return input.toByteArray();
    return Mark.toByteArray() + "%UFEFF" + input.sliced(2 * Mark.size()).toByteArray();
}

QString described(const QVariant &value) {
    if (value.typeId() == QMetaType::QString)
        return quoted(value.toString());
    return QStringLiteral("a value of type %1")
        .arg(QLatin1String(value.isValid() ? value.typeName() : "invalid"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArrayView input(data, qsizetype(size));
    const Scratch scratch;
    const QString path = scratch.storePath();
    writeFile(path, input);

    const StoreFile::Contents ours = StoreFile(path).read();
    if (ours.FileState != StoreFile::State::Readable) {
        require(ours.FileState == StoreFile::State::NotIni && !ours.Problem.trimmed().isEmpty(),
                [] { return QStringLiteral("the file is put aside without a reason"); });
        return 0;
    }

    const QString givenToQt = scratch.folder() + QStringLiteral("/given-to-qt.ini");
    writeFile(givenToQt, asGivenToQt(input));
    QSettings settings(givenToQt, QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    // Bytes that are not UTF-8 are no text, and a file the Qt settings classes cannot parse
    // whole holds no values that the two could be held to.
    if (!input.toByteArray().isValidUtf8() || settings.status() != QSettings::NoError)
        return 0;

    for (const ScoreValue &value : allScoreValues()) {
        const QString name = valueName(value);
        const auto loaded = ours.StoredValues.find(name);
        const bool theirs = settings.contains(name);
        require(theirs == (loaded != ours.StoredValues.end()), [&] {
            return QStringLiteral("%1 is %2 for the game but %3 for the Qt settings classes")
                .arg(name, QLatin1String(theirs ? "missing" : "there"),
                     QLatin1String(theirs ? "there" : "missing"));
        });
        if (!theirs)
            continue;
        const QVariant expected = settings.value(name);
        if (expected.typeId() != QMetaType::QString)
            continue; // a list or another type: read as its text, as said above
        require(expected.toString() == loaded->second, [&] {
            return QStringLiteral("%1 is %2 for the game but %3 for the Qt settings classes")
                .arg(name, quoted(loaded->second), described(expected));
        });
    }

    // A save keeps every other value that a save by the Qt settings classes keeps, as they read
    // it back. Where their save drops or renames a key (a slash at its start or end, two
    // slashes), the game may keep it as it was, and it keeps nothing else.
    const std::map<QString, QVariant> before = othersOf(scratch, givenToQt, "before.ini");
    const QString savedByQt = scratch.folder() + QStringLiteral("/saved-by-qt.ini");
    writeFile(savedByQt, asGivenToQt(input));
    {
        QSettings qtSave(savedByQt, QSettings::IniFormat);
        for (const ScoreValue &value : allScoreValues())
            qtSave.setValue(valueName(value), value.Field == ScoreField::Name
                                                  ? QStringLiteral("Kestrane")
                                                  : QStringLiteral("25"));
    }
    const std::map<QString, QVariant> theirs = othersOf(scratch, savedByQt, "theirs.ini");
    try {
        BestScoreTable table(path);
        table.LoadBestScores();
        table.ResetBestScores();
    } catch (const StoreError &failure) {
        fail(QStringLiteral("a save failed: %1").arg(QString::fromStdString(failure.what())));
    }
    const std::map<QString, QVariant> after = othersOf(scratch, path, "after.ini");
    for (const auto &other : before) {
        const QString &key = other.first;
        const QVariant &value = other.second;
        const auto kept = theirs.find(key);
        if (kept == theirs.end() || kept->second != value)
            continue; // their save drops or renames it: the game may keep it
        const auto found = after.find(key);
        require(found != after.end() && found->second == value, [&] {
            return QStringLiteral("a save made %1 %2, not %3")
                .arg(quoted(key),
                     found == after.end() ? QStringLiteral("missing") : described(found->second),
                     described(value));
        });
    }
    for (const auto &other : after) {
        const auto was = before.find(other.first);
        require(theirs.count(other.first) || (was != before.end() && was->second == other.second),
                [&] {
                    return QStringLiteral("a save made %1 %2, which was not there")
                        .arg(quoted(other.first), described(other.second));
                });
    }
    return 0;
}
