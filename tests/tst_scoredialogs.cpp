// The winner dialog and the Best Scores dialog, over a store in a temporary folder.
#include "darkdesktop.h"
#include "dialogs/best.h"
#include "dialogs/failurebox.h"
#include "dialogs/winner.h"
#include "store/bestscores.h"
#include "store/winrecord.h"
#include "storefixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>
#include <memory>

#include <sys/inotify.h>
#include <unistd.h>

using namespace plimso;
using namespace storefixture;

namespace {

// Answers every message box that opens, as a player would with OK, and remembers what it said.
class MessageBoxWatcher : public QObject {
public:
    struct Seen {
        QString Title;
        QString Text;
        int ButtonCount;
        Qt::TextFormat Format;
    };

    MessageBoxWatcher() {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            m_seen.push_back(
                {box->windowTitle(), box->text(), int(box->buttons().size()), box->textFormat()});
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        });
        m_poll.start(5);
    }

    const std::vector<Seen> &seen() const { return m_seen; }

private:
    QTimer m_poll;
    std::vector<Seen> m_seen;
};

#define VERIFY_ONE_FAILURE_SAYING(watcher, ...)                                                    \
    do {                                                                                           \
        QTRY_COMPARE(int((watcher).seen().size()), 1);                                             \
        const auto &box = (watcher).seen().front();                                                \
        QCOMPARE(box.Title, QStringLiteral("Plimso"));                                             \
        QCOMPARE(box.ButtonCount, 1);                                                              \
        for (const QString &part : {__VA_ARGS__})                                                  \
            QVERIFY2(box.Text.contains(part), qPrintable(box.Text));                               \
    } while (false)

// Tells whether anything opened a file since the watch began: a window that took a text for
// markup would load the picture that an <img> in it names.
class OpenWatch {
public:
    explicit OpenWatch(const QString &path)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (m_fd >= 0)
            m_watch = inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN);
    }
    ~OpenWatch() {
        if (m_fd >= 0)
            close(m_fd);
    }
    OpenWatch(const OpenWatch &) = delete;
    OpenWatch &operator=(const OpenWatch &) = delete;

    bool watching() const { return m_fd >= 0 && m_watch >= 0; }
    // The kernel queues the event as the file is opened, so nothing is missed by asking at once.
    bool opened() const {
        alignas(inotify_event) char buffer[4096];
        return read(m_fd, buffer, sizeof buffer) > 0;
    }

private:
    int m_fd;
    int m_watch = -1;
};

template <typename T> T *child(QWidget &parent, const char *name) {
    T *found = parent.findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

QString labelText(QWidget &parent, const char *name) {
    QLabel *label = child<QLabel>(parent, name);
    return label ? label->text() : QStringLiteral("<missing>");
}

// The showing labels of a dialog in the order a sighted player reads them: by line, then from
// the left.
QList<QLabel *> labelsInReadingOrder(QWidget &dialog) {
    QList<QLabel *> labels;
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->isVisible())
            labels << label;
    }
    std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) {
        const QPoint pa = a->mapToGlobal(QPoint(0, 0));
        const QPoint pb = b->mapToGlobal(QPoint(0, 0));
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    return labels;
}

// What a screen reader reads of a dialog's labels as the dialog opens, in their order: Orca
// reads the names of the labels that label nothing and hold three words or more.
QStringList readAsTheDialogOpens(QWidget &dialog) {
    QStringList read;
    for (QLabel *label : labelsInReadingOrder(dialog)) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
        const QString name = iface->text(QAccessible::Name);
        if (iface->relations().isEmpty() && name.split(u' ', Qt::SkipEmptyParts).size() >= 3)
            read << name;
    }
    return read;
}

QString cellText(QWidget &dialog, int page, int row, int column) {
    auto *grid = child<QTableWidget>(dialog, qPrintable(QStringLiteral("StringGrid%1").arg(page)));
    const QTableWidgetItem *item = grid ? grid->item(row, column) : nullptr;
    return item ? item->text() : QStringLiteral("<empty>");
}

} // namespace

class TestScoreDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void layout_data();
    void layout();
    void bestScoreGridsShowThreeColumnsAndSixRows();
    void gridsFillTheirPlaceWithoutABand();
    void dialogsKeepTheirFaceOnADarkDesktop_data();
    void dialogsKeepTheirFaceOnADarkDesktop();
    void pageTabsReadOnEveryDesktop_data();
    void pageTabsReadOnEveryDesktop();

    void winnerShowsTheGame_data();
    void winnerShowsTheGame();
    void nameFieldOnlyForANewBest_data();
    void nameFieldOnlyForANewBest();
    void newBestIsRecordedAsTyped_data();
    void newBestIsRecordedAsTyped();
    void closeBoxRecordsNothing();
    void nameStopsAtItsLimit();
    void escapeOrAHeldEnterLeavesTheWinnerDialogOpen_data();
    void escapeOrAHeldEnterLeavesTheWinnerDialogOpen();
    void nameTypedWhileAnotherCopySavedTellsWhoseScoreStands_data();
    void nameTypedWhileAnotherCopySavedTellsWhoseScoreStands();
    void secondNewBestOffersTheFirstName();
    void winnerReportsAScoreThatIsNotANumber();
    void winnerShowsThisWinsScoreBesideABadBest();
    void messageQuotesABadBestCut_data();
    void messageQuotesABadBestCut();
    void winnerReportsAStoreThatCannotBeWritten();
    void markupIsShownAsWritten_data();
    void markupIsShownAsWritten();
    void hugeStoredTextsAreLaidOutOnlyAsFarAsTheyShow();

    void pagesShowTheTable();
    void resetWritesTheDefaultsAndRefills();
    void okRefreshesTheMeterCloseBoxDoesNot_data();
    void okRefreshesTheMeterCloseBoxDoesNot();
    void pageStaysWhereThePlayerLeftIt();
    void enterPressesOkWhereverTheFocusWas_data();
    void enterPressesOkWhereverTheFocusWas();
    void bestScoresReportsAFailedReset();
    void bestScoresReportsAScoreThatIsNotANumber();

