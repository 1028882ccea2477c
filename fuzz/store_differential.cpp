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
// - What follows the byte-order mark at the start of the file is read as Qt 6.4's settings
//   classes read it, where Qt 6.8's differ: a second mark is the first character of what
//   follows it (6.8 drops it as well as the first), and blanks before the first key are the
//   key's (6.8 trims them). Dropped, a key or a section would lose characters at a save, or a
//   key behind them become one of the thirty. The Qt settings classes are held to the bytes
//   with those characters written as their escapes (`%UFEFF`, `%20`, `%09`), which both
//   versions read as those characters.
#include "fuzzsupport.h"

#include "store/bestscores.h"
#include "store/storefile.h"
#include "store/storemessages.h"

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

// The input as the Qt settings classes are given it: the same, with a second byte-order mark
// at the start, or the blanks before a first key, written as their escapes.
QByteArray asGivenToQt(QByteArrayView input) {
    static constexpr QByteArrayView Mark = "\xEF\xBB\xBF";
    if (!input.startsWith(Mark))
        return input.toByteArray();
    const QByteArrayView rest = input.sliced(Mark.size());
    QByteArray given = Mark.toByteArray();
    if (rest.startsWith(Mark))
        return given + "%UFEFF" + rest.sliced(Mark.size()).toByteArray();
    qsizetype blanks = 0;
    while (blanks < rest.size() && (rest[blanks] == ' ' || rest[blanks] == '\t'))
        ++blanks;
    // Blanks alone on the first line are no key's, and both versions read them alike.
    if (blanks == rest.size() || rest[blanks] == '\n' || rest[blanks] == '\r')
        return input.toByteArray();
    for (const char blank : rest.first(blanks))
        given += blank == ' ' ? "%20" : "%09";
    return given + rest.sliced(blanks).toByteArray();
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
        require(ours.FileState == StoreFile::State::NotIni &&
                    !StoreMessages::problem(ours.Problem).trimmed().isEmpty(),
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
