// The help window and the help file: finding the file, opening it at a topic, and telling the
// player when the file or the topic is missing.
#include "app/helpwindow.h"
#include "heard/documentreading.h"

#include <QAccessible>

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
    void escapeClosesTheWindow();
    void opensAtTopic_data();
    void opensAtTopic();
    void linksLeadToTopicsOfTheFile();
    void missingFileIsReported();
    void missingTopicIsReported();
    void documentsEveryMenuCommand_data();
    void documentsEveryMenuCommand();
    void readerHearsWhatTheColoursShow_data();
    void readerHearsWhatTheColoursShow();
    void readingSaysCellsByTheirColours_data();
    void readingSaysCellsByTheirColours();
    void readerFollowsTheCaretAndTheScreen();
    void linksAreLinksAReaderCanFollow();
    void reloadedHelpKeepsItsLinksAndReadsAfresh();
    void brokenLinkStandsOnItsFirstLine();

private:
    QTextBrowser *browser() const;
    // What a screen reader is given for the help's text.
    QAccessibleInterface *reader() const;
    QAccessibleTextInterface *readerText() const;
    // The line a reader reads at the offset.
    QString lineAt(int offset) const;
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

QAccessibleInterface *TestHelp::reader() const {
    return QAccessible::queryAccessibleInterface(browser());
}

QAccessibleTextInterface *TestHelp::readerText() const {
    QAccessibleInterface *iface = reader();
    return iface ? iface->textInterface() : nullptr;
}

QString TestHelp::lineAt(int offset) const {
    int start = 0, end = 0;
    return readerText()->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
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

void TestHelp::escapeClosesTheWindow() {
    // The help tells a new player that Escape closes it.
    m_window->showTopic(helpFilePath(buildBinDir), QStringLiteral("Contents"));
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QCOMPARE(QApplication::focusWidget(), browser());
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Escape);
    QVERIFY(!m_window->isVisible());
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

void TestHelp::readerHearsWhatTheColoursShow_data() {
    QTest::addColumn<QString>("line");
    // The colour key: each colour with its meaning.
    QTest::newRow("key green") << "green, Exact: the right letter in the right place.";
    QTest::newRow("key yellow") << "yellow, In Word: the letter is in the word, but in another "
                                   "place.";
    QTest::newRow("key white") << "white, The letter is not in the word, or the word holds no "
                                  "more copies of it.";
    QTest::newRow("key grey") << "grey, Grey columns are not used by words of the chosen length.";
    // The examples read as the game reads a row of its grid.
    QTest::newRow("bread, beard")
        << "b exact, e in word, a in word, r in word, d exact, grey, grey";
    QTest::newRow("lever, eerie")
        << "e in word, e exact, r in word, i no match, e no match, grey, grey";
    QTest::newRow("sheep, geese")
        << "g no match, e in word, e exact, s in word, e no match, grey, grey";
    QTest::newRow("balance, cabbage")
        << "c in word, a exact, b in word, b no match, a in word, g no match, e exact";
    // A card's picture row by row, and a table's row as one line.
    QTest::newRow("X Marks the Spot, second row") << "white, red, white, red, white";
    QTest::newRow("numbers for guess 1") << "1, 10";
    QTest::newRow("menu row") << "File, New Game, F2, Starts a new game with the same options.";
    QTest::newRow("menu row, no key") << "Exit, Ends Plimso.";
}

void TestHelp::readerHearsWhatTheColoursShow() {
    QFETCH(QString, line);
    m_window->showTopic(helpFilePath(buildBinDir), QStringLiteral("Contents"));
    QVERIFY(readerText());
    const QString all = readerText()->text(0, readerText()->characterCount());
    const int at = int(all.indexOf(QLatin1Char('\n') + line + QLatin1Char('\n')));
    QVERIFY2(at >= 0, qPrintable(all));
    // Wherever the reader stands in it, it reads as one line.
    QCOMPARE(lineAt(at + 1), line + QLatin1Char('\n'));
    QCOMPARE(lineAt(at + int(line.size())), line + QLatin1Char('\n'));
    // The single letters the cells show are not read on their own.
    QVERIFY(!all.contains(QStringLiteral("\na\n")));
}

void TestHelp::readingSaysCellsByTheirColours_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("reading");
    const QString cell = QStringLiteral("<td bgcolor=\"%1\">%2</td>");
    const auto row = [](const QString &cells) {
        return QStringLiteral("<p>Above</p><table><tr>%1</tr></table><p>Below</p>").arg(cells);
    };
    QTest::newRow("letters in a picture")
        << row(cell.arg("#008000", "b") + cell.arg("#ffff00", "e") + cell.arg("#ffffff", "x") +
               cell.arg("#808080", "&nbsp;"))
        << "Above\nb exact, e in word, x no match, grey\nBelow\n";
    QTest::newRow("a letter on a colour with no verdict")
        << row(cell.arg("#ff0000", "q") + cell.arg("#008000", "r"))
        << "Above\nq red, r exact\nBelow\n";
    QTest::newRow("a colour key beside its meaning")
        << row(cell.arg("#ffff00", "a") + "<td>In Word: elsewhere.</td>")
        << "Above\nyellow, In Word: elsewhere.\nBelow\n";
    QTest::newRow("a colour the game has no name for reads its text")
        << row(cell.arg("#123456", "z") + "<td>Odd</td>") << "Above\nz, Odd\nBelow\n";
    QTest::newRow("empty cells are left out of the row")
        << row("<td>Exit</td><td></td><td>Ends.</td>") << "Above\nExit, Ends.\nBelow\n";
    QTest::newRow("a cell of two lines keeps the row's cells apart")
        << row(cell.arg("#008000", "a") + "<td>Secret<br>word</td>")
        << "Above\ngreen\nSecret\nword\nBelow\n";
    QTest::newRow("no-break spaces read as spaces") << "<p>2&nbsp;&nbsp;Players</p>"
                                                    << "2  Players\n";
}