private:
    std::unique_ptr<BestScoreTable> loadedTable(const StoreValues &values);
    void finish(BestScoreTable &table, const TfrmWinner &dialog);
    void finish(BestScoreTable &table, const TfrmBestScores &dialog);
    void blockStore();

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_store;
    GameSettings m_settings;
    GameState m_state;
};

void TestScoreDialogs::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void TestScoreDialogs::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_store = m_folder->filePath(QStringLiteral("Kestrane/Plimso.conf"));
    m_settings = GameSettings{};
    m_state = GameState{};
    m_state.CurrentPlayer = 1;
    m_state.WordCount = 1;
}

std::unique_ptr<BestScoreTable> TestScoreDialogs::loadedTable(const StoreValues &values) {
    {
        QSettings store(m_store, QSettings::IniFormat);
        for (const auto &[name, text] : values)
            store.setValue(name, text);
    }
    auto table = std::make_unique<BestScoreTable>(m_store);
    table->LoadBestScores();
    return table;
}

// What the window does once the winner dialog has closed: "OK" records a new best under the
// name typed, and a failure of ours is shown in a message box.
void TestScoreDialogs::finish(BestScoreTable &table, const TfrmWinner &dialog) {
    if (dialog.result() != QDialog::Accepted)
        return;
    try {
        for (const QString &notice : recordWinner(table, m_settings, m_state, dialog.chosenName()))
            showNotice(nullptr, notice);
    } catch (const Error &failure) {
        reportFailure(nullptr, failure);
    }
}

// And once the Best Scores dialog has closed: "OK" brings the best meter up to date.
void TestScoreDialogs::finish(BestScoreTable &table, const TfrmBestScores &dialog) {
    if (dialog.result() != QDialog::Accepted)
        return;
    try {
        table.UpdateBestMeter(m_settings, m_state);
    } catch (const Error &failure) {
        reportFailure(nullptr, failure);
    }
}

// Root writes through permission bits, so the store is blocked by putting a folder in its place.
void TestScoreDialogs::blockStore() {
    QVERIFY(QFile::remove(m_store));
    QVERIFY(QDir().mkpath(m_store));
}

void TestScoreDialogs::layout_data() {
    QTest::addColumn<bool>("winner");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("growsWithText");
    const auto row = [](bool winner, const char *name, QRect geometry, const char *text,
                        int pixelSize = 11, bool bold = false, bool growsWithText = false) {
        QTest::addRow("%s %s", winner ? "winner" : "best", name)
            << winner << QString::fromLatin1(name) << geometry << QString::fromLatin1(text)
            << pixelSize << bold << growsWithText;
    };
    row(true, "Label1", {18, 6, 145, 25}, "Congratulations", 19, true);
    row(true, "LPlayer", {168, 6, 85, 25}, "", 19, true);
    row(true, "Label5", {30, 42, 124, 13}, "Best Score For This Game", 11, false, true);
    row(true, "Panel4", {30, 60, 217, 67}, "");
    row(true, "GameName", {6, 6, 103, 19}, "", 11, true);
    row(true, "GameLength", {110, 6, 103, 19}, "", 11, true);
    row(true, "Label2", {6, 24, 37, 13}, "Name:");
    row(true, "BestScoreName", {48, 24, 140, 19}, "");
    row(true, "Label10", {6, 42, 37, 19}, "Score:");
    row(true, "BestScore", {48, 42, 140, 19}, "");
    row(true, "Label8", {30, 132, 217, 13}, "Your Score For This Game");
    row(true, "Panel1", {30, 150, 217, 43}, "");
    row(true, "LScore", {12, 6, 193, 31}, "", 24, true);
    row(true, "PanelScore", {30, 198, 217, 37}, "");
    row(true, "Label11", {12, 12, 84, 13}, "Enter Your Name:");
    row(true, "edtScoreName", {102, 6, 103, 24}, "", 13);
    row(true, "OKButton", {102, 244, 73, 33}, "OK");
    row(false, "OKButton", {286, 222, 75, 31}, "OK");
    row(false, "btnReset", {10, 222, 79, 31}, "Reset");
    row(false, "PageControl1", {10, 10, 351, 201}, "");
    row(false, "StringGrid1", {20, 10, 303, 150}, "");
    row(false, "StringGrid2", {20, 10, 303, 150}, "");
    row(false, "StringGrid3", {20, 10, 303, 150}, "");
}

void TestScoreDialogs::layout() {
    QFETCH(bool, winner);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, growsWithText);
    BestScoreTable table(m_store);
    std::unique_ptr<QDialog> dialog;
    if (winner)
        dialog = std::make_unique<TfrmWinner>(table, m_settings, m_state);
    else
        dialog = std::make_unique<TfrmBestScores>(table);

    QCOMPARE(dialog->windowTitle(),
             winner ? QStringLiteral("We Have A Winner") : QStringLiteral("Plimso Best Scores"));
    const QSize size = winner ? QSize(269, 284) : QSize(370, 259);
    QCOMPARE(dialog->minimumSize(), size);
    QCOMPARE(dialog->maximumSize(), size);

    QWidget *widget = dialog->findChild<QWidget *>(name);
    QVERIFY(widget);
    if (growsWithText) {
        // Its text is never cut off, whatever the font; it only ever grows to the right.
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->height(), geometry.height());
        QVERIFY(widget->width() >= geometry.width());
        QVERIFY(widget->width() >= widget->sizeHint().width());
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().bold(), bold);
    QVERIFY(!widget->accessibleName().isEmpty());
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QCOMPARE(button->text(), text);
        QCOMPARE(button->isDefault(), name == QStringLiteral("OKButton"));
    }
}

