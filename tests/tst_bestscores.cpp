// The best-score table and its store, always in a temporary folder.
#include "game/newgame.h"
#include "store/bestscores.h"
#include "store/storemessages.h"
#include "storefixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cerrno>
#include <climits>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace plimso;
using namespace storefixture;

namespace {

const BestScoreEntry Default{QStringLiteral("Kestrane"), QStringLiteral("25")};

void writeStore(const QString &path, const StoreValues &values) {
    QSettings store(path, QSettings::IniFormat);
    for (const auto &[name, text] : values)
        store.setValue(name, text);
    store.sync();
    QCOMPARE(store.status(), QSettings::NoError);
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

StoreValues tableContents(const BestScoreTable &table) {
    StoreValues values;
    for (const EntryNames &entry : AllEntries) {
        const auto found = table.BestScoreFor(entry.GamePattern, entry.WordLength);
        values[QLatin1String(entry.Name)] = found ? found->Name : QStringLiteral("<none>");
        values[QLatin1String(entry.Score)] = found ? found->Score : QStringLiteral("<none>");
    }
    return values;
}

QString describe(const StoreValues &values) {
    QStringList parts;
    for (const auto &[name, text] : values)
        parts << name + u'=' + text;
    return parts.join(QStringLiteral(", "));
}

#define COMPARE_VALUES(actual, expected)                                                           \
    QVERIFY2(                                                                                      \
        (actual) == (expected),                                                                    \
        qPrintable(QStringLiteral("got %1\nwanted %2").arg(describe(actual), describe(expected))))

// Every value the settings classes find in the file, of whatever type.
std::map<QString, QVariant> allSettings(const QString &path) {
    QSettings store(path, QSettings::IniFormat);
    std::map<QString, QVariant> values;
    for (const QString &key : store.allKeys())
        values[key] = store.value(key);
    return values;
}

// The store that distinctStore() holds, as the settings classes write it.
QByteArray distinctStoreFile() {
    QByteArray file = "[General]\n";
    for (const auto &[name, text] : distinctStore())
        file += name.toUtf8() + '=' + text.toUtf8() + '\n';
    return file;
}

QStringList keptAside(const QString &store) {
    return QFileInfo(store).absoluteDir().entryList({QStringLiteral("*.unreadable-*")},
                                                    QDir::AllEntries | QDir::System);
}

int meterFor(const BestScoreTable &table, Pattern pattern, int length, int startPercent = -1) {
    GameSettings settings;
    settings.GamePattern = pattern;
    settings.WordLength = length;
    GameState state;
    state.BestMeterPercent = startPercent;
    table.UpdateBestMeter(settings, state);
    return state.BestMeterPercent;
}

// Gives every pattern's name a French one, and leaves every other text as it is.
class PatternNamesInFrench : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override {
        static const std::map<QByteArray, QString> French{
            {"Blackout", QStringLiteral("Carton plein")},
            {"Five in a Row", QStringLiteral("Cinq en ligne")},
        };
        const auto found = French.find(source);
        return QByteArray(context) == "Patterns" && found != French.end() ? found->second
                                                                          : QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

Q_DECLARE_METATYPE(StoreValues)
Q_DECLARE_METATYPE(StoreProblem)

class TestBestScores : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void firstStartWritesThirtyDefaults();
    void everyValueFillsItsOwnEntry();
    void storeWithoutName46GetsOnlyWhatItLacks_data();
    void storeWithoutName46GetsOnlyWhatItLacks();
    void missingValueReadsZeroAndIsNotWritten();
    void readingShowsWhatTheLoadWritesAndWritesNothing_data();
    void readingShowsWhatTheLoadWritesAndWritesNothing();
    void userStoreLivesInTheConfigFolder();

    void newBestIsStrictlyLower_data();
    void newBestIsStrictlyLower();
    void meterAsksForFourPercentAWord_data();
    void meterAsksForFourPercentAWord();
    void meterUpdateServesTheNewGame();

    void recordedNameRoundTripsAndTouchesNothingElse_data();
    void recordedNameRoundTripsAndTouchesNothingElse();
    void resetRestoresEveryDefault();

    void badScoreTextIsReported_data();
    void badScoreTextIsReported();
    void everyValueReadsAsTheTextTheFileHolds_data();
    void everyValueReadsAsTheTextTheFileHolds();
    void unwritableStoreIsReported_data();
    void unwritableStoreIsReported();
    void failedWriteChangesNothing();
    void messagesNameThePatternInThePlayersLanguage();
    void foreignFileMetWhenSavingIsKeptAside();
    void unreadableStoreIsKeptAside_data();
    void unreadableStoreIsKeptAside();
    void touchedStoreLoadsAndKeepsItsLines_data();
    void touchedStoreLoadsAndKeepsItsLines();
    void linkAtTheKeptAsideNameIsNeverFollowed();
    void linkedStoreIsWrittenWhereTheLinkLeads_data();
    void linkedStoreIsWrittenWhereTheLinkLeads();
    void playersOwnFilesSurviveAStart();
    void dotfileManagersLinksAreFollowedAsTheSystemDoes();
    void linkToAFileThatIsNoStoreLeavesItAlone_data();
    void linkToAFileThatIsNoStoreLeavesItAlone();
    void hugeStoreIsKeptAsideAndSavesGoOn();
    void anotherUsersStoreKeepsItsOwner();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_store;
};

void TestBestScores::initTestCase() {
    // A safety net: should anything reach for the player's own settings, it lands in the test
    // area instead.
    QStandardPaths::setTestModeEnabled(true);
}

void TestBestScores::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_store = m_folder->filePath(QStringLiteral("Kestrane/Plimso.conf"));
}

void TestBestScores::firstStartWritesThirtyDefaults() {
    BestScoreTable table(m_store);
    QCOMPARE(table.LoadBestScores(), std::nullopt);

    COMPARE_VALUES(readStore(m_store), defaultStore());
    COMPARE_VALUES(tableContents(table), defaultStore());
    const QList<QByteArray> lines = fileBytes(m_store).trimmed().split('\n');
    QCOMPARE(lines.size(), 31);
    QCOMPARE(lines.first(), "[General]");
    for (const EntryNames &entry : AllEntries) {
        QVERIFY(lines.contains(QByteArray(entry.Name) + "=Kestrane"));
        QVERIFY(lines.contains(QByteArray(entry.Score) + "=25"));
        QCOMPARE(meterFor(table, entry.GamePattern, entry.WordLength), 100);
    }
}

void TestBestScores::everyValueFillsItsOwnEntry() {
    writeStore(m_store, distinctStore());
    const QByteArray before = fileBytes(m_store);
    BestScoreTable table(m_store);
    QCOMPARE(table.LoadBestScores(), std::nullopt);
    COMPARE_VALUES(tableContents(table), distinctStore());
    QCOMPARE(fileBytes(m_store), before);
}

void TestBestScores::storeWithoutName46GetsOnlyWhatItLacks_data() {
    QTest::addColumn<StoreValues>("stored");
    QTest::addColumn<StoreValues>("expected");
    // The three five-letter entries of the oldest patterns, as a store from before the longer
    // words holds them: the other twelve entries get their defaults.
    const StoreValues oldEntries{
        {"Name4", "Ann"}, {"Score4", "3"}, {"Name5", "Bob"},
        {"Score5", "4"},  {"NameOut", ""}, {"ScoreOut", "05"},
    };
    StoreValues upgraded = defaultStore();
    for (const auto &[name, text] : oldEntries)
        upgraded.insert_or_assign(name, text);
    QTest::newRow("only the old five-letter entries") << oldEntries << upgraded;

    // Beside them, a value of one of the twelve: it stays, its entry's other value is added.
    StoreValues withOneMore = oldEntries;
    withOneMore["NameX"] = "Cy";
    StoreValues upgradedWithIt = upgraded;
    upgradedWithIt["NameX"] = "Cy";
    QTest::newRow("old entries and one name of the others") << withOneMore << upgradedWithIt;

    // Only the line Name46 missing: that one value is added, and nothing else changes.
    StoreValues allButName46 = distinctStore();
    allButName46.erase("Name46");
    StoreValues withName46 = distinctStore();
    withName46["Name46"] = "Kestrane";
    QTest::newRow("everything but Name46") << allButName46 << withName46;
}

void TestBestScores::storeWithoutName46GetsOnlyWhatItLacks() {
    QFETCH(StoreValues, stored);
    QFETCH(StoreValues, expected);
    writeStore(m_store, stored);

    BestScoreTable table(m_store);
    QCOMPARE(table.LoadBestScores(), std::nullopt);
    COMPARE_VALUES(readStore(m_store), expected);
    COMPARE_VALUES(tableContents(table), expected);
    // The file is what the settings classes make of the old one given the added values.
    const QString twin = m_folder->filePath(QStringLiteral("twin.conf"));
    writeStore(twin, stored);
    writeStore(twin, expected);
    QCOMPARE(fileBytes(m_store), fileBytes(twin));
}

void TestBestScores::readingShowsWhatTheLoadWritesAndWritesNothing_data() {
    QTest::addColumn<QByteArray>("file"); // empty: no store yet
    QTest::newRow("new store") << QByteArray();
    QTest::newRow("store from before the longer words")
        << QByteArray("[General]\nName4=Ann\nScore4=3\nName5=Bob\nScore5=4\n");
    QTest::newRow("store with the longer words, most values missing")
        << QByteArray("[General]\nName4=Ann\nScore4=3\nName46=Cy\n");
    QTest::newRow("foreign file") << QByteArray("[General]\nColour=blue\n");
}

void TestBestScores::readingShowsWhatTheLoadWritesAndWritesNothing() {
    QFETCH(QByteArray, file);
    if (!file.isEmpty())
        writeBytes(m_store, file);
    const QStringList before = QDir(m_folder->filePath(QStringLiteral("Kestrane"))).entryList();

    BestScoreTable read(m_store);
    read.ReadBestScores();
    QCOMPARE(fileBytes(m_store), file);
    QCOMPARE(QDir(m_folder->filePath(QStringLiteral("Kestrane"))).entryList(), before);

    BestScoreTable loaded(m_store);
    loaded.LoadBestScores();
    COMPARE_VALUES(tableContents(read), tableContents(loaded));
}

void TestBestScores::missingValueReadsZeroAndIsNotWritten() {
    StoreValues stored = distinctStore();
    stored.erase("Score57");
    writeStore(m_store, stored);
    const QByteArray before = fileBytes(m_store);

    BestScoreTable table(m_store);
    QCOMPARE(table.LoadBestScores(), std::nullopt);

    QCOMPARE(table.BestScoreFor(Pattern::FiveInARow, 7)->Score, QStringLiteral("0"));
    QCOMPARE(fileBytes(m_store), before);
    QVERIFY(!table.IsNewBest(Pattern::FiveInARow, 7, 1));
    QCOMPARE(meterFor(table, Pattern::FiveInARow, 7), 0);
    stored.emplace("Score57", "0");
    COMPARE_VALUES(tableContents(table), stored);
}

void TestBestScores::userStoreLivesInTheConfigFolder() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder->path());
    // Finding the store opens nothing there: a pipe in its place would make that wait.
    QVERIFY(QDir().mkpath(QFileInfo(m_store).absolutePath()));
    QCOMPARE(::mkfifo(QFile::encodeName(m_store).constData(), 0600), 0);
    QCOMPARE(BestScoreTable().storeLocation(), m_store);
    QVERIFY(QFile::remove(m_store));

    BestScoreTable table;
    QCOMPARE(table.storeLocation(), m_store);
    QCOMPARE(table.LoadBestScores(), std::nullopt);
    COMPARE_VALUES(readStore(m_store), defaultStore());
}

