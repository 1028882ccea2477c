// The best-score store under other processes: killed savers, locks, a second running copy, a
// user without root's rights and a full disk. A real store in a temporary folder throughout.
#include "store/bestscores.h"
#include "storefixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace plimso;
using namespace storefixture;

namespace {

const QString Writer = QStringLiteral(STOREWRITER);

// A store writer driven one command at a time, optionally started through a wrapper such as
// setpriv.
class ScriptedWriter {
public:
    explicit ScriptedWriter(
        const QString &store, const QStringList &wrapper = {},
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
        QStringList command = wrapper;
        command << Writer << store << QStringLiteral("script");
        m_process.setProcessEnvironment(environment);
        m_process.start(command.takeFirst(), command);
    }
    ~ScriptedWriter() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.write("quit\n");
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    bool started() { return m_process.waitForStarted(5000); }

    // Written through at once: a command left in the buffer would reach the writer only when
    // its answer is awaited, after the answers of the writers asked before it.
    void send(const QString &command) {
        m_process.write((command + u'\n').toUtf8());
        m_process.waitForBytesWritten(5000);
    }

    // The answer to the command sent last; empty when none comes within a generous bound.
    QString answer(int withinMs = 10000) {
        QDeadlineTimer deadline(withinMs);
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(int(deadline.remainingTime())))
                return {};
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    QString ask(const QString &command, int withinMs = 10000) {
        send(command);
        return answer(withinMs);
    }

private:
    QProcess m_process;
};

// The entry's stored (name, score), with "Kestrane"/"25" standing for one never beaten.
using Stored = std::map<std::pair<int, int>, std::pair<QString, QString>>;

Stored storedEntries(const QString &path) {
    const StoreValues values = readStore(path);
    Stored entries;
    for (const EntryNames &entry : AllEntries) {
        const auto name = values.find(QLatin1String(entry.Name));
        const auto score = values.find(QLatin1String(entry.Score));
        entries[{int(entry.GamePattern), entry.WordLength}] = {
            name == values.end() ? QStringLiteral("<missing>") : name->second,
            score == values.end() ? QStringLiteral("<missing>") : score->second};
    }
    return entries;
}

bool runsAsRoot() {
    return ::geteuid() == 0;
}

} // namespace

class TestStoreSafety : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void killedSaversLoseNothing();
    void abandonedLockIsTakenOver_data();
    void abandonedLockIsTakenOver();
    void liveLockIsWaitedFor();
    void secondCopyNeverWritesAWorseScore();
    void copiesRacingForOneEntryKeepTheBetter();
    void failedSaveIsNeverWrittenLater();
    void unwritableFolderKeepsTheStoreReadable();
    void fullDiskIsNamed();
    void strangeLockFileMakesTheSaveGiveUp_data();
    void strangeLockFileMakesTheSaveGiveUp();
    void abandonedLockInAReadOnlyFolderMakesTheSaveGiveUp();
    void fourCopiesOnASlowDiskLoseNoAcknowledgedBest();
    void keptAsideNoticeSurvivesAFailedWrite();
    void folderIsSyncedAfterTheRename();
    void unconfirmedSaveIsToldAsDoneAndTaken();
    void abandonedLockDatedAheadIsTakenOver();

private:
    // The wrapper that runs a writer as a user without root's rights, or nothing when the test
    // already runs as one; sets the folder up for that user.
    std::optional<QStringList> unprivileged();

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_store;
};

void TestStoreSafety::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(QFileInfo(Writer).isExecutable(), qPrintable(Writer));
}

void TestStoreSafety::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_store = m_folder->filePath(QStringLiteral("Kestrane/Plimso.conf"));
}