void TestScoreDialogs::bestScoreGridsShowThreeColumnsAndSixRows() {
    auto table = loadedTable({});
    TfrmBestScores dialog(*table);
    dialog.show();
    for (int page = 1; page <= 3; ++page) {
        auto *grid =
            child<QTableWidget>(dialog, qPrintable(QStringLiteral("StringGrid%1").arg(page)));
        QVERIFY(grid);
        QCOMPARE(grid->parentWidget()->objectName(), QStringLiteral("TabSheet%1").arg(page));
        QCOMPARE(grid->columnCount(), 3);
        QCOMPARE(grid->rowCount(), 6);
        // A cell of 100 x 24 with its grid line on the right and at the bottom.
        for (int column = 0; column < 3; ++column)
            QCOMPARE(grid->columnWidth(column), 101);
        for (int row = 0; row < 6; ++row)
            QCOMPARE(grid->rowHeight(row), 25);
        // Out of the mouse's reach: a click on a cell of the page on show moves nothing and
        // selects nothing.
        if (grid->isVisible()) {
            const QTableWidgetItem *current = grid->currentItem();
            const QPoint cell = grid->visualItemRect(grid->item(2, 1)).center();
            QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {},
                              grid->viewport()->mapTo(&dialog, cell));
            QCOMPARE(grid->currentItem(), current);
            QVERIFY(grid->selectedItems().isEmpty());
        }
        QCOMPARE(grid->focusPolicy(), Qt::NoFocus);
        QCOMPARE(grid->selectionMode(), QAbstractItemView::NoSelection);
        QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Header-coloured cells whose text stays readable although the grid is disabled.
        const QTableWidgetItem *item = grid->item(2, 1);
        QVERIFY(item);
        QCOMPARE(item->background().color(),
                 dialog.palette().color(QPalette::Active, QPalette::Window));
        QCOMPARE(item->foreground().color(), QColor(Qt::black));
    }
}

void TestScoreDialogs::gridsFillTheirPlaceWithoutABand() {
    auto table = loadedTable({});
    TfrmBestScores dialog(*table);
    dialog.show();
    auto *pages = child<QTabWidget>(dialog, "PageControl1");
    for (int page = 1; page <= 3; ++page) {
        pages->setCurrentIndex(page - 1);
        auto *grid =
            child<QTableWidget>(dialog, qPrintable(QStringLiteral("StringGrid%1").arg(page)));
        const QImage image = grid->grab().toImage();
        QCOMPARE(image.size(), QSize(303, 150));
        const QColor face = dialog.palette().color(QPalette::Window);
        // The line under row 0 and the line right of column 0 give the grid lines' colour.
        const QColor line = image.pixelColor(50, 24);
        QVERIFY(line != face);
        QCOMPARE(image.pixelColor(100, 75), line);
        QCOMPARE(image.pixelColor(50, 148), face);
        QCOMPARE(image.pixelColor(301, 75), face);
        // Row 6 ends on the grid's last pixel row and column 3 on its last pixel column.
        for (int x = 0; x < 303; ++x)
            QCOMPARE(image.pixelColor(x, 149), line);
        for (int y = 0; y < 150; ++y)
            QCOMPARE(image.pixelColor(302, y), line);
    }
}

void TestScoreDialogs::dialogsKeepTheirFaceOnADarkDesktop_data() {
    QTest::addColumn<bool>("winner");
    QTest::addColumn<QString>("label");
    QTest::newRow("winner") << true << "Label5";
    QTest::newRow("best scores") << false << "StringGrid1";
}

void TestScoreDialogs::dialogsKeepTheirFaceOnADarkDesktop() {
    QFETCH(bool, winner);
    QFETCH(QString, label);
    const darkdesktop::DesktopPalette scope(darkdesktop::darkPalette());
    auto table = loadedTable({});
    std::unique_ptr<QDialog> dialog;
    if (winner)
        dialog = std::make_unique<TfrmWinner>(*table, m_settings, m_state);
    else
        dialog = std::make_unique<TfrmBestScores>(*table);
    dialog->show();
    const QImage image = dialog->grab().toImage();
    const QColor face = image.pixelColor(2, 2);
    QVERIFY2(darkdesktop::isLightFace(face), qPrintable(face.name()));
    // Its text in black on the same face: a label, or the grid's header cells.
    const QWidget *text = dialog->findChild<QWidget *>(label);
    QVERIFY(text);
    const QRect place(text->mapTo(dialog.get(), QPoint(0, 0)), QSize(text->width(), 20));
    QCOMPARE(image.pixelColor(place.topLeft() + QPoint(1, 1)), face);
    QVERIFY(darkdesktop::blackPixels(image, place) > 5);
}

void TestScoreDialogs::pageTabsReadOnEveryDesktop_data() {
    QTest::addColumn<QPalette>("desktop");
    QTest::newRow("default") << QApplication::palette();
    QTest::newRow("dark") << darkdesktop::darkPalette();
    QTest::newRow("high contrast") << darkdesktop::highContrastPalette();
}

void TestScoreDialogs::pageTabsReadOnEveryDesktop() {
    QFETCH(QPalette, desktop);
    const darkdesktop::DesktopPalette scope(desktop);
    auto table = loadedTable({});
    TfrmBestScores dialog(*table);
    dialog.show();
    const QImage image = dialog.grab().toImage();
    QTabBar *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->tabBar();
    QCOMPARE(tabs->count(), 3);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const QRect place = tabs->tabRect(tab).translated(tabs->mapTo(&dialog, QPoint(0, 0)));
        // The guidelines ask 4.5 to 1 of a text this small.
        const double contrast = darkdesktop::textContrast(image, place.adjusted(2, 2, -2, -2));
        QVERIFY2(
            contrast >= 4.5,
            qPrintable(
                QStringLiteral("%1: %2 to 1").arg(tabs->tabText(tab)).arg(contrast, 0, 'f', 1)));
    }
}

