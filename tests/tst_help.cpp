// The help window and the help file: finding the file, opening it at a topic, and telling the
// player when the file or the topic is missing.
#include "app/helpwindow.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>

using namespace plimso;

namespace {

// The bin folder of the build tree, where the program itself is built; the help file lies in
// share/plimso beside it.
const QString buildBinDir = QStringLiteral(PLIMSO_BUILD_BINDIR);

QString cellText(const QTextTableCell &cell) {
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    // The menu captions with two spaces after the digit are written with no-break spaces.
    return cursor.selectedText().replace(QChar::Nbsp, QLatin1Char(' ')).trimmed();
}

QList<QTextTable *> tablesOf(QTextFrame *frame) {
    QList<QTextTable *> tables;
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child)) {
            tables << table;
        }
        tables << tablesOf(child);
    }
    return tables;
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void helpFileLiesBesideTheProgram();
    void windowIsNonModal();
    void opensAtTopic_data();
    void opensAtTopic();
    void linksLeadToTopicsOfTheFile();
    void missingFileIsReported();
    void missingTopicIsReported();
    void documentsEveryMenuCommand_data();
    void documentsEveryMenuCommand();

private:
    QTextBrowser *browser() const;
    // The text of the block at the top of the browser's view.
    QString topLine() const;

    HelpWindow *m_window = nullptr;
};

void TestHelp::init() {
    m_window = new HelpWindow;
}

void TestHelp::cleanup() {
    delete m_window;
    m_window = nullptr;
}

QTextBrowser *TestHelp::browser() const {
    return m_window->findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
}

QString TestHelp::topLine() const {
    return browser()->cursorForPosition(QPoint(20, 6)).block().text().trimmed();
}

void TestHelp::helpFileLiesBesideTheProgram() {
    const QString path = helpFilePath(buildBinDir);
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("plimso.hlp"));
    QCOMPARE(QFileInfo(path).absolutePath(),
             QDir::cleanPath(buildBinDir + QStringLiteral("/../share/plimso")));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("<html>"));
    QVERIFY(text.contains("<a name=\"Contents\">"));
}

void TestHelp::windowIsNonModal() {
    QCOMPARE(m_window->objectName(), QStringLiteral("HelpWindow"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Plimso Help"));
    m_window->showTopic(helpFilePath(buildBinDir), QStringLiteral("Contents"));
    QVERIFY(m_window->isVisible());
    QVERIFY(!m_window->isModal());
    QCOMPARE(m_window->windowModality(), Qt::NonModal);
    QVERIFY(!browser()->accessibleName().isEmpty());
}

void TestHelp::opensAtTopic_data() {
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("heading");
    QTest::newRow("Contents") << "Contents"
                              << "Plimso Help";
    QTest::newRow("colours") << "Colours"
                             << "What the colours mean";
    QTest::newRow("card and patterns") << "Card"
                                       << "Your card and the patterns";
}

void TestHelp::opensAtTopic() {
    QFETCH(QString, anchor);
    QFETCH(QString, heading);
    const QString path = helpFilePath(buildBinDir);
    m_window->showTopic(path, anchor);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCOMPARE(m_window->currentFile(), path);
    QCOMPARE(m_window->currentTopic(), anchor);
    QCOMPARE(topLine(), heading);
    // Contents heads the file; every other topic lies further down.
    QCOMPARE(browser()->verticalScrollBar()->value() > 10, anchor != QLatin1String("Contents"));
}

void TestHelp::linksLeadToTopicsOfTheFile() {
    m_window->showTopic(helpFilePath(buildBinDir), QStringLiteral("Contents"));
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    // Every link of the document names a topic the document holds.
    QStringList anchors, links;
    const QTextDocument *document = browser()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            anchors << format.anchorNames();
            if (!format.anchorHref().isEmpty()) {
                links << format.anchorHref();
            }
        }
    }
    QVERIFY(links.size() >= 8);
    for (const QString &link : std::as_const(links)) {
        QVERIFY2(link.startsWith(QLatin1Char('#')), qPrintable(link));
        QVERIFY2(anchors.contains(link.mid(1)), qPrintable(link));
    }

    // Following one scrolls to its topic.
    emit browser()->anchorClicked(QUrl(QStringLiteral("#Numbers")));
    QCOMPARE(m_window->currentTopic(), QStringLiteral("Numbers"));
    QCOMPARE(topLine(), QStringLiteral("Numbers for a found word"));
}