void TestBestScores::newBestIsStrictlyLower_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("newBest");
    QTest::newRow("one word fewer") << "25" << 24 << true;
    QTest::newRow("a tie keeps the holder") << "25" << 25 << false;
    QTest::newRow("more words") << "25" << 26 << false;
    QTest::newRow("leading zeros count as the number") << "007" << 6 << true;
    QTest::newRow("leading zeros tie") << "007" << 7 << false;
    QTest::newRow("a plus sign counts as the number") << "+7" << 6 << true;
    QTest::newRow("a plus sign ties") << "+7" << 7 << false;
    QTest::newRow("a negative score cannot be beaten") << "-3" << 1 << false;
    QTest::newRow("missing score cannot be beaten") << "0" << 1 << false;
}

void TestBestScores::newBestIsStrictlyLower() {
    QFETCH(QString, stored);
    QFETCH(int, score);
    QFETCH(bool, newBest);
    StoreValues values = defaultStore();
    values["ScoreX6"] = stored;
    writeStore(m_store, values);
    BestScoreTable table(m_store);
    table.LoadBestScores();

    QCOMPARE(table.BestScoreFor(Pattern::XMarksTheSpot, 6)->Score, stored);
    QCOMPARE(table.IsNewBest(Pattern::XMarksTheSpot, 6, score), newBest);
    QVERIFY(!table.IsNewBest(Pattern::XMarksTheSpot, 4, 1));
    QVERIFY(!table.IsNewBest(Pattern{9}, 6, 1));
}