void TestScoreDialogs::winnerShowsTheGame_data() {
    QTest::addColumn<int>("player");
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("playerText");
    QTest::addColumn<QString>("gameText");
    QTest::addColumn<QString>("lengthText");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("best");
    // Entry i of the distinct store is "player i", score i + 1.
    QTest::newRow("four corners") << 1 << Pattern::FourCorners << 6 << 30 << "Player 1"
                                  << "4 Corners"
                                  << "6 Letter Words"
                                  << "player 1"
                                  << "2";
    QTest::newRow("five in a row") << 2 << Pattern::FiveInARow << 5 << 12 << "Player 2"
                                   << "5 In-A-Row"
                                   << "5 Letter Words"
                                   << "player 3"
                                   << "4";
    QTest::newRow("blackout") << 1 << Pattern::Blackout << 7 << 40 << "Player 1"
                              << "Blackout"
                              << "7 Letter Words"
                              << "player 8"
                              << "9";
    QTest::newRow("x marks the spot") << 2 << Pattern::XMarksTheSpot << 5 << 99 << "Player 2"
                                      << "X Marks the Spot"
                                      << "5 Letter Words"
                                      << "player 9"
                                      << "10";
    QTest::newRow("box me in") << 1 << Pattern::BoxMeIn << 7 << 15 << "Player 1"
                               << "Box Me In"
                               << "7 Letter Words"
                               << "player 14"
                               << "15";
}

void TestScoreDialogs::winnerShowsTheGame() {
    QFETCH(int, player);
    QFETCH(Pattern, pattern);
    QFETCH(int, length);
    QFETCH(int, score);
    auto table = loadedTable(distinctStore());
    m_settings.GamePattern = pattern;
    m_settings.WordLength = length;
    m_state.CurrentPlayer = player;
    m_state.WordCount = score;
    TfrmWinner dialog(*table, m_settings, m_state);
    dialog.show();

    QTEST(labelText(dialog, "LPlayer"), "playerText");
    QTEST(labelText(dialog, "GameName"), "gameText");
    QTEST(labelText(dialog, "GameLength"), "lengthText");
    QTEST(labelText(dialog, "BestScoreName"), "holder");
    QTEST(labelText(dialog, "BestScore"), "best");
    QCOMPARE(labelText(dialog, "LScore"), QString::number(score));
    QVERIFY(!child<QWidget>(dialog, "PanelScore")->isVisible());

    // Every text shown is heard as the dialog opens, in the order it is read on the screen.
    const QString heard = readAsTheDialogOpens(dialog).join(u' ');
    qsizetype at = 0;
    for (QLabel *label : labelsInReadingOrder(dialog)) {
        const qsizetype found = heard.indexOf(label->text(), at, Qt::CaseInsensitive);
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("%1 (%2) is not heard in order in: %3")
                                            .arg(label->text(), label->objectName(), heard)));
        at = found + label->text().size();
    }
}

void TestScoreDialogs::nameFieldOnlyForANewBest_data() {
    QTest::addColumn<QString>("best");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("newBest");
    QTest::newRow("one word fewer") << "25" << 24 << true;
    QTest::newRow("a tie") << "25" << 25 << false;
    QTest::newRow("more words") << "25" << 26 << false;
    QTest::newRow("leading zeros shown as stored") << "007" << 6 << true;
}

void TestScoreDialogs::nameFieldOnlyForANewBest() {
    QFETCH(QString, best);
    QFETCH(int, score);
    QFETCH(bool, newBest);
    StoreValues values = defaultStore();
    values["Score5"] = best;
    auto table = loadedTable(values);
    const QByteArray before = fileBytes(m_store);
    m_state.WordCount = score;
    TfrmWinner dialog(*table, m_settings, m_state);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    QCOMPARE(labelText(dialog, "BestScore"), best);
    QCOMPARE(child<QWidget>(dialog, "PanelScore")->isVisible(), newBest);
    auto *name = child<QLineEdit>(dialog, "edtScoreName");
    QCOMPARE(QApplication::focusWidget(),
             newBest ? static_cast<QWidget *>(name) : child<QWidget>(dialog, "OKButton"));
    if (!newBest) {
        // Whatever the field holds, a game that is no new best stores nothing.
        name->setText(QStringLiteral("Ann"));
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        finish(*table, dialog);
        QCOMPARE(fileBytes(m_store), before);
        QCOMPARE(table->BestScoreFor(Pattern::FiveInARow, 5)->Score, best);
    }
}

void TestScoreDialogs::newBestIsRecordedAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("surrounding spaces") << "  Ann Lee  ";
    QTest::newRow("empty") << "";
    QTest::newRow("non-ASCII") << QStringLiteral("Zoë");
}

void TestScoreDialogs::newBestIsRecordedAsTyped() {
    QFETCH(QString, typed);
    auto table = loadedTable({});
    m_settings.GamePattern = Pattern::BoxMeIn;
    m_settings.WordLength = 6;
    m_state.WordCount = 9;
    TfrmWinner dialog(*table, m_settings, m_state);

    // Shown modally, as after a win: the player types and presses Enter.
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWidget *focused = QApplication::focusWidget();
        QCOMPARE(focused, child<QWidget>(dialog, "edtScoreName"));
        // keyClicks knows only ASCII keys; a key event carrying the text serves for any letter.
        for (QChar letter : typed)
            QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, QString(letter),
                                Qt::NoModifier);
        QTest::keyClick(focused, Qt::Key_Return);
    });
    QTimer::singleShot(5000, &dialog, &QDialog::reject);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    finish(*table, dialog);

    StoreValues expected = defaultStore();
    expected["NameBox6"] = typed;
    expected["ScoreBox6"] = "9";
    QCOMPARE(readStore(m_store), expected);
    QCOMPARE(table->BestScoreFor(Pattern::BoxMeIn, 6), (BestScoreEntry{typed, "9"}));
}

void TestScoreDialogs::closeBoxRecordsNothing() {
    auto table = loadedTable({});
    const QByteArray before = fileBytes(m_store);
    m_state.WordCount = 3;
    TfrmWinner dialog(*table, m_settings, m_state);
    dialog.show();
    QVERIFY(child<QWidget>(dialog, "PanelScore")->isVisible());
    QTest::keyClicks(child<QWidget>(dialog, "edtScoreName"), QStringLiteral("Ann"));
    dialog.close();
    finish(*table, dialog);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(fileBytes(m_store), before);
    QCOMPARE(table->BestScoreFor(Pattern::FiveInARow, 5)->Score, QStringLiteral("25"));
}