void TestHelp::readingSaysCellsByTheirColours() {
    QFETCH(QString, html);
    QFETCH(QString, reading);
    QTextDocument document;
    document.setHtml(html);
    const DocumentReading read(document);
    QCOMPARE(read.text(), reading);
    // Each offset and the document position it stands for answer each other; the words of a
    // cell stand for the cell.
    for (int offset = 0; offset < read.text().size(); ++offset) {
        const auto [start, end] = read.positionsOf(offset);
        QVERIFY(start <= read.positionOf(offset) && read.positionOf(offset) <= end);
        QCOMPARE(read.offsetOf(read.positionOf(offset)) <= offset, true);
        // A letter read as written is the letter shown.
        const QChar said = read.text().at(offset);
        if (said.isLetter() && read.offsetOf(start) == offset && read.offsetOf(end) == offset + 1)
            QCOMPARE(said, document.characterAt(start));
    }
}

void TestHelp::readerFollowsTheCaretAndTheScreen() {
    m_window->showTopic(helpFilePath(buildBinDir), QStringLiteral("Colours"));
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QAccessibleTextInterface *text = readerText();
    QVERIFY(text);
    QCOMPARE(reader()->role(), QAccessible::EditableText);
    QVERIFY(reader()->state().readOnly);

    // The caret at the topic: the reader stands on its heading.
    QCOMPARE(lineAt(text->cursorPosition()), QStringLiteral("What the colours mean \n"));

    // The caret in the key's yellow cell: the reader reads the yellow line.
    const QTextCursor found = browser()->document()->find(QStringLiteral("In Word:"));
    QVERIFY(!found.isNull());
    const int keyRow = found.selectionStart() - 2; // back across the cell edge to the "a"
    QTextCursor caret(browser()->document());
    caret.setPosition(keyRow);
    browser()->setTextCursor(caret);
    QVERIFY2(lineAt(text->cursorPosition()).startsWith(QStringLiteral("yellow, In Word")),
             qPrintable(lineAt(text->cursorPosition())));

    // Moving the reader's caret moves the browser's to the same words.
    const QString all = text->text(0, text->characterCount());
    const int every = int(all.indexOf(QStringLiteral("Every letter of the secret word")));
    QVERIFY(every > 0);
    text->setCursorPosition(every);
    QVERIFY(browser()->textCursor().block().text().startsWith(
        QStringLiteral("Every letter of the secret word")));
    QCOMPARE(text->cursorPosition(), every);

    // The line stands where it shows, inside the view, and the point at its middle reads it.
    int start = 0, end = 0;
    const QString line = text->textAtOffset(every, QAccessible::LineBoundary, &start, &end);
    QVERIFY(line.startsWith(QStringLiteral("Every letter")));
    QRect extent = text->characterRect(start);
    for (int offset = start + 1; offset < end - 1; ++offset)
        extent |= text->characterRect(offset);
    const QRect view(browser()->viewport()->mapToGlobal(QPoint(0, 0)),
                     browser()->viewport()->size());
    QVERIFY2(view.contains(extent), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                   .arg(extent.x())
                                                   .arg(extent.y())
                                                   .arg(extent.width())
                                                   .arg(extent.height())));
    QVERIFY(extent.width() > 200);
    const int hit = text->offsetAtPoint(extent.center());
    QVERIFY2(start <= hit && hit < end, qPrintable(QString::number(hit)));
}