void TestBestScores::meterAsksForFourPercentAWord_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("percent");
    QTest::newRow("default fills the meter") << 5 << "25" << 100;
    QTest::newRow("above 25 asks for more than full") << 5 << "30" << 120;
    QTest::newRow("leading zeros") << 5 << "007" << 28;
    QTest::newRow("zero leaves it empty") << 5 << "0" << 0;
    QTest::newRow("too large to multiply stays full") << 5 << "2147483647" << INT_MAX;
    QTest::newRow("word length outside the table leaves it") << 4 << "30" << 55;
}

void TestBestScores::meterAsksForFourPercentAWord() {
    QFETCH(int, length);
    QFETCH(QString, stored);
    QFETCH(int, percent);
    StoreValues values = defaultStore();
    values["ScoreBox"] = stored;
    writeStore(m_store, values);
    BestScoreTable table(m_store);
    table.LoadBestScores();
    QCOMPARE(meterFor(table, Pattern::BoxMeIn, length, 55), percent);
}

void TestBestScores::meterUpdateServesTheNewGame() {
    StoreValues values = defaultStore();
    values["Score56"] = "30";
    writeStore(m_store, values);
    BestScoreTable table(m_store);
    table.LoadBestScores();

    GameSettings settings;
    settings.WordLength = 6;
    GameState state;
    Random random;
    StartNewGame(
        settings, state, random, [] { return 4321; },
        std::bind_front(&BestScoreTable::UpdateBestMeter, std::cref(table)));
    QCOMPARE(state.BestMeterPercent, 120);
}

void TestBestScores::recordedNameRoundTripsAndTouchesNothingElse_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("recorded"); // what the store and the table hold afterwards
    const auto same = [](const char *tag, const QString &name) {
        QTest::newRow(tag) << name << name;
    };
    same("empty", QString());
    same("spaces only", QStringLiteral("   "));
    same("surrounding spaces", QStringLiteral("  Ann  "));
    same("non-ASCII", QStringLiteral("Zoë Ørsted 山田 🎲"));
    QString longName;
    for (int i = 0; i < 1000; ++i)
        longName += QStringLiteral("Kestrane%1").arg(i % 10, 2, 10, QChar(u'0'));
    same("10,000 characters", longName.left(10000));
    same("newline", QStringLiteral("Ann\nBob"));
    same("equals sign", QStringLiteral("a=b"));
    same("semicolon", QStringLiteral("Ann; Bob"));
    same("comma", QStringLiteral("Smith, John"));
    same("section header", QStringLiteral("[General]"));
    same("looks like a value", QStringLiteral("Score5=1"));
    same("leading at sign", QStringLiteral("@Variant(1)"));
    same("quotes and backslashes", QStringLiteral(R"("Ann" \n \\ \)"));
    same("control characters", QStringLiteral("a\tb\x01c\x7f\x1b1"));
    same("digits after a zero character", QString::fromLatin1("a\0"
                                                              "12b",
                                                              5));
    same("leading blank only", QStringLiteral(" Ann"));
    // What the file's rules lose is held as it reads back, so that table, store and the next
    // start agree, and the file stays the one the settings classes write for the name.
    const QChar Bom(0xFEFF);
    QTest::newRow("byte-order mark first") << Bom + QStringLiteral("Ann") << QStringLiteral("Ann");
    QTest::newRow("two byte-order marks first")
        << QString(Bom) + Bom + QStringLiteral("Ann") << Bom + QStringLiteral("Ann");
    QTest::newRow("byte-order mark after an escape")
        << QStringLiteral("\t") + Bom + QStringLiteral("Ann") << QStringLiteral("\tAnn");
    QTest::newRow("byte-order mark after an opening quote")
        << Bom + QStringLiteral("Ann, Bob") << QStringLiteral("Ann, Bob");
    QTest::newRow("byte-order mark inside stays")
        << QStringLiteral("An") + Bom + QStringLiteral("n")
        << QStringLiteral("An") + Bom + QStringLiteral("n");
    QTest::newRow("lone high surrogate before a letter")
        << QStringLiteral("A") + QChar(0xD800) + QStringLiteral("nn")
        << QStringLiteral("A") + QChar(QChar::ReplacementCharacter) + QStringLiteral("nn");
    QTest::newRow("lone high surrogate at the end")
        << QStringLiteral("Ann") + QChar(0xD800) << QStringLiteral("Ann");
    QTest::newRow("lone low surrogate")
        << QStringLiteral("An") + QChar(0xDC00) + QStringLiteral("n")
        << QStringLiteral("An") + QChar(QChar::ReplacementCharacter) + QStringLiteral("n");
    QTest::newRow("lone low surrogate at the end")
        << QStringLiteral("Ann") + QChar(0xDC00) << QStringLiteral("Ann");
    QTest::newRow("a pair stays") << QStringLiteral("Ann 🎲") << QStringLiteral("Ann 🎲");
}