void TestScoreDialogs::nameStopsAtItsLimit() {
    constexpr int Limit = 40;
    auto table = loadedTable({});
    m_state.WordCount = 3;
    TfrmWinner dialog(*table, m_settings, m_state);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *name = child<QLineEdit>(dialog, "edtScoreName");
    QCOMPARE(QApplication::focusWidget(), name);

    // A page pasted in stops where typing stops, and so does a letter typed after it.
    const QString page = QString(1'000'000, u'a');
    QApplication::clipboard()->setText(page);
    QTest::keySequence(name, QKeySequence::Paste);
    QCOMPARE(name->text(), page.first(Limit));
    QTest::keyClicks(name, QStringLiteral("b"));
    QCOMPARE(name->text(), page.first(Limit));
    QTest::keyClick(name, Qt::Key_Return);
    finish(*table, dialog);
    QCOMPARE(readStore(m_store).at("Name5"), page.first(Limit));
}

void TestScoreDialogs::escapeOrAHeldEnterLeavesTheWinnerDialogOpen_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    // What the window system delivers: for a held key its repeats, each a release and a press.
    QTest::addColumn<QList<bool>>("repeatFlags");
    const QList<bool> once;
    // Qt marks both halves of a repeat when it reads them together, neither when it reads the
    // press a moment after the release.
    const QList<bool> held{true, true, true, true};
    const QList<bool> heldAndReadApart{true, true, false, false, true, true};
    const int escape = Qt::Key_Escape;
    const int enter = Qt::Key_Return;
    QTest::newRow("Escape, new best, in the name") << 3 << "edtScoreName" << escape << once;
    QTest::newRow("Escape, no new best, on OK") << 30 << "OKButton" << escape << once;
    // The Enter that pressed the winning Continue, held down, repeats into the dialog.
    QTest::newRow("held Enter, new best, in the name") << 3 << "edtScoreName" << enter << held;
    QTest::newRow("held Enter, no new best, on OK") << 30 << "OKButton" << enter << held;
    QTest::newRow("held keypad Enter, on OK") << 30 << "OKButton" << int(Qt::Key_Enter) << held;
    QTest::newRow("held Enter read apart, new best, in the name")
        << 3 << "edtScoreName" << enter << heldAndReadApart;
    QTest::newRow("held Enter read apart, on OK") << 30 << "OKButton" << enter << heldAndReadApart;
}

void TestScoreDialogs::escapeOrAHeldEnterLeavesTheWinnerDialogOpen() {
    QFETCH(int, score);
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(QList<bool>, repeatFlags);
    auto table = loadedTable({});
    m_state.WordCount = score;
    TfrmWinner dialog(*table, m_settings, m_state);
    int result = -1;
    // Shown modally, as after a win: the key, then the name and a fresh Enter.
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        if (repeatFlags.isEmpty())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        const Qt::KeyboardModifiers keypad =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        for (qsizetype i = 0; i < repeatFlags.size(); ++i) {
            QKeyEvent half(i % 2 == 0 ? QEvent::KeyRelease : QEvent::KeyPress, key, keypad,
                           QStringLiteral("\r"), repeatFlags.at(i));
            QApplication::sendEvent(dialog.focusWidget(), &half);
        }
        QVERIFY(dialog.isVisible());
        QTest::keyClicks(child<QWidget>(dialog, "edtScoreName"), QStringLiteral("Ann"));
        // A hand that lifts Enter takes longer than this to press it again.
        QTest::qWait(100);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTimer::singleShot(5000, &dialog, [&] { dialog.done(result); });
    result = dialog.exec();
    QCOMPARE(result, int(QDialog::Accepted));
    finish(*table, dialog);
    QCOMPARE(table->BestScoreFor(Pattern::FiveInARow, 5)->Name,
             score < 25 ? QStringLiteral("Ann") : QStringLiteral("Kestrane"));
}

void TestScoreDialogs::nameTypedWhileAnotherCopySavedTellsWhoseScoreStands_data() {
    QTest::addColumn<int>("otherScore");
    QTest::addColumn<QString>("told");
    QTest::newRow("a better score") << 7 << "saved a better score";
    QTest::newRow("the same score") << 9 << "saved the same score";
    QTest::newRow("a worse score") << 12 << "";
}

void TestScoreDialogs::nameTypedWhileAnotherCopySavedTellsWhoseScoreStands() {
    QFETCH(int, otherScore);
    QFETCH(QString, told);
    auto table = loadedTable({});
    m_settings.GamePattern = Pattern::XMarksTheSpot;
    m_settings.WordLength = 7;
    m_state.WordCount = 9;
    TfrmWinner dialog(*table, m_settings, m_state);
    dialog.show();
    QVERIFY(child<QWidget>(dialog, "PanelScore")->isVisible());
    QTest::keyClicks(child<QWidget>(dialog, "edtScoreName"), QStringLiteral("Ann"));

    // Another running copy of the game, with its own table on the same store, wins meanwhile.
    BestScoreTable other(m_store);
    other.LoadBestScores();
    other.RecordBestScore(Pattern::XMarksTheSpot, 7, QStringLiteral("<b>Bob</b>"), otherScore);

    MessageBoxWatcher watcher;
    QTest::keyClick(&dialog, Qt::Key_Return);
    finish(*table, dialog);
    const bool stood = !told.isEmpty();
    const BestScoreEntry standing = stood
                                        ? BestScoreEntry{"<b>Bob</b>", QString::number(otherScore)}
                                        : BestScoreEntry{"Ann", "9"};
    QCOMPARE(table->BestScoreFor(Pattern::XMarksTheSpot, 7), standing);
    QCOMPARE(readStore(m_store)["NameX7"], standing.Name);
    if (stood) {
        VERIFY_ONE_FAILURE_SAYING(watcher, QStringLiteral("score of 9 was not recorded"), told,
                                  QStringLiteral("X Marks The Spot with 7-letter words"),
                                  QStringLiteral("stays %1, by \"<b>Bob</b>\"").arg(otherScore));
    } else {
        // Give a box that should not come the time to show.
        QTest::qWait(50);
        QVERIFY(watcher.seen().empty());
    }
}