void TestStoreSafety::cleanup() {
    // A test may leave folders that cannot be written to; the temporary folder must go all the
    // same, whoever runs the tests.
    const QString top = m_folder->path();
    QDirIterator folders(top, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
    QStringList all{top};
    while (folders.hasNext())
        all << folders.next();
    for (const QString &folder : all)
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    QVERIFY(m_folder->remove());
}

std::optional<QStringList> TestStoreSafety::unprivileged() {
    const QString folder = QFileInfo(m_store).absolutePath();
    QDir().mkpath(folder);
    if (!runsAsRoot())
        return QStringList{};
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        return std::nullopt;
    // The temporary folder is the root user's own; the store's folder becomes nobody's.
    QFile::setPermissions(m_folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadOther | QFile::ExeOther);
    if (QProcess::execute(QStringLiteral("chown"), {QStringLiteral("nobody"), folder}) != 0)
        return std::nullopt;
    return QStringList{setpriv, QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                       QStringLiteral("--clear-groups")};
}

void TestStoreSafety::killedSaversLoseNothing() {
    // PLIMSO_STORE_KILLS=n kills n savers instead, for a longer run by hand.
    const int Kills = qEnvironmentVariableIntValue("PLIMSO_STORE_KILLS") > 0
                          ? qEnvironmentVariableIntValue("PLIMSO_STORE_KILLS")
                          : 60;
    std::map<std::pair<int, int>, int> acknowledged;
    int locksLeft = 0;
    int acks = 0;
    for (int round = 0; round < Kills; ++round) {
        QProcess saver;
        // Each saver's scores lie below every earlier saver's (and below the default 25), so each
        // of its saves is a new best.
        saver.start(Writer, {m_store, QStringLiteral("hammer"), QString::number(-round * 10'000)});
        QVERIFY(saver.waitForStarted(5000));
        QVERIFY(saver.waitForReadyRead(10000));
        // Every third saver is let through its first save, so that some saves are acknowledged
        // however slow the machine is.
        if (round % 3 == 0)
            QVERIFY(saver.waitForReadyRead(10000));
        QThread::usleep(QRandomGenerator::global()->bounded(30'000));
        saver.kill();
        QVERIFY(saver.waitForFinished(5000));
        while (saver.canReadLine()) {
            const QStringList words = QString::fromUtf8(saver.readLine()).split(u' ');
            if (words.size() == 4 && words.first() == QStringLiteral("acked")) {
                const std::pair key{words.at(1).toInt(), words.at(2).toInt()};
                const int score = words.at(3).trimmed().toInt();
                ++acks;
                if (!acknowledged.contains(key) || score < acknowledged[key])
                    acknowledged[key] = score;
            }
        }
        locksLeft += QFileInfo::exists(m_store + QStringLiteral(".lock"));

        // Every time: the file parses, every value is text, and no entry is torn or lost.
        {
            QSettings check(m_store, QSettings::IniFormat);
            QCOMPARE(check.status(), QSettings::NoError);
        }
        const Stored stored = storedEntries(m_store);
        for (const auto &[key, entry] : stored) {
            const auto &[name, score] = entry;
            QVERIFY2((name == QStringLiteral("Kestrane") && score == QStringLiteral("25")) ||
                         name == u'n' + score,
                     qPrintable(name + u'/' + score));
            if (const auto found = acknowledged.find(key); found != acknowledged.end())
                QVERIFY2(score.toInt() <= found->second && score != QStringLiteral("25"),
                         qPrintable(QStringLiteral("acknowledged %1, stored %2")
                                        .arg(found->second)
                                        .arg(score)));
        }
    }
    QVERIFY(!acknowledged.empty());
    qInfo("%d kills, %d saves acknowledged across %d entries, %d kills left a lock file", Kills,
          acks, int(acknowledged.size()), locksLeft);

    // Whatever the last kill left, the next save goes through: a lock it cannot take over
    // would make the save give up after its patience and throw. Its score beats any a saver
    // can have stored there, however many saves a fast machine let through.
    constexpr std::int32_t Unbeatable = std::numeric_limits<std::int32_t>::min();
    BestScoreTable table(m_store);
    table.LoadBestScores();
    try {
        table.RecordBestScore(Pattern::BoxMeIn, 7, QStringLiteral("n1"), Unbeatable);
    } catch (const StoreError &error) {
        QFile lock(m_store + QStringLiteral(".lock"));
        lock.open(QIODevice::ReadOnly);
        QFAIL(qPrintable(QString::fromUtf8(error.what()) + QStringLiteral(" lock holds: ") +
                         QString::fromLatin1(lock.readAll().toHex(' '))));
    }
    const StoreValues afterwards = readStore(m_store);
    QCOMPARE(afterwards.at("NameBox7"), QStringLiteral("n1"));
    QCOMPARE(afterwards.at("ScoreBox7"), QString::number(Unbeatable));
    QVERIFY(!QFileInfo::exists(m_store + QStringLiteral(".lock")));

    // New files that killed savers left are removed at the next start once they are old; a
    // young one may be a save in progress, and a kept-aside store is the player's.
    const QDir folder = QFileInfo(m_store).absoluteDir();
    const auto leftovers = [&] {
        return folder.entryList({QStringLiteral("*.plimso-new-*")}, QDir::Files | QDir::Hidden);
    };
    for (const QString &name : {QStringLiteral("Plimso.conf.plimso-new-Ab12Cd34"),
                                QStringLiteral("Plimso.conf.unreadable-1")}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QStringList left = leftovers();
    QVERIFY(!left.isEmpty());
    for (const QString &name : left + QStringList{QStringLiteral("Plimso.conf.unreadable-1")}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    }
    QFile young(folder.filePath(QStringLiteral("Plimso.conf.plimso-new-Young123")));
    QVERIFY(young.open(QIODevice::WriteOnly));
    young.close();
    BestScoreTable(m_store).LoadBestScores();
    QCOMPARE(leftovers(), QStringList{QStringLiteral("Plimso.conf.plimso-new-Young123")});
    QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("Plimso.conf.unreadable-1"))));
}

void TestStoreSafety::abandonedLockIsTakenOver_data() {
    QTest::addColumn<QByteArray>("lockBytes");
    QTest::newRow("empty, killed before it was filled in") << QByteArray();
    QTest::newRow("cut short") << QByteArray("12");
}

void TestStoreSafety::abandonedLockIsTakenOver() {
    QFETCH(QByteArray, lockBytes);
    BestScoreTable table(m_store);
    table.LoadBestScores();
    QFile lock(m_store + QStringLiteral(".lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(lockBytes);
    lock.close();

    // The lock classes alone would wait half a minute for this lock to grow stale, and the
    // save would give up after its patience and throw; it takes the lock over instead.
    table.RecordBestScore(Pattern::FourCorners, 5, QStringLiteral("Ann"), 3);
    QCOMPARE(readStore(m_store)["Score4"], QStringLiteral("3"));
    QVERIFY(!lock.exists());
}

void TestStoreSafety::liveLockIsWaitedFor() {
    BestScoreTable table(m_store);
    table.LoadBestScores();
    QProcess holder;
    holder.start(Writer, {m_store, QStringLiteral("hold"), QStringLiteral("400")});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));

    table.RecordBestScore(Pattern::FourCorners, 5, QStringLiteral("Ann"), 3);
    // The save went ahead only once the holder let go. The holder writes "releasing" to its
    // pipe before it unlocks, so the line is there by the time the save has the lock: a look
    // without waiting finds it, and a save that ignored the lock would return without it.
    QVERIFY(holder.canReadLine() || holder.waitForReadyRead(0));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("releasing"));
    QVERIFY(holder.waitForFinished(5000));
    QCOMPARE(holder.exitCode(), 0);
    QCOMPARE(readStore(m_store)["Score4"], QStringLiteral("3"));
}

void TestStoreSafety::secondCopyNeverWritesAWorseScore() {
    BestScoreTable first(m_store);
    first.LoadBestScores();
    BestScoreTable second(m_store);
    second.LoadBestScores();

    first.RecordBestScore(Pattern::FiveInARow, 5, QStringLiteral("Ann"), 10);
    // The second copy still holds "25" in memory, so 12 and 10 look like new bests to it.
    for (int worseOrEqual : {12, 10}) {
        QVERIFY(second.IsNewBest(Pattern::FiveInARow, 5, worseOrEqual) || worseOrEqual == 10);
        QVERIFY(!second.RecordBestScore(Pattern::FiveInARow, 5, QStringLiteral("Bob"), worseOrEqual)
                     .Recorded);
        QCOMPARE(readStore(m_store)["Score5"], QStringLiteral("10"));
        QCOMPARE(readStore(m_store)["Name5"], QStringLiteral("Ann"));
        QCOMPARE(second.BestScoreFor(Pattern::FiveInARow, 5), (BestScoreEntry{"Ann", "10"}));
    }
    QVERIFY(second.RecordBestScore(Pattern::FiveInARow, 5, QStringLiteral("Bob"), 9).Recorded);
    QCOMPARE(second.BestScoreFor(Pattern::FiveInARow, 5), (BestScoreEntry{"Bob", "9"}));

    // Different entries written one after the other both survive, and each copy sees both.
    first.RecordBestScore(Pattern::Blackout, 6, QStringLiteral("Cy"), 7);
    second.RecordBestScore(Pattern::XMarksTheSpot, 7, QStringLiteral("Di"), 5);
    const StoreValues stored = readStore(m_store);
    QCOMPARE(stored.at("ScoreOut6"), QStringLiteral("7"));
    QCOMPARE(stored.at("ScoreX7"), QStringLiteral("5"));
    QCOMPARE(stored.at("Score5"), QStringLiteral("9"));
    QCOMPARE(second.BestScoreFor(Pattern::Blackout, 6), (BestScoreEntry{"Cy", "7"}));
}

void TestStoreSafety::copiesRacingForOneEntryKeepTheBetter() {
    for (int round = 0; round < 20; ++round) {
        QFile::remove(m_store);
        ScriptedWriter better(m_store);
        ScriptedWriter worse(m_store);
        QCOMPARE(better.ask(QStringLiteral("load")), QStringLiteral("ok"));
        QCOMPARE(worse.ask(QStringLiteral("load")), QStringLiteral("ok"));
        // The same entry and a different one at the same moment.
        better.send(QStringLiteral("record 5 5 Better 10"));
        worse.send(QStringLiteral("record 5 5 Worse 12"));
        better.send(QStringLiteral("record 4 6 Other 3"));
        QCOMPARE(better.answer(), QStringLiteral("ok"));
        // Whichever came second learns whether its score stood.
        const QString worseAnswer = worse.answer();
        QVERIFY2(worseAnswer == QStringLiteral("ok") ||
                     worseAnswer == QStringLiteral("ok not recorded"),
                 qPrintable(worseAnswer));
        QCOMPARE(better.answer(), QStringLiteral("ok"));
        const StoreValues stored = readStore(m_store);
        QCOMPARE(stored.at("Name5"), QStringLiteral("Better"));
        QCOMPARE(stored.at("Score5"), QStringLiteral("10"));
        QCOMPARE(stored.at("Score46"), QStringLiteral("3"));
        // A copy that came second has taken in the better score it found.
        if (worseAnswer == QStringLiteral("ok not recorded"))
            QCOMPARE(worse.ask(QStringLiteral("show 5 5")), QStringLiteral("ok Better 10"));
    }
}

void TestStoreSafety::failedSaveIsNeverWrittenLater() {
    const auto wrapper = unprivileged();
    if (!wrapper)
        QSKIP("Needs a user without root's rights (root writes read-only files), and setpriv "
              "or chown to become one is not available.");
    ScriptedWriter writer(m_store, *wrapper);
    QVERIFY(writer.started());
    QCOMPARE(writer.ask(QStringLiteral("load")), QStringLiteral("ok"));

    QVERIFY(QFile::setPermissions(m_store, QFile::ReadOwner | QFile::ReadOther));
    const QString failed = writer.ask(QStringLiteral("record 5 5 Unsaved 10"));
    QVERIFY2(failed.startsWith(QStringLiteral("error")) &&
                 failed.contains(QStringLiteral("read-only")),
             qPrintable(failed));
    QCOMPARE(writer.ask(QStringLiteral("show 5 5")), QStringLiteral("ok Kestrane 25"));

    QVERIFY(
        QFile::setPermissions(m_store, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    QCOMPARE(writer.ask(QStringLiteral("record 6 5 Saved 9")), QStringLiteral("ok"));
    const StoreValues stored = readStore(m_store);
    QCOMPARE(stored.at("Name5"), QStringLiteral("Kestrane"));
    QCOMPARE(stored.at("Score5"), QStringLiteral("25"));
    QCOMPARE(stored.at("ScoreOut"), QStringLiteral("9"));

    // A failed reset leaves store and memory as they were, too.
    QVERIFY(QFile::setPermissions(m_store, QFile::ReadOwner | QFile::ReadOther));
    QVERIFY(writer.ask(QStringLiteral("reset")).startsWith(QStringLiteral("error")));
    QCOMPARE(writer.ask(QStringLiteral("show 6 5")), QStringLiteral("ok Saved 9"));
    QCOMPARE(readStore(m_store).at("ScoreOut"), QStringLiteral("9"));
}

void TestStoreSafety::unwritableFolderKeepsTheStoreReadable() {
    const auto wrapper = unprivileged();
    if (!wrapper)
        QSKIP("Needs a user without root's rights (root writes into any folder), and setpriv "
              "or chown to become one is not available.");
    StoreValues values = distinctStore();
    {
        QSettings store(m_store, QSettings::IniFormat);
        for (const auto &[name, text] : values)
            store.setValue(name, text);
    }
    const QString folder = QFileInfo(m_store).absolutePath();
    QVERIFY(
        QFile::setPermissions(m_store, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                              QFile::ExeOther));
    const QByteArray before = fileBytes(m_store);

    ScriptedWriter writer(m_store, *wrapper);
    QVERIFY(writer.started());
    QCOMPARE(writer.ask(QStringLiteral("load")), QStringLiteral("ok"));
    QCOMPARE(writer.ask(QStringLiteral("show 5 5")), QStringLiteral("ok player 3 4"));
    const QString failed = writer.ask(QStringLiteral("record 5 5 Ann 1"));
    QVERIFY2(failed.startsWith(QStringLiteral("error")) &&
                 failed.contains(QStringLiteral("folder %1 cannot be written to").arg(folder)),
             qPrintable(failed));
    QCOMPARE(writer.ask(QStringLiteral("show 5 5")), QStringLiteral("ok player 3 4"));
    QCOMPARE(fileBytes(m_store), before);
}

void TestStoreSafety::fullDiskIsNamed() {
    if (!runsAsRoot())
        QSKIP("Fills a small disk of its own, which needs the right to mount one.");
    const QString disk = m_folder->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    const QString store = disk + QStringLiteral("/Kestrane/Plimso.conf");
    // The small disk exists only for the writer, in a mount namespace of its own.
    ScriptedWriter writer(store, {QStringLiteral("unshare"), QStringLiteral("-m"),
                                  QStringLiteral("sh"), QStringLiteral("-c"),
                                  QStringLiteral("mount -t tmpfs -o size=256k tmpfs \"$0\" && "
                                                 "echo mounted && exec \"$@\""),
                                  disk});
    if (!writer.started() || writer.answer() != QStringLiteral("mounted"))
        QSKIP("A small disk of its own cannot be mounted here.");
    QCOMPARE(writer.ask(QStringLiteral("load")), QStringLiteral("ok"));
    QCOMPARE(writer.ask(QStringLiteral("fill")), QStringLiteral("ok"));
    const QString failed = writer.ask(QStringLiteral("record 5 5 Ann 10"));
    QVERIFY2(failed.startsWith(QStringLiteral("error")) &&
                 failed.contains(QStringLiteral("disk is full")),
             qPrintable(failed));
    QCOMPARE(writer.ask(QStringLiteral("show 5 5")), QStringLiteral("ok Kestrane 25"));
}

void TestStoreSafety::strangeLockFileMakesTheSaveGiveUp_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a link that leads nowhere") << "link";
    QTest::newRow("a link to a file") << "link";
    QTest::newRow("a named pipe") << "pipe";
}

void TestStoreSafety::strangeLockFileMakesTheSaveGiveUp() {
    QFETCH(QString, kind);
    ScriptedWriter writer(m_store);
    QCOMPARE(writer.ask(QStringLiteral("load")), QStringLiteral("ok"));
    const QString lock = m_store + QStringLiteral(".lock");
    const QString players = m_folder->filePath(QStringLiteral("players-file"));
    const bool toAFile = QByteArray(QTest::currentDataTag()) == "a link to a file";
    if (toAFile) {
        QFile file(players);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("mine");
    }
    if (kind == QStringLiteral("folder"))
        QVERIFY(QDir().mkdir(lock));
    else if (kind == QStringLiteral("link"))
        QVERIFY(QFile::link(players, lock));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);

    // A save that waited for this for ever would give no answer at all.
    const QString failed = writer.ask(QStringLiteral("record 5 5 Ann 3"), 8000);
    QVERIFY2(failed.startsWith(QStringLiteral("error")) && failed.contains(lock) &&
                 failed.contains(QStringLiteral(", not a file")),
             qPrintable(failed));
    QCOMPARE(writer.ask(QStringLiteral("show 5 5")), QStringLiteral("ok Kestrane 25"));
    QCOMPARE(readStore(m_store).at("Score5"), QStringLiteral("25"));
    // Whatever it is stays as it was.
    const QFileInfo left(lock);
    QVERIFY(left.isSymLink() || left.exists());
    QCOMPARE(left.isSymLink(), kind == QStringLiteral("link"));
    if (toAFile)
        QCOMPARE(fileBytes(players), QByteArray("mine"));
    else
        QVERIFY(!QFileInfo::exists(players));

    // Once the player has removed it, the next save goes ahead.
    QVERIFY(kind == QStringLiteral("folder") ? QDir().rmdir(lock) : QFile::remove(lock));
    QCOMPARE(writer.ask(QStringLiteral("record 5 5 Ann 3")), QStringLiteral("ok"));
    QCOMPARE(readStore(m_store).at("Score5"), QStringLiteral("3"));
}

void TestStoreSafety::abandonedLockInAReadOnlyFolderMakesTheSaveGiveUp() {
    const auto wrapper = unprivileged();
    if (!wrapper)
        QSKIP("Needs a user without root's rights (root writes into any folder), and setpriv "
              "or chown to become one is not available.");
    ScriptedWriter writer(m_store, *wrapper);
    QVERIFY(writer.started());
    QCOMPARE(writer.ask(QStringLiteral("load")), QStringLiteral("ok"));
    // A copy killed while saving left its lock, and then the folder became read-only.
    const QString lock = m_store + QStringLiteral(".lock");
    {
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
    }
    const QString folder = QFileInfo(m_store).absolutePath();
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                              QFile::ExeOther));

    const QString failed = writer.ask(QStringLiteral("record 5 5 Ann 3"), 8000);
    QVERIFY2(failed.startsWith(QStringLiteral("error")) &&
                 failed.contains(QStringLiteral("cannot be written to")),
             qPrintable(failed));
    QCOMPARE(writer.ask(QStringLiteral("show 5 5")), QStringLiteral("ok Kestrane 25"));
    QVERIFY(QFileInfo::exists(lock));
}

void TestStoreSafety::fourCopiesOnASlowDiskLoseNoAcknowledgedBest() {
    constexpr int Copies = 4;
    constexpr int Rounds = 50;
    // Each save holds the lock longer than a lock file may look fresh, and a holder that closes
    // its lock file before removing it does so slowly, so that copies waiting for the lock try
    // to take it over while its holder lets go.
    QProcessEnvironment slowDisk = QProcessEnvironment::systemEnvironment();
    slowDisk.insert(QStringLiteral("PLIMSO_TEST_FSYNC_MS"), QStringLiteral("250"));
    slowDisk.insert(QStringLiteral("PLIMSO_TEST_LOCK_CLOSE_MS"), QStringLiteral("100"));
    std::vector<std::unique_ptr<ScriptedWriter>> copies;
    for (int copy = 0; copy < Copies; ++copy) {
        copies.push_back(std::make_unique<ScriptedWriter>(m_store, QStringList{}, slowDisk));
        QVERIFY(copies.back()->started());
    }
    for (const auto &copy : copies)
        copy->send(QStringLiteral("load"));
    for (const auto &copy : copies)
        QCOMPARE(copy->answer(), QStringLiteral("ok"));

    // Each copy has an entry of its own, and beats its own best every round, all at the same
    // moment: any two copies in the store at once would write one's old entry over the
    // other's new best.
    const EntryNames *entries = AllEntries;
    for (int round = 0; round < Rounds; ++round) {
        const int score = -round; // below the default 25 from the first round on
        for (int copy = 0; copy < Copies; ++copy)
            copies.at(copy)->send(QStringLiteral("record %1 %2 c%3r%4 %5")
                                      .arg(int(entries[copy].GamePattern))
                                      .arg(entries[copy].WordLength)
                                      .arg(copy)
                                      .arg(round)
                                      .arg(score));
        for (const auto &copy : copies)
            QCOMPARE(copy->answer(30000), QStringLiteral("ok"));
        const StoreValues stored = readStore(m_store);
        for (int copy = 0; copy < Copies; ++copy) {
            QCOMPARE(stored.at(QLatin1String(entries[copy].Score)), QString::number(score));
            QCOMPARE(stored.at(QLatin1String(entries[copy].Name)),
                     QStringLiteral("c%1r%2").arg(copy).arg(round));
        }
    }
}

void TestStoreSafety::keptAsideNoticeSurvivesAFailedWrite() {
    QDir().mkpath(QFileInfo(m_store).absolutePath());
    const QByteArray garbled("\x01\x02 not a settings file", 22);
    {
        QFile file(m_store);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(garbled);
    }
    ScriptedWriter writer(m_store);
    // Room for the lock, but not for the new store: the write after the setting aside fails.
    QCOMPARE(writer.ask(QStringLiteral("limit 200")), QStringLiteral("ok"));
    const QString failed = writer.ask(QStringLiteral("load"));
    const QStringList kept = QFileInfo(m_store).absoluteDir().entryList(
        {QStringLiteral("Plimso.conf.unreadable-*")}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    const QString keptPath = QFileInfo(m_store).absoluteDir().filePath(kept.first());
    QCOMPARE(fileBytes(keptPath), garbled);
    QVERIFY2(failed.startsWith(QStringLiteral("error")) &&
                 failed.contains(QStringLiteral("kept as ") + keptPath) &&
                 failed.contains(QStringLiteral("could not be saved")),
             qPrintable(failed));
    QVERIFY(!QFileInfo::exists(m_store));

    // The next start has nothing more to say about it: the player has been told.
    ScriptedWriter next(m_store);
    QCOMPARE(next.ask(QStringLiteral("load")), QStringLiteral("ok"));
    QVERIFY(readStore(m_store) == defaultStore());
}

void TestStoreSafety::folderIsSyncedAfterTheRename() {
    const QString trace = m_folder->filePath(QStringLiteral("trace"));
    QProcessEnvironment watched = QProcessEnvironment::systemEnvironment();
    watched.insert(QStringLiteral("PLIMSO_TEST_TRACE"), trace);
    ScriptedWriter writer(m_store, {}, watched);
    QCOMPARE(writer.ask(QStringLiteral("load")), QStringLiteral("ok"));
    QVERIFY(QFile::remove(trace));
    QCOMPARE(writer.ask(QStringLiteral("record 5 5 Ann 3")), QStringLiteral("ok"));

    const QString canonical = QFileInfo(m_store).canonicalFilePath();
    const QStringList lines = QString::fromUtf8(fileBytes(trace)).split(u'\n', Qt::SkipEmptyParts);
    const qsizetype renamed = lines.indexOf(QStringLiteral("rename ") + m_store);
    QVERIFY2(renamed >= 0, qPrintable(lines.join(u'|')));
    QVERIFY2(lines.indexOf(QStringLiteral("sync-folder ") + QFileInfo(canonical).absolutePath(),
                           renamed + 1) > renamed,
             qPrintable(lines.join(u'|')));
}

void TestStoreSafety::unconfirmedSaveIsToldAsDoneAndTaken() {
    QProcessEnvironment failingDisk = QProcessEnvironment::systemEnvironment();
    failingDisk.insert(QStringLiteral("PLIMSO_TEST_FOLDER_SYNC_ERRNO"), QString::number(EIO));
    ScriptedWriter writer(m_store, {}, failingDisk);
    // The load's own first save is not confirmed either, but it is there.
    const QString loaded = writer.ask(QStringLiteral("load"));
    QVERIFY2(loaded.startsWith(QStringLiteral("ok ")) &&
                 loaded.contains(QStringLiteral("have been saved")),
             qPrintable(loaded));
    QVERIFY(readStore(m_store) == defaultStore());

    const QString saved = writer.ask(QStringLiteral("record 5 5 Ann 10"));
    QVERIFY2(saved.startsWith(QStringLiteral("ok ")) &&
                 saved.contains(QStringLiteral("have been saved to ") + m_store) &&
                 saved.contains(QStringLiteral("did not confirm")),
             qPrintable(saved));
    // The table holds what the file holds, so the next game is judged against it.
    QCOMPARE(readStore(m_store).at("Score5"), QStringLiteral("10"));
    QCOMPARE(writer.ask(QStringLiteral("show 5 5")), QStringLiteral("ok Ann 10"));
    QVERIFY(writer.ask(QStringLiteral("record 5 5 Bo 9")).startsWith(QStringLiteral("ok ")));
    QCOMPARE(writer.ask(QStringLiteral("show 5 5")), QStringLiteral("ok Bo 9"));
    QCOMPARE(readStore(m_store).at("Name5"), QStringLiteral("Bo"));
}

void TestStoreSafety::abandonedLockDatedAheadIsTakenOver() {
    ScriptedWriter writer(m_store);
    QCOMPARE(writer.ask(QStringLiteral("load")), QStringLiteral("ok"));
    // Left by a copy killed while saving, before the clock was set back an hour.
    const QString lock = m_store + QStringLiteral(".lock");
    {
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(3600),
                                 QFileDevice::FileModificationTime));
    }
    QDeadlineTimer within(1000);
    QCOMPARE(writer.ask(QStringLiteral("record 5 5 Ann 3"), 8000), QStringLiteral("ok"));
    QVERIFY2(!within.hasExpired(),
             qPrintable(QStringLiteral("%1 ms").arg(1000 - within.remainingTime())));
    QCOMPARE(readStore(m_store).at("Score5"), QStringLiteral("3"));
    QVERIFY(!QFileInfo::exists(lock));
}

QTEST_GUILESS_MAIN(TestStoreSafety)
#include "tst_storesafety.moc"