void TestBestScores::recordedNameRoundTripsAndTouchesNothingElse() {
    QFETCH(QString, name);
    QFETCH(QString, recorded);
    BestScoreTable table(m_store);
    table.LoadBestScores();
    QVERIFY(table.RecordBestScore(Pattern::FiveInARow, 5, name, 12).Recorded);

    StoreValues expected = defaultStore();
    expected["Name5"] = recorded;
    expected["Score5"] = "12";
    COMPARE_VALUES(tableContents(table), expected);
    COMPARE_VALUES(readStore(m_store), expected);

    BestScoreTable reloaded(m_store);
    QCOMPARE(reloaded.LoadBestScores(), std::nullopt);
    COMPARE_VALUES(tableContents(reloaded), expected);

    // The file is exactly what the settings classes write for the name as typed.
    const QString twin = m_folder->filePath(QStringLiteral("twin.conf"));
    expected["Name5"] = name;
    writeStore(twin, expected);
    QCOMPARE(fileBytes(m_store), fileBytes(twin));
}

void TestBestScores::resetRestoresEveryDefault() {
    StoreValues stored = distinctStore();
    stored.erase("Score57");
    writeStore(m_store, stored);
    BestScoreTable table(m_store);
    table.LoadBestScores();

    table.ResetBestScores();
    COMPARE_VALUES(tableContents(table), defaultStore());
    COMPARE_VALUES(readStore(m_store), defaultStore());
    const QByteArray once = fileBytes(m_store);
    table.ResetBestScores();
    QCOMPARE(fileBytes(m_store), once);
}

void TestBestScores::badScoreTextIsReported_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("reason");
    const QString notNumber = QStringLiteral("is not a whole number");
    const QString tooLarge = QStringLiteral("is too large a number");
    QTest::newRow("letters") << "abc" << notNumber;
    QTest::newRow("empty") << "" << notNumber;
    QTest::newRow("trailing letters") << "12x" << notNumber;
    QTest::newRow("surrounding blanks") << " 12 " << notNumber;
    QTest::newRow("beyond 32 bits") << "99999999999999999999" << tooLarge;
    QTest::newRow("one past the 32-bit limit") << "2147483648" << tooLarge;
    QTest::newRow("one below the 32-bit limit") << "-2147483649" << tooLarge;
    QTest::newRow("fraction") << "12.5" << notNumber;
    QTest::newRow("a sign alone") << "+" << notNumber;
    QTest::newRow("two signs") << "+-7" << notNumber;
}

void TestBestScores::badScoreTextIsReported() {
    QFETCH(QString, stored);
    QFETCH(QString, reason);
    StoreValues values = defaultStore();
    values["ScoreOut7"] = stored;
    writeStore(m_store, values);
    BestScoreTable table(m_store);
    QCOMPARE(table.LoadBestScores(), std::nullopt);
    QCOMPARE(table.BestScoreFor(Pattern::Blackout, 7)->Score, stored);

    const auto checkMessage = [&](const std::function<void()> &operation) {
        try {
            operation();
            QFAIL("no failure reported");
        } catch (const ScoreError &error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.contains(QStringLiteral("\"ScoreOut7\"")), qPrintable(message));
            QVERIFY2(message.contains(u'"' + stored + u'"'), qPrintable(message));
            QVERIFY2(message.contains(reason), qPrintable(message));
        }
    };
    checkMessage([&] { table.IsNewBest(Pattern::Blackout, 7, 3); });
    GameSettings settings;
    settings.GamePattern = Pattern::Blackout;
    settings.WordLength = 7;
    GameState state;
    state.BestMeterPercent = 55;
    checkMessage([&] { table.UpdateBestMeter(settings, state); });
    QCOMPARE(state.BestMeterPercent, 55);
    // Other entries go on working, and nothing was lost.
    QVERIFY(table.IsNewBest(Pattern::Blackout, 6, 3));
    COMPARE_VALUES(readStore(m_store), values);
}

void TestBestScores::everyValueReadsAsTheTextTheFileHolds_data() {
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("text");
    QTest::newRow("a list by hand") << QByteArray("Ann, Bob") << "Ann, Bob";
    QTest::newRow("quoted parts of a list") << QByteArray(R"("Ann", "Bob")") << "Ann, Bob";
    QTest::newRow("another type") << QByteArray("@Rect(1 2 3 4)") << "@Rect(1 2 3 4)";
    QTest::newRow("bytes") << QByteArray("@ByteArray(Ann)") << "@ByteArray(Ann)";
    QTest::newRow("blanks around") << QByteArray("  Ann  ") << "Ann";
    QTest::newRow("quoted blanks") << QByteArray(R"(" Ann ")") << " Ann ";
    QTest::newRow("escapes") << QByteArray(R"(Ann\tB\x6f\x62)") << "Ann\tBob";
    QTest::newRow("octal escapes, a 7 among their digits")
        << QByteArray(R"(\101nn\67\60\123)") << "Ann70S";
    QTest::newRow("carried on to the next line") << QByteArray("Ann \\\n Bob") << "Ann  Bob";
}

void TestBestScores::everyValueReadsAsTheTextTheFileHolds() {
    QFETCH(QByteArray, written);
    QFETCH(QString, text);
    StoreValues values = distinctStore();
    values.erase("Name5");
    writeStore(m_store, values);
    {
        QFile file(m_store);
        QVERIFY(file.open(QIODevice::Append));
        file.write("Name5=" + written + "\n");
    }
    BestScoreTable table(m_store);
    QCOMPARE(table.LoadBestScores(), std::nullopt);
    values["Name5"] = text;
    COMPARE_VALUES(tableContents(table), values);
    // Saving another entry keeps the value as it was written, whatever the settings classes
    // make of it, and the next start reads the same text.
    table.RecordBestScore(Pattern::BoxMeIn, 7, QStringLiteral("Cy"), 1);
    values["NameBox7"] = "Cy";
    values["ScoreBox7"] = "1";
    COMPARE_VALUES(tableContents(table), values);
    const QByteArray line = "Name5=" + written.trimmed() + '\n';
    QVERIFY2(fileBytes(m_store).contains(line), fileBytes(m_store).constData());
    BestScoreTable reloaded(m_store);
    reloaded.ReadBestScores();
    COMPARE_VALUES(tableContents(reloaded), values);
}