void TestHelp::missingFileIsReported() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QString path = helpFilePath(empty.filePath(QStringLiteral("bin")));
    QVERIFY_THROWS_NO_EXCEPTION(m_window->showTopic(path, QStringLiteral("Contents")));
    QVERIFY(m_window->isVisible());
    const QString text = browser()->toPlainText();
    QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
    QVERIFY(m_window->currentFile().isEmpty());

    // The window recovers once the file is there.
    m_window->showTopic(helpFilePath(buildBinDir), QStringLiteral("Contents"));
    QCOMPARE(topLine(), QStringLiteral("Plimso Help"));
}

void TestHelp::missingTopicIsReported() {
    const QString path = helpFilePath(buildBinDir);
    m_window->showTopic(path, QStringLiteral("Contents"));
    QVERIFY_THROWS_NO_EXCEPTION(m_window->showTopic(path, QStringLiteral("NoSuchTopic")));
    QVERIFY(m_window->isVisible());
    const QString text = browser()->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("\"NoSuchTopic\"")), qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("How a turn goes")));
    QVERIFY(m_window->currentTopic().isEmpty());
}

void TestHelp::documentsEveryMenuCommand_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("key");
    QTest::newRow("New Game") << "File"
                              << "New Game"
                              << "F2";
    QTest::newRow("Best Scores") << "File"
                                 << "Best Scores"
                                 << "F3";
    QTest::newRow("Exit") << "File"
                          << "Exit"
                          << "";
    QTest::newRow("1 Player") << "Game Options"
                              << "1  Player"
                              << "";
    QTest::newRow("2 Players") << "Game Options"
                               << "2  Players"
                               << "";
    QTest::newRow("5 Letter Words") << "Game Options"
                                    << "5  Letter Words"
                                    << "F5";
    QTest::newRow("6 Letter Words") << "Game Options"
                                    << "6  Letter Words"
                                    << "F6";
    QTest::newRow("7 Letter Words") << "Game Options"
                                    << "7  Letter Words"
                                    << "F7";
    QTest::newRow("4 Corners") << "Game Options"
                               << "4 Corners"
                               << "";
    QTest::newRow("5 in a Row") << "Game Options"
                                << "5 in a Row"
                                << "";
    QTest::newRow("Black Out") << "Game Options"
                               << "Black Out"
                               << "";
    QTest::newRow("Box Me In") << "Game Options"
                               << "Box Me In"
                               << "";
    QTest::newRow("X Marks the Spot") << "Game Options"
                                      << "X Marks the Spot"
                                      << "";
    QTest::newRow("Free Square 1") << "Player 1 Options"
                                   << "Free Square"
                                   << "";
    QTest::newRow("Free Square 2") << "Player 2 Options"
                                   << "Free Square"
                                   << "";
    QTest::newRow("Contents") << "Help"
                              << "Contents"
                              << "F1";
    QTest::newRow("About Plimso") << "Help"
                                  << "About Plimso"
                                  << "";
}

void TestHelp::documentsEveryMenuCommand() {
    QFETCH(QString, menu);
    QFETCH(QString, command);
    QFETCH(QString, key);
    m_window->showTopic(helpFilePath(buildBinDir), QStringLiteral("Menu"));
    // A row of the menu table: the menu (which may span several rows), the command, its key.
    bool found = false;
    for (QTextTable *table : tablesOf(browser()->document()->rootFrame())) {
        if (table->columns() < 3) {
            continue;
        }
        for (int row = 0; row < table->rows() && !found; ++row) {
            found = cellText(table->cellAt(row, 0)) == menu &&
                    cellText(table->cellAt(row, 1)) == command &&
                    cellText(table->cellAt(row, 2)) == key;
        }
    }
    QVERIFY(found);
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