void TestScoreDialogs::secondNewBestOffersTheFirstName() {
    auto table = loadedTable({});
    TfrmWinner dialog(*table, m_settings, m_state);
    auto *name = child<QLineEdit>(dialog, "edtScoreName");

    m_state.WordCount = 20;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClicks(name, QStringLiteral("Ann"));
    QTest::mouseClick(child<QWidget>(dialog, "OKButton"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    finish(*table, dialog);

    // A win that is no new best leaves the field alone.
    m_state.WordCount = 30;
    dialog.show();
    QVERIFY(!child<QWidget>(dialog, "PanelScore")->isVisible());
    dialog.close();

    m_state.WordCount = 10;
    m_state.CurrentPlayer = 2;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(labelText(dialog, "BestScoreName"), QStringLiteral("Ann"));
    QCOMPARE(labelText(dialog, "BestScore"), QStringLiteral("20"));
    QCOMPARE(labelText(dialog, "LPlayer"), QStringLiteral("Player 2"));
    QCOMPARE(QApplication::focusWidget(), name);
    QCOMPARE(name->text(), QStringLiteral("Ann"));
    QCOMPARE(name->selectedText(), QStringLiteral("Ann"));
    // A click back into the name, where it would otherwise only place the cursor, selects it
    // whole again.
    QTest::keyClick(name, Qt::Key_Tab);
    QVERIFY(!name->hasFocus());
    QTest::mouseClick(name, Qt::LeftButton, Qt::NoModifier, QPoint(12, name->height() / 2));
    QVERIFY(name->hasFocus());
    QTRY_COMPARE(name->selectedText(), QStringLiteral("Ann"));
    QTest::keyClicks(name, QStringLiteral("Bo"));
    QTest::keyClick(name, Qt::Key_Return);
    finish(*table, dialog);
    QCOMPARE(table->BestScoreFor(Pattern::FiveInARow, 5), (BestScoreEntry{"Bo", "10"}));
}

void TestScoreDialogs::winnerReportsAScoreThatIsNotANumber() {
    StoreValues values = defaultStore();
    values["Score5"] = "12x";
    auto table = loadedTable(values);
    const QByteArray before = fileBytes(m_store);
    m_state.WordCount = 3;
    TfrmWinner dialog(*table, m_settings, m_state);
    {
        MessageBoxWatcher watcher;
        dialog.show();
        VERIFY_ONE_FAILURE_SAYING(watcher, QStringLiteral("\"Score5\""), QStringLiteral("\"12x\""));
        QVERIFY(dialog.isVisible());
        QVERIFY(!child<QWidget>(dialog, "PanelScore")->isVisible());
        QCOMPARE(labelText(dialog, "BestScore"), QStringLiteral("12x"));
    }
    MessageBoxWatcher watcher;
    QTest::mouseClick(child<QWidget>(dialog, "OKButton"), Qt::LeftButton);
    finish(*table, dialog);
    VERIFY_ONE_FAILURE_SAYING(watcher, QStringLiteral("\"12x\""));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(fileBytes(m_store), before);
}

// A best score that is not a number must not leave the last win's score on show.
void TestScoreDialogs::winnerShowsThisWinsScoreBesideABadBest() {
    StoreValues values = defaultStore();
    values["Score5"] = "12x";
    auto table = loadedTable(values);
    m_settings.GamePattern = Pattern::Blackout;
    m_state.WordCount = 30;
    TfrmWinner dialog(*table, m_settings, m_state);
    dialog.show();
    QCOMPARE(labelText(dialog, "LScore"), QStringLiteral("30"));
    dialog.close();

    m_settings.GamePattern = Pattern::FiveInARow;
    m_state.WordCount = 3;
    MessageBoxWatcher watcher;
    dialog.show();
    VERIFY_ONE_FAILURE_SAYING(watcher, QStringLiteral("\"12x\""));
    QCOMPARE(labelText(dialog, "BestScore"), QStringLiteral("12x"));
    QCOMPARE(labelText(dialog, "LScore"), QStringLiteral("3"));
    QCOMPARE(child<QLabel>(dialog, "LScore")->accessibleName(), QStringLiteral("Your score: 3"));
}

void TestScoreDialogs::messageQuotesABadBestCut_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("quoted");
    const QString forty(40, u'x');
    QTest::newRow("short, whole") << "12x"
                                  << "reads \"12x\", which";
    QTest::newRow("forty characters, whole")
        << forty << QStringLiteral("reads \"%1\", which").arg(forty);
    QTest::newRow("a million digits")
        << QString(1'000'000, u'7')
        << QStringLiteral("reads \"%1\u2026\" (1000000 characters), which").arg(QString(39, u'7'));
    // The value's own placeholders stay as they are.
    QTest::newRow("placeholders") << QStringLiteral("%1%2").repeated(30)
                                  << QStringLiteral("reads \"%1\u2026\" (120 characters), which")
                                         .arg(QStringLiteral("%1%2").repeated(10).left(39));
    // A letter of two UTF-16 units across the cut is left out whole, never halved.
    QTest::newRow("astral letter at the cut")
        << QString(38, u'a') + QStringLiteral("\U0001D400") + QString(10, u'a')
        << QStringLiteral("reads \"%1\u2026\" (50 characters), which").arg(QString(38, u'a'));
}

void TestScoreDialogs::messageQuotesABadBestCut() {
    QFETCH(QString, stored);
    QFETCH(QString, quoted);
    StoreValues values = defaultStore();
    values["Score5"] = stored;
    auto table = loadedTable(values);
    QCOMPARE(table->BestScoreFor(Pattern::FiveInARow, 5)->Score, stored);
    try {
        table->IsNewBest(Pattern::FiveInARow, 5, 3);
        QFAIL("a best score that is no number was taken");
    } catch (const ScoreError &error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(quoted), qPrintable(message.left(300)));
        QVERIFY2(message.size() < 200, qPrintable(QString::number(message.size())));
    }
}