void TestBestScores::unwritableStoreIsReported_data() {
    QTest::addColumn<QString>("blocker");
    // What failed, on which file (of the test folder), which error.
    QTest::addColumn<StoreProblem>("problem");
    const QString store = QStringLiteral("Kestrane/Plimso.conf");
    // Root writes through any permission bits, so the store is blocked by what the path is.
    QTest::newRow("the store file is a folder")
        << store << StoreProblem(StoreReason::SystemError, store, EISDIR);
    QTest::newRow("the store folder is a file")
        << "Kestrane" << StoreProblem(StoreReason::SystemError, store, ENOTDIR);
    // Opening it must not wait for a writer.
    QTest::newRow("the store file is a named pipe")
        << "Kestrane/Plimso.conf|" << StoreProblem(StoreReason::NotAPlainFile);
}

void TestBestScores::unwritableStoreIsReported() {
    QFETCH(QString, blocker);
    QFETCH(StoreProblem, problem);
    if (!problem.Path.isEmpty())
        problem.Path = m_folder->filePath(problem.Path);
    const QString blockerPath = m_folder->filePath(blocker);
    if (blocker.endsWith(u'|')) {
        QVERIFY(QDir().mkpath(QFileInfo(m_store).absolutePath()));
        QCOMPARE(::mkfifo(QFile::encodeName(m_store).constData(), 0600), 0);
    } else if (blocker.endsWith(QStringLiteral(".conf"))) {
        QVERIFY(QDir().mkpath(blockerPath));
    } else {
        writeBytes(blockerPath, "not a folder");
    }

    BestScoreTable table(m_store);
    try {
        table.LoadBestScores();
        QFAIL("no failure reported");
    } catch (const StoreError &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(m_store), error.what());
        // The failure is told as data, and its message is the one worded from that.
        QCOMPARE(error.reports().size(), std::size_t(1));
        const StoreReport &report = error.reports().front();
        QCOMPARE(report.What, StoreReport::Kind::NotSaved);
        QCOMPARE(report.File, m_store);
        QCOMPARE(report.Problem.Reason, problem.Reason);
        QCOMPARE(report.Problem.Path, problem.Path);
        QCOMPARE(report.Problem.Number, problem.Number);
        QCOMPARE(QString::fromUtf8(error.what()), StoreMessages::reports(error.reports()));
    }
    // The reading was done: every value reads as missing, and no default was taken in.
    for (const EntryNames &entry : AllEntries)
        QCOMPARE(table.BestScoreFor(entry.GamePattern, entry.WordLength),
                 (BestScoreEntry{"0", "0"}));
}

// A pattern's name in a message is the one the player reads everywhere else, translated too.
void TestBestScores::messagesNameThePatternInThePlayersLanguage() {
    PatternNamesInFrench french;
    QVERIFY(QCoreApplication::installTranslator(&french));
    StoreValues values = defaultStore();
    values["ScoreOut7"] = QStringLiteral("abc");
    writeStore(m_store, values);
    BestScoreTable table(m_store);
    table.LoadBestScores();
    try {
        table.IsNewBest(Pattern::Blackout, 7, 3);
        QFAIL("no failure reported");
    } catch (const ScoreError &error) {
        QCOMPARE(error.failure().GamePattern, Pattern::Blackout);
        QCOMPARE(error.failure().WordLength, 7);
        QCOMPARE(error.failure().Text, QStringLiteral("abc"));
        QVERIFY(!error.failure().TooLarge);
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(QStringLiteral("Carton plein with 7-letter words")),
                 qPrintable(message));
    }
    const QString notRecorded =
        StoreMessages::notRecorded(9, Pattern::FiveInARow, 6, 4, QStringLiteral("Ann"));
    QVERIFY2(notRecorded.contains(QStringLiteral("a better score for Cinq en ligne with 6-letter")),
             qPrintable(notRecorded));
    QVERIFY(QCoreApplication::removeTranslator(&french));
}

void TestBestScores::failedWriteChangesNothing() {
    BestScoreTable table(m_store);
    table.LoadBestScores();
    table.RecordBestScore(Pattern::FourCorners, 6, QStringLiteral("Ann"), 9);
    const StoreValues before = tableContents(table);
    const QString aside = m_store + QStringLiteral(".away");
    QVERIFY(QFile::rename(m_store, aside));
    QVERIFY(QDir().mkpath(m_store));

    QVERIFY_THROWS_EXCEPTION(StoreError, table.RecordBestScore(Pattern::FourCorners, 6, "Bob", 3));
    QVERIFY_THROWS_EXCEPTION(StoreError, table.ResetBestScores());
    COMPARE_VALUES(tableContents(table), before);

    // Once the store works again, nothing of the failed saves reaches it.
    QVERIFY(QDir().rmdir(m_store));
    QVERIFY(QFile::rename(aside, m_store));
    table.RecordBestScore(Pattern::BoxMeIn, 5, QStringLiteral("Cy"), 4);
    StoreValues expected = before;
    expected["NameBox"] = "Cy";
    expected["ScoreBox"] = "4";
    COMPARE_VALUES(readStore(m_store), expected);
    COMPARE_VALUES(tableContents(table), expected);
}

