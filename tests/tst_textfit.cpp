// Every text of every window fits its rectangle, whatever sans-serif face the system has: run
// once with the fonts the package depends on, and once under a fontconfig set of DejaVu alone
// (PLIMSO_ONLY_FONTS names the family that must then be the only one); each in English and in
// the desktop's language as the game loads it (PLIMSO_LANGUAGE names the translation that must
// then be loaded).
#include "app/about.h"
#include "app/language.h"
#include "dialogs/best.h"
#include "dialogs/winner.h"
#include "game/gamesettings.h"
#include "game/gamestate.h"
#include "store/bestscores.h"
#include "widgettree.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <memory>

using namespace plimso;

namespace {

// A label's text is drawn on one line in its contents rectangle less its margin, placed there
// by its alignment: the line must be no wider than that room, and its letters must lie within
// the label and beneath no control stacked above the label.
QString labelClipping(const QLabel *label) {
    const QString text = label->text();
    if (text.isEmpty() || label->wordWrap() ||
        (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text)))
        return {};
    const QFontMetrics metrics(label->font());
    const int margin = label->margin();
    const QRect room =
        label->contentsRect().marginsRemoved(QMargins(margin, margin, margin, margin));
    const int width = metrics.horizontalAdvance(text);
    const QRect line = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                           QSize(width, metrics.height()), room);
    const QRect ink =
        metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent());
    const QString what =
        QStringLiteral("%1 \"%2\" in %3")
            .arg(widgettree::pathOf(label), text, QFontInfo(label->font()).family());
    if (width > room.width())
        return QStringLiteral("%1: %2 wide in %3").arg(what).arg(width).arg(room.width());
    if (ink.top() < 0 || ink.bottom() >= label->height())
        return QStringLiteral("%1: letters from %2 to %3 in a height of %4")
            .arg(what)
            .arg(ink.top())
            .arg(ink.bottom())
            .arg(label->height());
    if (const QWidget *parent = label->parentWidget()) {
        const QRect inkInParent = ink.translated(label->pos());
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
            const auto *above = qobject_cast<const QWidget *>(siblings.at(i));
            if (above && !above->isHidden() && above->geometry().intersects(inkInParent))
                return QStringLiteral("%1: covered by %2").arg(what, widgettree::pathOf(above));
        }
    }
    return {};
}

QString buttonClipping(const QPushButton *button) {
    if (button->text().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics metrics(button->font());
    const int width = metrics.horizontalAdvance(QString(button->text()).remove(u'&'));
    if (width <= room.width() && metrics.height() <= room.height())
        return {};
    return QStringLiteral("%1 \"%2\" in %3: %4 wide in %5 x %6")
        .arg(widgettree::pathOf(button), button->text(), QFontInfo(button->font()).family())
        .arg(width)
        .arg(room.width())
        .arg(room.height());
}

// A cell's text is drawn inside its column less the item view's text margins on both sides.
QStringList tableClipping(const QTableWidget *table) {
    QStringList clipped;
    const int margins =
        2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            if (!item || item->text().isEmpty())
                continue;
            const QFont font = item->data(Qt::FontRole).isValid()
                                   ? item->data(Qt::FontRole).value<QFont>()
                                   : table->font();
            const int width = QFontMetrics(font).horizontalAdvance(item->text()) + margins;
            if (width > table->columnWidth(column))
                clipped << QStringLiteral("%1 cell %2,%3 \"%4\": %5 wide in %6")
                               .arg(widgettree::pathOf(table))
                               .arg(row)
                               .arg(column)
                               .arg(item->text())
                               .arg(width)
                               .arg(table->columnWidth(column));
        }
    }
    return clipped;
}

// A tab bar gives each tab the room its text needs while all of them fit; one that lacks the
// room for them shortens their texts or scrolls them out of sight.
QStringList tabClipping(const QTabBar *bar) {
    QStringList clipped;
    const QFontMetrics metrics(bar->font());
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        if (tab.right() >= bar->width() ||
            metrics.horizontalAdvance(bar->tabText(i).remove(u'&')) > tab.width())
            clipped << QStringLiteral("%1 tab \"%2\": %3 wide at %4 in a bar %5 wide")
                           .arg(widgettree::pathOf(bar), bar->tabText(i))
                           .arg(tab.width())
                           .arg(tab.left())
                           .arg(bar->width());
    }
    return clipped;
}