void TestScoreDialogs::winnerReportsAStoreThatCannotBeWritten() {
    auto table = loadedTable({});
    m_state.WordCount = 3;
    TfrmWinner dialog(*table, m_settings, m_state);
    dialog.show();
    QTest::keyClicks(child<QWidget>(dialog, "edtScoreName"), QStringLiteral("Ann"));
    blockStore();

    MessageBoxWatcher watcher;
    QTest::mouseClick(child<QWidget>(dialog, "OKButton"), Qt::LeftButton);
    finish(*table, dialog);
    VERIFY_ONE_FAILURE_SAYING(watcher, m_store);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(table->BestScoreFor(Pattern::FiveInARow, 5), (BestScoreEntry{"Kestrane", "25"}));
}

void TestScoreDialogs::markupIsShownAsWritten_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    // The picture is named relative to the current folder, to keep the text short enough for a
    // message to quote it whole.
    const QString picture = QStringLiteral("<img src=red.png>");
    QTest::newRow("picture as the winner dialog's holder") << "winner"
                                                           << "Name5" << picture;
    QTest::newRow("picture in the Best Scores table") << "best"
                                                      << "Name5" << picture;
    QTest::newRow("picture as a score, in its message") << "message"
                                                        << "Score5" << picture;
    QTest::newRow("link as a score, in its message") << "message"
                                                     << "Score5"
                                                     << "<a href=\"https://example.org/\">7</a>";
}

void TestScoreDialogs::markupIsShownAsWritten() {
    QFETCH(QString, where);
    QFETCH(QString, value);
    QFETCH(QString, text);
    const QString folder = QDir::currentPath();
    const auto back = qScopeGuard([&] { QDir::setCurrent(folder); });
    QVERIFY(QDir::setCurrent(m_folder->path()));
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(QStringLiteral("red.png")));
    StoreValues values = defaultStore();
    values[value] = text;
    auto table = loadedTable(values);
    const OpenWatch watch(QStringLiteral("red.png"));
    QVERIFY(watch.watching());

    std::unique_ptr<QDialog> dialog;
    if (where == "best")
        dialog = std::make_unique<TfrmBestScores>(*table);
    else
        dialog = std::make_unique<TfrmWinner>(*table, m_settings, m_state);
    MessageBoxWatcher watcher;
    dialog->show();
    if (where == "winner") {
        auto *holder = child<QLabel>(*dialog, "BestScoreName");
        QCOMPARE(holder->text(), text);
        QCOMPARE(holder->textFormat(), Qt::PlainText);
        QCOMPARE(holder->accessibleName(), "Best score, name: " + text);
    } else if (where == "best") {
        QCOMPARE(cellText(*dialog, 1, 2, 1), text);
        const QString summary =
            child<QTabWidget>(*dialog, "PageControl1")->tabBar()->accessibleTabName(0);
        QVERIFY2(summary.contains("Name " + text + ","), qPrintable(summary));
    } else {
        VERIFY_ONE_FAILURE_SAYING(watcher, '"' + text + '"');
        QCOMPARE(watcher.seen().front().Format, Qt::PlainText);
    }
    // Drawn as well as laid out.
    dialog->grab();
    QVERIFY(!watch.opened());
}

void TestScoreDialogs::hugeStoredTextsAreLaidOutOnlyAsFarAsTheyShow() {
    const QString huge = QStringLiteral("Ann Lee ").repeated(125'000);
    StoreValues values = defaultStore();
    values["Name5"] = huge;
    values["ScoreOut"] = QString(1'000'000, u'7');
    auto table = loadedTable(values);
    QCOMPARE(table->BestScoreFor(Pattern::FiveInARow, 5)->Name, huge);

    TfrmWinner winner(*table, m_settings, m_state);
    winner.show();
    auto *holder = child<QLabel>(winner, "BestScoreName");
    QCOMPARE(holder->text(), huge.left(1024));
    QCOMPARE(holder->accessibleName(), "Best score, name: " + huge.left(1024));
    // What the player sees is what a longer text would show.
    const QImage shown = holder->grab().toImage();
    holder->setText(huge.left(4096));
    QCOMPARE(holder->grab().toImage(), shown);

    TfrmBestScores best(*table);
    best.show();
    QCOMPARE(cellText(best, 1, 2, 1), huge.left(1024));
    QCOMPARE(cellText(best, 1, 3, 2), QString(1024, u'7'));
    // Texts of an ordinary length are given whole.
    QCOMPARE(cellText(best, 1, 1, 1), QStringLiteral("Kestrane"));
}

void TestScoreDialogs::pagesShowTheTable() {
    StoreValues values = distinctStore();
    values.erase("NameX6");
    auto table = loadedTable(values);
    TfrmBestScores dialog(*table);
    dialog.show();

    auto *pages = child<QTabWidget>(dialog, "PageControl1");
    QCOMPARE(pages->currentIndex(), 0);
    const QStringList titles{"4 Corners", "5 in a Row", "Blackout", "X Marks the Spot",
                             "Box Me In"};
    for (int page = 1; page <= 3; ++page) {
        QCOMPARE(pages->tabText(page - 1), QStringLiteral("%1 Letters").arg(page + 4));
        QCOMPARE(cellText(dialog, page, 0, 0), QStringLiteral("Game"));
        QCOMPARE(cellText(dialog, page, 0, 1), QStringLiteral("Name"));
        QCOMPARE(cellText(dialog, page, 0, 2), QStringLiteral("Best Score"));
        for (int row = 1; row <= 5; ++row)
            QCOMPARE(cellText(dialog, page, row, 0), titles.at(row - 1));
    }
    for (const EntryNames &entry : AllEntries) {
        const int page = entry.WordLength - 4;
        const int row = int(entry.GamePattern) - 3;
        const QString name = QLatin1String(entry.Name);
        QCOMPARE(cellText(dialog, page, row, 1), name == "NameX6" ? "0" : values[name]);
        QCOMPARE(cellText(dialog, page, row, 2), values[QLatin1String(entry.Score)]);
    }

    // A new best recorded meanwhile shows at the next showing.
    dialog.close();
    table->RecordBestScore(Pattern::Blackout, 6, QStringLiteral("Ann"), 1);
    dialog.show();
    QCOMPARE(cellText(dialog, 2, 3, 1), QStringLiteral("Ann"));
    QCOMPARE(cellText(dialog, 2, 3, 2), QStringLiteral("1"));
}

void TestScoreDialogs::resetWritesTheDefaultsAndRefills() {
    auto table = loadedTable(distinctStore());
    m_state.BestMeterPercent = 16;
    TfrmBestScores dialog(*table);
    dialog.show();
    QCOMPARE(cellText(dialog, 1, 2, 1), QStringLiteral("player 3"));

    auto *reset = child<QWidget>(dialog, "btnReset");
    QTest::mouseClick(reset, Qt::LeftButton);
    QCOMPARE(readStore(m_store), defaultStore());
    for (int page = 1; page <= 3; ++page)
        for (int row = 1; row <= 5; ++row) {
            QCOMPARE(cellText(dialog, page, row, 1), QStringLiteral("Kestrane"));
            QCOMPARE(cellText(dialog, page, row, 2), QStringLiteral("25"));
        }
    const QByteArray once = fileBytes(m_store);
    QTest::mouseClick(reset, Qt::LeftButton);
    QCOMPARE(fileBytes(m_store), once);
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_state.BestMeterPercent, 16);
}