void TestBestScores::foreignFileMetWhenSavingIsKeptAside() {
    writeStore(m_store, distinctStore());
    BestScoreTable table(m_store);
    QCOMPARE(table.LoadBestScores(), std::nullopt);
    // Something that is not a settings file takes the file's place while the game runs.
    const QByteArray foreign("\x89PNG\r\n\x1a\n\x00\x00", 10);
    writeBytes(m_store, foreign);

    const std::optional<QString> notice =
        table.RecordBestScore(Pattern::FourCorners, 5, QStringLiteral("Ann"), 0).Notice;
    QVERIFY(notice.has_value());
    const QDir folder(QFileInfo(m_store).absolutePath());
    const QStringList kept =
        folder.entryList({QStringLiteral("Plimso.conf.unreadable-*")}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(fileBytes(folder.filePath(kept.first())), foreign);
    QVERIFY2(notice->contains(folder.filePath(kept.first())), qPrintable(*notice));
    // The new store holds the whole table, the new best included.
    StoreValues expected = distinctStore();
    expected["Name4"] = "Ann";
    expected["Score4"] = "0";
    COMPARE_VALUES(readStore(m_store), expected);
    COMPARE_VALUES(tableContents(table), expected);
}

void TestBestScores::unreadableStoreIsKeptAside_data() {
    QTest::addColumn<QByteArray>("garbled");
    QTest::newRow("unclosed section") << QByteArray("[General\nName4=Ann\nScore4=3\n");
    QTest::newRow("line without a value") << QByteArray("[General]\nName4=Ann\nScore4\n");
    QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01\x02garbage", 12);
    // Every line holds an equals sign, so the settings classes read it as values.
    QTest::newRow("binary that holds equals signs")
        << QByteArray("\x89PNG=\x01\x02\n\x1a=\x00\x00\xff\nName4=\x10\x11", 22);
    QTest::newRow("not UTF-8") << QByteArray("[General]\nName4=Zo\xeb\nScore4=3\n");
    QTest::newRow("a zero byte in a value") << QByteArray("[General]\nName4=A\0nn\nScore4=3\n", 30);
    QTest::newRow("a section header cut by a semicolon")
        << QByteArray("[Gene;ral]\nName4=Ann\nScore4=3\n");
}

void TestBestScores::unreadableStoreIsKeptAside() {
    QFETCH(QByteArray, garbled);
    writeBytes(m_store, garbled);

    BestScoreTable table(m_store);
    const std::optional<QString> notice = table.LoadBestScores();
    QVERIFY(notice.has_value());

    const QDir folder(QFileInfo(m_store).absolutePath());
    const QStringList kept =
        folder.entryList({QStringLiteral("Plimso.conf.unreadable-*")}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    const QString keptPath = folder.filePath(kept.first());
    QCOMPARE(fileBytes(keptPath), garbled);
    QVERIFY2(notice->contains(keptPath), qPrintable(*notice));

    // From here on the store is an empty one that got its defaults; the notice came once.
    COMPARE_VALUES(tableContents(table), defaultStore());
    COMPARE_VALUES(readStore(m_store), defaultStore());
    BestScoreTable again(m_store);
    QCOMPARE(again.LoadBestScores(), std::nullopt);
    QCOMPARE(folder.entryList({QStringLiteral("Plimso.conf.unreadable-*")}, QDir::Files).size(), 1);
}

void TestBestScores::touchedStoreLoadsAndKeepsItsLines_data() {
    QTest::addColumn<QByteArray>("file");
    // Whether a save writes byte for byte what the settings classes write; where not, the
    // value that is not ours is kept as it was written, which they read as the same value.
    QTest::addColumn<bool>("sameBytes");
    const QByteArray ours = distinctStoreFile();
    const QByteArray values = ours.sliced(ours.indexOf('\n') + 1);
    QTest::newRow("an extra value") << ours + "Extra=1\n" << true;
    QTest::newRow("blanks around the equals sign") << ours + "Extra = 1\n" << true;
    QTest::newRow("another section first") << "[Window]\nwidth=640\nheight=480\n\n" + ours << true;
    QTest::newRow("another section after") << ours + "\n[Window]\nwidth=640\n" << true;
    QTest::newRow("a byte-order mark") << "\xef\xbb\xbf" + ours << true;
    QTest::newRow("a hash comment") << "# kept by hand\n" + ours << true;
    QTest::newRow("a semicolon comment") << "[General]\n; kept by hand\n" + values << true;
    QTest::newRow("Windows line ends") << QByteArray(ours).replace("\n", "\r\n") << true;
    QTest::newRow("no section header") << values << true;
    QTest::newRow("a lower-case section header") << "[general]\n" + values << true;
    QTest::newRow("a key with an escape") << ours + "\n[Window]\nmy%20key=1\n" << true;
    QTest::newRow("a value of another type") << ours + "\n[Window]\ngeometry=@Rect(1 2 3 4)\n"
                                             << true;
    QTest::newRow("a list") << ours + "\n[Recent]\nfiles=a,b, c\n" << false;
    QTest::newRow("a value in quotes over two lines") << ours + "Note=\"one\ntwo\"\n" << false;
    // The last backslash of the file keeps the blank before it.
    QTest::newRow("a backslash at the very end") << ours + "Note=kept\t\\" << false;
}

void TestBestScores::touchedStoreLoadsAndKeepsItsLines() {
    QFETCH(QByteArray, file);
    QFETCH(bool, sameBytes);
    writeBytes(m_store, file);
    const StoreValues read = readStore(m_store);

    BestScoreTable table(m_store);
    QCOMPARE(table.LoadBestScores(), std::nullopt);
    StoreValues expected;
    for (const EntryNames &entry : AllEntries)
        for (const char *name : {entry.Name, entry.Score})
            expected[QLatin1String(name)] = read.at(QLatin1String(name));
    COMPARE_VALUES(tableContents(table), expected);
    QCOMPARE(fileBytes(m_store), file);
    QCOMPARE(keptAside(m_store), QStringList());

    // A save keeps every line that is not ours where the settings classes keep it.
    QVERIFY(table.RecordBestScore(Pattern::FiveInARow, 5, QStringLiteral("Zed"), 1).Recorded);
    const QString twin = m_folder->filePath(QStringLiteral("twin.conf"));
    writeBytes(twin, file);
    {
        // Such files make the settings classes report a format error, and they write all the
        // same.
        QSettings settings(twin, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Name5"), QStringLiteral("Zed"));
        settings.setValue(QStringLiteral("Score5"), QStringLiteral("1"));
    }
    QCOMPARE(allSettings(m_store), allSettings(twin));
    if (sameBytes)
        QCOMPARE(fileBytes(m_store), fileBytes(twin));
    BestScoreTable reloaded(m_store);
    QCOMPARE(reloaded.LoadBestScores(), std::nullopt);
    expected["Name5"] = "Zed";
    expected["Score5"] = "1";
    COMPARE_VALUES(tableContents(reloaded), expected);
}

void TestBestScores::linkAtTheKeptAsideNameIsNeverFollowed() {
    const QByteArray garbled("\x00\x01 not a settings file", 22);
    writeBytes(m_store, garbled);
    // Links at the names the file would be kept under, this second and the next ones, lead to a
    // file that must never come to be.
    const QString elsewhere = m_folder->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString planted = elsewhere + QStringLiteral("/autostart.desktop");
    const QDateTime now = QDateTime::currentDateTime();
    QStringList links;
    for (int second = 0; second < 3; ++second) {
        links << m_store + QStringLiteral(".unreadable-") +
                     now.addSecs(second).toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QVERIFY(QFile::link(planted, links.last()));
    }

    BestScoreTable table(m_store);
    const std::optional<QString> notice = table.LoadBestScores();
    QVERIFY(notice.has_value());
    QVERIFY(!QFileInfo::exists(planted));
    for (const QString &link : links)
        QCOMPARE(QFileInfo(link).symLinkTarget(), planted);
    QStringList kept;
    for (const QString &name : keptAside(m_store)) {
        const QFileInfo info(QFileInfo(m_store).absoluteDir().filePath(name));
        if (!info.isSymLink())
            kept << info.absoluteFilePath();
    }
    QCOMPARE(kept.size(), 1);
    QCOMPARE(fileBytes(kept.first()), garbled);
    QVERIFY2(notice->contains(kept.first()), qPrintable(*notice));
    COMPARE_VALUES(readStore(m_store), defaultStore());
}

void TestBestScores::linkedStoreIsWrittenWhereTheLinkLeads_data() {
    QTest::addColumn<QString>("link"); // from the store's folder
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("relative link to a store") << "../dotfiles/plimso.ini" << true;
    QTest::newRow("link to a store not made yet") << "../dotfiles/plimso.ini" << false;
    QTest::newRow("link to a link") << "../dotfiles/current" << true;
}

void TestBestScores::linkedStoreIsWrittenWhereTheLinkLeads() {
    QFETCH(QString, link);
    QFETCH(bool, targetExists);
    const QString dotfiles = m_folder->filePath(QStringLiteral("dotfiles"));
    const QString target = dotfiles + QStringLiteral("/plimso.ini");
    QVERIFY(QDir().mkpath(dotfiles));
    QVERIFY(QDir().mkpath(QFileInfo(m_store).absolutePath()));
    if (targetExists)
        writeStore(target, distinctStore());
    QVERIFY(QFile::link(QStringLiteral("plimso.ini"), dotfiles + QStringLiteral("/current")));
    QVERIFY(QFile::link(link, m_store));

    BestScoreTable table(m_store);
    QCOMPARE(table.LoadBestScores(), std::nullopt);
    QVERIFY(table.RecordBestScore(Pattern::Blackout, 7, QStringLiteral("Ann"), 1).Recorded);

    StoreValues expected = targetExists ? distinctStore() : defaultStore();
    expected["NameOut7"] = "Ann";
    expected["ScoreOut7"] = "1";
    COMPARE_VALUES(readStore(target), expected);
    QCOMPARE(QFileInfo(m_store).symLinkTarget(),
             QDir::cleanPath(QFileInfo(m_store).dir().absoluteFilePath(link)));
    QVERIFY(QFileInfo(dotfiles + QStringLiteral("/current")).isSymLink());
    // Nothing else was left in either folder.
    QCOMPARE(QDir(dotfiles).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             (QStringList{"current", "plimso.ini"}));
    QCOMPARE(
        QFileInfo(m_store).dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
        QStringList{"Plimso.conf"});
}

void TestBestScores::playersOwnFilesSurviveAStart() {
    writeStore(m_store, distinctStore());
    const QDir folder = QFileInfo(m_store).absoluteDir();
    const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
    const QStringList players{"Plimso.conf.backup",
                              "Plimso.conf.mybest",
                              "Plimso.conf.old001",
                              "Plimso.conf.plimso-new-short",
                              "Plimso.conf.plimso-new-Ab12Cd34.txt",
                              "Plimso.conf.lock.bak"};
    // A leftover of a killed save, and a link that looks like one.
    const QString leftover = QStringLiteral("Plimso.conf.plimso-new-Ab12Cd34");
    const QString leftoverLock = QStringLiteral("Plimso.conf.lock.plimso-new-Zz98Yy76");
    const QString lookalike = QStringLiteral("Plimso.conf.plimso-new-Link0000");
    for (const QString &name : players + QStringList{leftover, leftoverLock}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(anHourAgo, QFileDevice::FileModificationTime));
    }
    QVERIFY(QFile::link(folder.filePath(players.first()), folder.filePath(lookalike)));

    BestScoreTable table(m_store);
    QCOMPARE(table.LoadBestScores(), std::nullopt);
    for (const QString &name : players) {
        const QString path = folder.filePath(name);
        QCOMPARE(fileBytes(path), name.toUtf8());
        QCOMPARE(QFileInfo(path).lastModified(), anHourAgo);
    }
    QVERIFY(QFileInfo(folder.filePath(lookalike)).isSymLink());
    QVERIFY(!QFileInfo::exists(folder.filePath(leftover)));
    QVERIFY(!QFileInfo::exists(folder.filePath(leftoverLock)));
}

void TestBestScores::dotfileManagersLinksAreFollowedAsTheSystemDoes() {
    // home/.config leads into data/config, and the store from there two folders up into
    // data/dotfiles; read as text, the same link leads to home/dotfiles, which exists too.
    const QDir top(m_folder->path());
    for (const char *folder : {"home/dotfiles", "data/config/Kestrane", "data/dotfiles"})
        QVERIFY(top.mkpath(QLatin1String(folder)));
    QVERIFY(QFile::link(QStringLiteral("../data/config"), top.filePath("home/.config")));
    QVERIFY(QFile::link(QStringLiteral("../../dotfiles/Plimso.conf"),
                        top.filePath("data/config/Kestrane/Plimso.conf")));
    const QString reached = top.filePath(QStringLiteral("data/dotfiles/Plimso.conf"));
    writeStore(reached, distinctStore());
    const QString store = top.filePath(QStringLiteral("home/.config/Kestrane/Plimso.conf"));

    BestScoreTable table(store);
    QCOMPARE(table.LoadBestScores(), std::nullopt);
    QVERIFY(table.RecordBestScore(Pattern::FiveInARow, 5, QStringLiteral("Ann"), 1).Recorded);

    StoreValues expected = distinctStore();
    expected["Name5"] = "Ann";
    expected["Score5"] = "1";
    COMPARE_VALUES(readStore(reached), expected);
    QCOMPARE(top.entryList({}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
             (QStringList{"data", "home"}));
    QCOMPARE(QDir(top.filePath("home/dotfiles"))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList());
    QVERIFY(QFileInfo(top.filePath("data/config/Kestrane/Plimso.conf")).isSymLink());
    BestScoreTable next(store);
    QCOMPARE(next.LoadBestScores(), std::nullopt);
    QCOMPARE(next.BestScoreFor(Pattern::FiveInARow, 5), (BestScoreEntry{"Ann", "1"}));
}

void TestBestScores::linkToAFileThatIsNoStoreLeavesItAlone_data() {
    QTest::addColumn<QByteArray>("foreign");
    QTest::newRow("an ssh key list")
        << QByteArray("ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIB7 ann@home\n");
    QTest::newRow("a git configuration")
        << QByteArray("[core]\n\trepositoryformatversion = 0\n\tbare = false\n");
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00", 10);
    QTest::newRow("a file of 17 MiB") << QByteArray(17 * 1024 * 1024, 'x');
}

void TestBestScores::linkToAFileThatIsNoStoreLeavesItAlone() {
    QFETCH(QByteArray, foreign);
    const QString elsewhere = m_folder->filePath(QStringLiteral("ssh"));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString players = elsewhere + QStringLiteral("/authorized_keys");
    writeBytes(players, foreign);
    QVERIFY(QFile::setPermissions(players, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(QDir().mkpath(QFileInfo(m_store).absolutePath()));
    QVERIFY(QFile::link(players, m_store));
    struct stat before = {};
    QCOMPARE(::stat(QFile::encodeName(players).constData(), &before), 0);
    const auto unchanged = [&] {
        struct stat after = {};
        QCOMPARE(::stat(QFile::encodeName(players).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QVERIFY(fileBytes(players) == foreign);
        QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                           QDir::System),
                 QStringList{"authorized_keys"});
        QCOMPARE(QFileInfo(m_store).symLinkTarget(), players);
    };

    BestScoreTable table(m_store);
    const std::optional<QString> notice = table.LoadBestScores();
    QVERIFY(notice.has_value());
    QVERIFY2(notice->contains(players) && notice->contains(QStringLiteral("not a best-score file")),
             qPrintable(*notice));
    unchanged();
    // Play goes on from the defaults; a save is refused, and says why.
    COMPARE_VALUES(tableContents(table), defaultStore());
    try {
        table.RecordBestScore(Pattern::FiveInARow, 5, QStringLiteral("Ann"), 3);
        QFAIL("the save was not refused");
    } catch (const StoreError &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(QStringLiteral("not a best-score file")),
                 error.what());
    }
    QVERIFY_THROWS_EXCEPTION(StoreError, table.ResetBestScores());
    unchanged();
    COMPARE_VALUES(tableContents(table), defaultStore());

    // Once the player points the link at a best-score file, the next save goes ahead.
    const QString dotfile = elsewhere + QStringLiteral("/plimso.ini");
    QVERIFY(QFile::remove(m_store));
    QVERIFY(QFile::link(dotfile, m_store));
    QVERIFY(table.RecordBestScore(Pattern::FiveInARow, 5, QStringLiteral("Ann"), 3).Recorded);
    QCOMPARE(readStore(dotfile).at("Score5"), QStringLiteral("3"));
}

void TestBestScores::hugeStoreIsKeptAsideAndSavesGoOn() {
    QByteArray huge = distinctStoreFile() + "\n[Recent]\n";
    for (int line = 0; huge.size() <= 17 * 1000 * 1000; ++line)
        huge += "file" + QByteArray::number(line) + "=/home/ann/letters/a letter.txt\n";
    writeBytes(m_store, huge);

    BestScoreTable table(m_store);
    const std::optional<QString> notice = table.LoadBestScores();
    QVERIFY(notice.has_value());
    const QStringList kept = keptAside(m_store);
    QCOMPARE(kept.size(), 1);
    const QString keptPath = QFileInfo(m_store).absoluteDir().filePath(kept.first());
    QVERIFY2(notice->contains(keptPath), qPrintable(*notice));
    QVERIFY(fileBytes(keptPath) == huge);
    COMPARE_VALUES(tableContents(table), defaultStore());

    QVERIFY(table.RecordBestScore(Pattern::FiveInARow, 5, QStringLiteral("Ann"), 3).Recorded);
    StoreValues expected = defaultStore();
    expected["Name5"] = "Ann";
    expected["Score5"] = "3";
    COMPARE_VALUES(readStore(m_store), expected);
    table.ResetBestScores();
    COMPARE_VALUES(readStore(m_store), defaultStore());
    QCOMPARE(keptAside(m_store).size(), 1);
}

void TestBestScores::anotherUsersStoreKeepsItsOwner() {
    if (::geteuid() != 0)
        QSKIP("Only root can write another user's file.");
    // Root's store leads to the best-score file of another user, who must still own it.
    const QString dotfiles = m_folder->filePath(QStringLiteral("nobodys"));
    const QString target = dotfiles + QStringLiteral("/Plimso.conf");
    writeStore(target, distinctStore());
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
    QVERIFY(QDir().mkpath(QFileInfo(m_store).absolutePath()));
    QVERIFY(QFile::link(target, m_store));

    BestScoreTable table(m_store);
    QCOMPARE(table.LoadBestScores(), std::nullopt);
    QVERIFY(table.RecordBestScore(Pattern::FiveInARow, 5, QStringLiteral("Ann"), 1).Recorded);
    struct stat after = {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &after), 0);
    QCOMPARE(after.st_uid, uid_t(65534));
    QCOMPARE(after.st_gid, gid_t(65534));
    QCOMPARE(after.st_mode & 07777, mode_t(0600));
    QCOMPARE(readStore(target).at("Score5"), QStringLiteral("1"));
}

QTEST_GUILESS_MAIN(TestBestScores)
#include "tst_bestscores.moc"