void TestHelp::linksAreLinksAReaderCanFollow() {
    m_window->showTopic(helpFilePath(buildBinDir), QStringLiteral("Contents"));
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QStringList names;
    QList<QAccessibleInterface *> links;
    for (int i = 0; i < reader()->childCount(); ++i) {
        QAccessibleInterface *child = reader()->child(i);
        if (child && child->role() == QAccessible::Link) {
            links << child;
            names << child->text(QAccessible::Name);
            QCOMPARE(reader()->indexOfChild(child), i);
            QCOMPARE(child->parent(), reader());
        }
    }
    QCOMPARE(names.mid(0, 8),
             (QStringList{"How a turn goes", "What the colours mean", "Numbers for a found word",
                          "Your card and the patterns", "Free squares", "Two players",
                          "The score and the best scores", "Menu commands and keys"}));
    QCOMPARE(names.size(), 11);

    // Tab moves to the first link: it has the focus and takes its place on the screen.
    QVERIFY(!links.first()->state().focused);
    QVERIFY(links.first()->rect().isEmpty());
    browser()->setFocus();
    QTest::keyClick(browser(), Qt::Key_Tab);
    QVERIFY(links.first()->state().focused);
    QVERIFY(!links.at(1)->state().focused);
    QVERIFY(!links.first()->rect().isEmpty());
    QCOMPARE(browser()->textCursor().selectedText(), QStringLiteral("How a turn goes"));

    // Pressing a link follows it.
    QAccessibleActionInterface *action = links.at(2)->actionInterface();
    QVERIFY(action);
    QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_window->currentTopic(), QStringLiteral("Numbers"));
    QCOMPARE(lineAt(readerText()->cursorPosition()), QStringLiteral("Numbers for a found word \n"));
    QVERIFY(!links.first()->state().focused);
}

void TestHelp::reloadedHelpKeepsItsLinksAndReadsAfresh() {
    const QString path = helpFilePath(buildBinDir);
    m_window->showTopic(path, QStringLiteral("Contents"));
    const int own = reader()->childCount() - 11;
    QAccessibleInterface *firstLink = reader()->child(own);
    QVERIFY(firstLink && firstLink->role() == QAccessible::Link);
    const QAccessible::Id id = QAccessible::uniqueId(firstLink);

    // A missing file: the reader reads the message, and the links are gone.
    QTemporaryDir empty;
    m_window->showTopic(helpFilePath(empty.filePath(QStringLiteral("bin"))),
                        QStringLiteral("Contents"));
    const QString told = readerText()->text(0, readerText()->characterCount());
    QVERIFY2(told.contains(QStringLiteral("could not be opened")), qPrintable(told));
    QCOMPARE(reader()->childCount(), own);

    // The file again: the same link objects come back, so a reader never holds a dead one.
    m_window->showTopic(path, QStringLiteral("Contents"));
    QCOMPARE(QAccessible::uniqueId(reader()->child(own)), id);
    QCOMPARE(reader()->child(own)->text(QAccessible::Name), QStringLiteral("How a turn goes"));
}

void TestHelp::brokenLinkStandsOnItsFirstLine() {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("plimso.hlp")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html><body><p><a name=\"Contents\">Start</a> and then <a href=\"#Contents\">"
               "a link whose words go on far past the end of a narrow line</a></p></body></html>");
    file.close();
    m_window->resize(160, 300);
    m_window->showTopic(file.fileName(), QStringLiteral("Contents"));
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    browser()->setFocus();
    QTest::keyClick(browser(), Qt::Key_Tab);
    QAccessibleInterface *link = reader()->child(reader()->childCount() - 1);
    QVERIFY(link->state().focused);
    QTextCursor start(browser()->document()), end(browser()->document());
    start.setPosition(browser()->textCursor().selectionStart());
    end.setPosition(browser()->textCursor().selectionEnd());
    QVERIFY(browser()->cursorRect(start).top() < browser()->cursorRect(end).top());
    // From its first letter to the end of that line, not one letter wide.
    const QRect place = link->rect();
    QCOMPARE(place.topLeft(),
             browser()->viewport()->mapToGlobal(browser()->cursorRect(start).topLeft()));
    QVERIFY2(place.width() > 4 * browser()->fontMetrics().averageCharWidth(),
             qPrintable(QString::number(place.width())));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