void TestScoreDialogs::okRefreshesTheMeterCloseBoxDoesNot_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("percent");
    QTest::newRow("OK") << "enter" << 100;
    QTest::newRow("close box") << "close" << 16;
    QTest::newRow("Escape") << "escape" << 16;
}

void TestScoreDialogs::okRefreshesTheMeterCloseBoxDoesNot() {
    QFETCH(QString, how);
    auto table = loadedTable(distinctStore());
    m_state.BestMeterPercent = 16; // FiveInARow with five letters holds 4 in the distinct store
    TfrmBestScores dialog(*table);
    dialog.show();
    QTest::mouseClick(child<QWidget>(dialog, "btnReset"), Qt::LeftButton);
    if (how == "enter")
        QTest::keyClick(&dialog, Qt::Key_Return);
    else if (how == "escape")
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    else
        dialog.close();
    finish(*table, dialog);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(how == "enter" ? QDialog::Accepted : QDialog::Rejected));
    QTEST(m_state.BestMeterPercent, "percent");
}

void TestScoreDialogs::pageStaysWhereThePlayerLeftIt() {
    auto table = loadedTable({});
    TfrmBestScores dialog(*table);
    dialog.show();
    auto *pages = child<QTabWidget>(dialog, "PageControl1");
    pages->setCurrentIndex(2);
    dialog.close();
    m_settings.WordLength = 6;
    dialog.show();
    QCOMPARE(pages->currentIndex(), 2);
}

void TestScoreDialogs::enterPressesOkWhereverTheFocusWas_data() {
    QTest::addColumn<bool>("showAgain");
    QTest::newRow("next showing after a reset") << true;
    QTest::newRow("Reset has the focus") << false;
}

void TestScoreDialogs::enterPressesOkWhereverTheFocusWas() {
    QFETCH(bool, showAgain);
    auto table = loadedTable(defaultStore());
    TfrmBestScores dialog(*table);
    dialog.show();
    auto *reset = child<QPushButton>(dialog, "btnReset");
    auto *ok = child<QPushButton>(dialog, "OKButton");
    QCOMPARE(dialog.focusWidget(), ok);
    QTest::mouseClick(reset, Qt::LeftButton);
    QCOMPARE(dialog.focusWidget(), reset);
    if (showAgain) {
        dialog.close();
        table->RecordBestScore(Pattern::Blackout, 6, QStringLiteral("Ann"), 4);
        dialog.show();
        QCOMPARE(dialog.focusWidget(), ok);
    }
    m_state.BestMeterPercent = 0;
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    finish(*table, dialog);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_state.BestMeterPercent, 100);
    if (showAgain) {
        QCOMPARE(table->BestScoreFor(Pattern::Blackout, 6), (BestScoreEntry{"Ann", "4"}));
        QCOMPARE(readStore(m_store)["ScoreOut6"], QStringLiteral("4"));
    }
}

void TestScoreDialogs::bestScoresReportsAFailedReset() {
    auto table = loadedTable(distinctStore());
    TfrmBestScores dialog(*table);
    dialog.show();
    blockStore();

    MessageBoxWatcher watcher;
    QTest::mouseClick(child<QWidget>(dialog, "btnReset"), Qt::LeftButton);
    VERIFY_ONE_FAILURE_SAYING(watcher, m_store);
    QVERIFY(dialog.isVisible());
    // A reset that could not be saved is not made in memory either: table and pages agree with
    // the store.
    QCOMPARE(table->BestScoreFor(Pattern::FiveInARow, 5), (BestScoreEntry{"player 3", "4"}));
    QCOMPARE(cellText(dialog, 1, 2, 1), QStringLiteral("player 3"));
    dialog.close();
    dialog.show();
    QCOMPARE(cellText(dialog, 1, 2, 1), QStringLiteral("player 3"));
}

void TestScoreDialogs::bestScoresReportsAScoreThatIsNotANumber() {
    StoreValues values = defaultStore();
    values["ScoreOut6"] = "99999999999";
    auto table = loadedTable(values);
    m_settings.GamePattern = Pattern::Blackout;
    m_settings.WordLength = 6;
    m_state.BestMeterPercent = 16;
    TfrmBestScores dialog(*table);
    dialog.show();
    QCOMPARE(cellText(dialog, 2, 3, 2), QStringLiteral("99999999999"));

    MessageBoxWatcher watcher;
    QTest::mouseClick(child<QWidget>(dialog, "OKButton"), Qt::LeftButton);
    finish(*table, dialog);
    VERIFY_ONE_FAILURE_SAYING(watcher, QStringLiteral("\"ScoreOut6\""),
                              QStringLiteral("\"99999999999\""));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(m_state.BestMeterPercent, 16);
    QCOMPARE(readStore(m_store), values);
}

QTEST_MAIN(TestScoreDialogs)
#include "tst_scoredialogs.moc"