// Every clipped text of the window and its children, shown or hidden: a hidden panel's texts
// are seen once it shows.
QStringList clippedTexts(const QWidget *window) {
    QStringList clipped;
    const auto check = [&](const QWidget *widget) {
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            clipped << labelClipping(label);
        else if (const auto *button = qobject_cast<const QPushButton *>(widget))
            clipped << buttonClipping(button);
        else if (const auto *table = qobject_cast<const QTableWidget *>(widget))
            clipped << tableClipping(table);
        else if (const auto *bar = qobject_cast<const QTabBar *>(widget))
            clipped << tabClipping(bar);
    };
    check(window);
    for (const QWidget *child : window->findChildren<QWidget *>())
        check(child);
    clipped.removeAll(QString());
    return clipped;
}

#define VERIFY_ALL_TEXTS_FIT(window)                                                               \
    do {                                                                                           \
        const QStringList clipped = clippedTexts(window);                                          \
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));                              \
    } while (false)

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void mainWindowTextsFit_data();
    void mainWindowTextsFit();
    void winnerDialogTextsFit_data();
    void winnerDialogTextsFit();
    void bestScoresDialogTextsFit();
    void aboutBoxTextsFit();

private:
    QTemporaryDir m_folder;
};

void TestTextFit::initTestCase() {
    QVERIFY(windowfixture::useStoreIn(m_folder));
    QCOMPARE(useDesktopLanguage(translationsFolder(QStringLiteral(PLIMSO_BUILD_BINDIR))),
             qEnvironmentVariable("PLIMSO_LANGUAGE"));
    const QString only = qEnvironmentVariable("PLIMSO_ONLY_FONTS");
    if (!only.isEmpty()) {
        // The font set must really be the one asked for, or this run proves nothing.
        const QStringList families = QFontDatabase::families();
        QVERIFY(!families.isEmpty());
        // Besides the faces, fontconfig lists its generic names, which stand for them.
        const QStringList generic{QStringLiteral("Monospace"), QStringLiteral("Sans Serif"),
                                  QStringLiteral("Serif")};
        for (const QString &family : families)
            QVERIFY2(family.startsWith(only) || generic.contains(family),
                     qPrintable(families.join(QStringLiteral(", "))));
    }
}

void TestTextFit::mainWindowTextsFit_data() {
    QTest::addColumn<QString>("players");
    QTest::addColumn<QString>("pattern");
    for (const char *players : {"N01", "N02"}) {
        for (const char *pattern :
             {"FourCorners1", "FiveinaRow1", "BlackOut1", "XMarkstheSpot1", "BoxMeIn1"})
            QTest::addRow("%s %s", players, pattern) << players << pattern;
    }
}

void TestTextFit::mainWindowTextsFit() {
    QFETCH(QString, players);
    QFETCH(QString, pattern);
    std::unique_ptr<TForm1> window;
    QVERIFY(windowfixture::openWindow(window, 1000));
    for (const QString &item : {players, pattern}) {
        auto *action = window->findChild<QAction *>(item);
        QVERIFY2(action, qPrintable(item));
        action->trigger();
    }
    VERIFY_ALL_TEXTS_FIT(window.get());
    // The menu bar shows every menu: none is pushed behind its extension button.
    for (QAction *menu : window->menuBar()->actions())
        QVERIFY2(!window->menuBar()->actionGeometry(menu).isEmpty() &&
                     window->menuBar()->rect().contains(window->menuBar()->actionGeometry(menu)),
                 qPrintable(menu->text()));
}

void TestTextFit::winnerDialogTextsFit_data() {
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<int>("length");
    for (Pattern pattern : {Pattern::FourCorners, Pattern::FiveInARow, Pattern::Blackout,
                            Pattern::XMarksTheSpot, Pattern::BoxMeIn}) {
        for (int length : {5, 6, 7})
            QTest::addRow("pattern %d, %d letters", int(pattern), length) << pattern << length;
    }
}

// Player 2 with a new best in few words: the widest captions, and the name field shown.
void TestTextFit::winnerDialogTextsFit() {
    QFETCH(Pattern, pattern);
    QFETCH(int, length);
    BestScoreTable table(m_folder.filePath(QStringLiteral("winner.conf")));
    table.LoadBestScores();
    GameSettings settings;
    settings.PlayerCount = 2;
    settings.GamePattern = pattern;
    settings.WordLength = length;
    GameState state;
    state.CurrentPlayer = 2;
    state.WordCount = 12;
    TfrmWinner dialog(table, settings, state);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("PanelScore"))->isVisible());
    VERIFY_ALL_TEXTS_FIT(&dialog);
}

void TestTextFit::bestScoresDialogTextsFit() {
    BestScoreTable table(m_folder.filePath(QStringLiteral("best.conf")));
    table.LoadBestScores();
    TfrmBestScores dialog(table);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    VERIFY_ALL_TEXTS_FIT(&dialog);
}

void TestTextFit::aboutBoxTextsFit() {
    TAboutBox box;
    box.show();
    VERIFY_ALL_TEXTS_FIT(&box);
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
