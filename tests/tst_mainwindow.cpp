// The main window as the player first sees it: its controls, their places, colours and focus.
#include "app/artwork.h"
#include "app/frmMain.h"
#include "app/guessfield.h"
#include "app/helpwindow.h"
#include "app/logoanimation.h"
#include "app/meter.h"
#include "darkdesktop.h"
#include "look/deferredicon.h"
#include "look/look.h"
#include "look/meaning.h"
#include "modal.h"
#include "widgettree.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace plimso;

namespace {

// Milliseconds since midnight: 12 x 3,600,000 + 34 x 60,000 + 56,789. Each TForm1 in these tests
// gets a clock that returns this value, so nothing taken from the clock can differ between two
// windows.
constexpr int FixedTime = 45'296'789; // 12:34:56.789

// Looks for the name at any depth below the window. A missing name, or a control of another type
// than T, ends the whole run through qFatal(), so callers use the result without a null check.
template <typename T = QWidget> T *child(const QWidget &window, const QString &name) {
    T *widget = window.findChild<T *>(name);
    if (!widget)
        qFatal("no control named %s", qPrintable(name));
    return widget;
}

// The text a player reads on a label, button or edit field. Any other widget, such as a plain
// panel, gives an empty string, which is what its row in the table of places expects.
QString textOf(const QWidget *widget) {
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QPushButton *>(widget))
        return button->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    return {};
}

// A pixel of the client area, in client coordinates.
QColor pixel(const QImage &client, QPoint at) {
    return client.pixelColor(at);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void windowHasFixedClientArea();
    void controlsStandInPlace_data();
    void controlsStandInPlace();
    void controlsDrawInTheirFace_data();
    void controlsDrawInTheirFace();
    void facesAreTheFirstInstalledOfTheirFamilies();
    void startsWithAFreshGame();
    void startUpColours();
    void player2CardTakesItsPlace_data();
    void player2CardTakesItsPlace();
    void controlsMadeAsShownMatchThoseMadeAtOnce();
    void keepsItsFaceOnAnyDesktop_data();
    void keepsItsFaceOnAnyDesktop();
    void guessFieldTakesLettersInLowerCase_data();
    void guessFieldTakesLettersInLowerCase();
    void guessFieldStopsAtMaxLength();
    void onScreenKeyboardsWordIsChecked();
    void guessFieldSelectsAllOnFocus_data();
    void guessFieldSelectsAllOnFocus();
    void cellsSpeakTheirState();
    void messageBoxAndHelpUseTheWindowsFont();

private:
    // Declared before the window, so it is destroyed after it: the folder, removed with this
    // object, is there for as long as the window lives.
    QTemporaryDir m_store;
    std::unique_ptr<TForm1> m_window;
};

// The order matters: the store, the icons and the font are set up before the first window is
// built, so that the window starts with all three in place.
void TestMainWindow::initTestCase() {
    // The best scores go to a folder of the test's own, never the player's.
    QVERIFY(windowfixture::useStoreIn(m_store));
    // As main() does.
    deferUnseenIcons();
    useUiFontThroughout();
    m_window = std::make_unique<TForm1>([] { return FixedTime; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Being exposed is not the end of start-up: Player 2's card is made after the rest of the
    // window, and the table of places looks up its cells by name.
    QVERIFY(windowfixture::waitUntilStartedUp(*m_window));
}

// Qt Test calls this before each test and each data row, so letters typed by one row never reach
// the next. Focus and game state are left as they are.
void TestMainWindow::init() {
    child<QLineEdit>(*m_window, "edtGuess")->clear();
}

// Ends the window here, while the store's folder still exists.
void TestMainWindow::cleanupTestCase() {
    m_window.reset();
}

void TestMainWindow::windowHasFixedClientArea() {
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Plimso - Word Bingo"));
    // The central widget is measured rather than the window, so whatever surrounds the client area
    // does not enter the figures.
    QCOMPARE(m_window->centralWidget()->size(), QSize(429, 407));
    // Equal limits are what keep the window from being resized.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
}

// One row for each control: its object name, its parent's name, its rectangle in the parent's
// coordinates and its text. Cells are 25 pixels wide on a pitch of 32, which leaves 7 between
// them.
void TestMainWindow::controlsStandInPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    const QString client = QStringLiteral("ClientArea");
    // Names the data row after the control, so a failure says which control is out of place.
    auto row = [](const QString &name, const QString &parent, QRect rect, const QString &text) {
        QTest::newRow(qPrintable(name)) << name << parent << rect << text;
    };
    row("LabelGame", client, {250, 0, 170, 13}, "5-in-a-Row");
    row("Panel7", client, {7, 15, 235, 185}, "");
    for (int r = 1; r <= 5; ++r) {
        // All seven columns exist even though the first game uses five. L23, for example, stands
        // at x = 8 + 32 * 2 = 72 and y = 8 + 32 * 1 = 40.
        for (int c = 1; c <= 7; ++c)
            row(QStringLiteral("L%1%2").arg(r).arg(c), "Panel7",
                {8 + 32 * (c - 1), 8 + 32 * (r - 1), 25, 25}, "");
    }
    row("Label3", "Panel7", {48, 164, 65, 17}, "Exact");
    row("Label4", "Panel7", {120, 164, 65, 17}, "In Word");
    row("PanelPlayer1", client, {250, 15, 170, 185}, "");
    row("Label40", "PanelPlayer1", {8, 163, 153, 17}, "Player 1");
    row("PanelPlayer2", client, {250, 220, 170, 185}, "");
    row("Label2", "PanelPlayer2", {8, 163, 153, 17}, "Player 2");
    for (int p = 1; p <= 2; ++p) {
        for (int r = 1; r <= 5; ++r) {
            for (int c = 1; c <= 5; ++c) {
                // The star stands for any dealt number, which the check tests by range instead of
                // by an exact text.
                const QString name = QStringLiteral("Card%1R%2C%3").arg(p).arg(r).arg(c);
                QTest::newRow(qPrintable(name))
                    << name << QStringLiteral("PanelPlayer%1").arg(p)
                    << QRect(8 + 32 * (c - 1), 8 + 32 * (r - 1), 25, 25) << QStringLiteral("*");
            }
        }
    }
    row("Logo", client, {265, 237, 152, 158}, "");
    row("WordMeter", client, {7, 200, 412, 5}, "");
    row("BestMeter", client, {7, 205, 412, 5}, "");
    row("GuessPanel", client, {39, 220, 170, 57}, "");
    row("LabelPlayer", "GuessPanel", {8, 5, 153, 17}, "Player 1");
    row("Label60", "GuessPanel", {4, 32, 61, 13}, "Enter Guess:");
    row("edtGuess", "GuessPanel", {70, 30, 91, 21}, "");
    row("EnterGuess", client, {39, 282, 170, 28}, "Check Your Guess");
    row("PanelNumbers", client, {39, 315, 170, 90}, "");
    // Ten slots in two lines of five: W1 to W5 at y = 9, W6 to W10 at y = 40. W7 starts the count
    // again from 6, so its x is 8 + 32 * 1 = 40.
    for (int i = 1; i <= 10; ++i)
        row(QStringLiteral("W%1").arg(i), "PanelNumbers",
            i <= 5 ? QRect(8 + 32 * (i - 1), 9, 25, 25) : QRect(8 + 32 * (i - 6), 40, 25, 25), "");
    row("Label28", "PanelNumbers", {8, 67, 161, 17}, "Numbers Drawn");
    // PanelYes and PanelSorry share one rectangle, which spans the guess panel and the button
    // below it: from y = 220 down to 310, where EnterGuess ends (282 + 28).
    row("PanelYes", client, {39, 220, 170, 90}, "");
    row("Label5", "PanelYes", {9, 7, 151, 30}, "Congratulations!");
    row("btnPanelYes", "PanelYes", {54, 57, 65, 26}, "Continue");
    row("PanelSorry", client, {39, 220, 170, 90}, "");
    row("Label6", "PanelSorry", {9, 8, 152, 21}, "Sorry, the word was");
    row("LabelShowWord", "PanelSorry", {9, 28, 152, 25}, "");
    row("btnPanelSorry", "PanelSorry", {55, 59, 60, 24}, "Continue");
}

void TestMainWindow::controlsStandInPlace() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    // Hidden controls are checked as well, since parent, geometry and text can be read without the
    // control being on show.
    const QWidget *widget = child(*m_window, name);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), rect);
    if (text == QStringLiteral("*")) { // a dealt card number
        bool ok = false;
        // An empty or non-numeric text leaves ok false, so a cell without a deal fails here.
        const int number = textOf(widget).toInt(&ok);
        QVERIFY(ok && number >= 1 && number <= 74);
    } else {
        QCOMPARE(textOf(widget), text);
    }
    QVERIFY2(!widget->accessibleName().isEmpty(), "every control can be spoken");
}

// Sizes are in pixels, so they do not depend on the display's resolution. The sample takes the
// first and last cell of a board rather than each one.
void TestMainWindow::controlsDrawInTheirFace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    // The cells of each board, the captions that stand on the same panels in a face of their
    // own, and the plain texts elsewhere.
    for (const char *cell : {"L11", "L57", "Card1R1C1", "Card2R5C5", "W1", "W10"})
        QTest::newRow(cell) << QString::fromLatin1(cell) << 16 << true;
    for (const char *caption : {"Label3", "Label4", "Label40", "Label2", "Label28", "LabelPlayer"})
        QTest::newRow(caption) << QString::fromLatin1(caption) << 13 << true;
    QTest::newRow("Label5") << QStringLiteral("Label5") << 16 << true;
    for (const char *plain : {"LabelGame", "Label60", "edtGuess", "EnterGuess", "btnPanelYes"})
        QTest::newRow(plain) << QString::fromLatin1(plain) << 11 << false;
}

void TestMainWindow::controlsDrawInTheirFace() {
    QFETCH(QString, name);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    const QFont font = child(*m_window, name)->font();
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    // font() tells only what was asked for. QFontInfo tells the family Qt found for it, so both
    // sides are compared after that choice is made.
    QCOMPARE(QFontInfo(font).family(), QFontInfo(uiFont(11)).family());
}

void TestMainWindow::facesAreTheFirstInstalledOfTheirFamilies() {
    // What a font naming the families in the order the windows prefer them draws with.
    QFont asked;
    asked.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                       QStringLiteral("Arial")});
    // The hint guides Qt's choice when none of the three families is installed.
    asked.setStyleHint(QFont::SansSerif);
    asked.setPixelSize(11);
    // The expected family is worked out on the machine that runs the test, so the check holds
    // whichever of the families it has.
    const QString expected = QFontInfo(asked).family();
    QCOMPARE(QFontInfo(uiFont(11)).family(), expected);
    QCOMPARE(QFontInfo(uiFont(16, QFont::Bold)).family(), expected);
    QCOMPARE(QFontInfo(QApplication::font()).family(), expected);
}

void TestMainWindow::startsWithAFreshGame() {
    const GameState &state = m_window->state();
    QCOMPARE(m_window->settings().PlayerCount, 1);
    QCOMPARE(m_window->settings().WordLength, 5);
    QCOMPARE(m_window->settings().GamePattern, Pattern::FiveInARow);
    QCOMPARE(m_window->settings().FreeSquare, (std::array<bool, 2>{false, false}));
    QCOMPARE(state.CurrentPlayer, 1);
    QCOMPARE(state.GuessRow, 1);
    QCOMPARE(state.WordCount, 1);
    QCOMPARE(state.pool(1).Remaining, 75);
    QCOMPARE(state.pool(2).Remaining, 75);
    for (int p = 1; p <= 2; ++p) {
        for (int count : state.lineCounters(p))
            QCOMPARE(count, 0);
    }

    QVERIFY(child(*m_window, "PanelPlayer1")->isVisible());
    QVERIFY(!child(*m_window, "PanelPlayer2")->isVisible());
    QVERIFY(!child(*m_window, "PanelYes")->isVisible());
    QVERIFY(!child(*m_window, "PanelSorry")->isVisible());
    QVERIFY(child(*m_window, "Logo")->isVisible());
    // The logo began with its first picture and has moved on once for each second the tests
    // before this one took.
    QCOMPARE(m_window->logo().frame(), m_window->logo().steps() % LogoFrameCount);
    QCOMPARE(child<Meter>(*m_window, "WordMeter")->percent(), 4);
    QCOMPARE(child<Meter>(*m_window, "BestMeter")->percent(), 100);
    auto *guess = child<QLineEdit>(*m_window, "edtGuess");
    QCOMPARE(guess->maxLength(), 5);
    QVERIFY(guess->text().isEmpty());
    for (int i = 1; i <= 3; ++i)
        QVERIFY(child<QLabel>(*m_window, QStringLiteral("L%1%2").arg(i).arg(i))->text().isEmpty());
    QCOMPARE(child(*m_window, "WordMeter")->toolTip(), QStringLiteral("Current Score"));
    QCOMPARE(child(*m_window, "BestMeter")->toolTip(), QStringLiteral("Best Score"));

    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(QApplication::focusWidget(), guess);
}

void TestMainWindow::startUpColours() {
    // The grab draws the central widget with its children, so the client coordinates used below
    // are positions in this image.
    const QImage client = m_window->centralWidget()->grab().toImage();
    const QPoint grid(7 + 8, 15 + 8); // top-left of L11 in the client area
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 7; ++c) {
            const QPoint corner = grid + QPoint(32 * c + 2, 32 * r + 2);
            // The word length is 5, so the columns with c = 5 and 6, the sixth and seventh, are
            // the grey unused ones.
            QCOMPARE(pixel(client, corner), c >= 5 ? QColor(128, 128, 128) : QColor(Qt::white));
        }
    }
    // Card cells: a white ground with black figures.
    const QPoint card(250 + 8, 15 + 8);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            const QPoint cell = card + QPoint(32 * c, 32 * r);
            QCOMPARE(pixel(client, cell + QPoint(1, 1)), QColor(Qt::white));
            // Only pure black counts. Smoothed edges of the figures come out in mixed colours, so
            // the threshold is low.
            int black = 0;
            for (int y = 0; y < 25; ++y) {
                for (int x = 0; x < 25; ++x)
                    black += pixel(client, cell + QPoint(x, y)) == QColor(Qt::black);
            }
            QVERIFY2(black > 5, "the number is drawn in black");
        }
    }
    // The current score fills 4 percent of its 412 pixels in lime, the rest in the window colour.
    const int filled = 412 * 4 / 100;
    // 412 * 4 / 100 is 16 in whole numbers, so lime runs from x = 7 to 22 and the ground begins at
    // 23. The row y = 202 lies inside the meter's five pixels, 200 to 204.
    QCOMPARE(pixel(client, {7, 202}), QColor(0, 255, 0));
    QCOMPARE(pixel(client, {7 + filled - 1, 202}), QColor(0, 255, 0));
    QCOMPARE(pixel(client, {7 + filled, 202}), m_window->palette().color(QPalette::Base));
    // The best meter is full, so its first and last pixels, x = 7 and 418, are both blue.
    QCOMPARE(pixel(client, {7, 207}), QColor(0, 0, 255));
    QCOMPARE(pixel(client, {7 + 411, 207}), QColor(0, 0, 255));
}

// The game's own start-up makes the controls as the window is shown, while the window system
// maps it; the window then stands, shows, draws, is read, takes the focus and follows its
// minimising as one whose controls were made at once.
void TestMainWindow::controlsMadeAsShownMatchThoseMadeAtOnce() {
    TForm1 atOnce([] { return FixedTime; });
    TForm1 asShown([] { return FixedTime; }, nullptr, TForm1::ControlsMade::AsShown);
    // Shows that the two windows really start differently: here the guess field does not exist
    // before the window is shown.
    QVERIFY(!asShown.findChild<QWidget *>(QStringLiteral("edtGuess")));
    // The window asks for its final size before anything is made.
    QCOMPARE(asShown.sizeHint(), atOnce.sizeHint());

    // Both windows go through the same start-up before they are compared, since neither counts as
    // complete until it has finished.
    for (TForm1 *window : {&atOnce, &asShown}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(windowfixture::waitUntilStartedUp(*window));
    }
    QCOMPARE(asShown.size(), atOnce.size());
    // Line by line, so that a difference shows where it is.
    const QStringList madeAsShown = widgettree::text(asShown.centralWidget()).split(u'\n');
    QCOMPARE(madeAsShown, widgettree::text(atOnce.centralWidget()).split(u'\n'));
    // Two empty descriptions would also be equal, so the text has to be long enough to cover the
    // controls.
    QVERIFY(madeAsShown.size() > 500);
    // The window's own focusWidget() is asked, which does not depend on which of the two windows
    // is active.
    QCOMPARE(asShown.focusWidget(), child(asShown, "edtGuess"));
    // The logo moves with the clock, and the guess field's cursor blinks: the rest is drawn
    // alike.
    for (const char *name : {"Panel7", "PanelPlayer1", "PanelNumbers", "WordMeter", "BestMeter",
                             "LabelGame", "EnterGuess"}) {
        // The pictures include the dealt numbers, so both windows have to hold the same deal to
        // match.
        QCOMPARE(child(asShown, name)->grab().toImage(), child(atOnce, name)->grab().toImage());
    }

    // The logo has to be moving first, or the wait for it to rest would prove nothing. The window
    // system reports minimising and restoring in its own time, hence the retries.
    QVERIFY(!asShown.logo().isResting());
    asShown.showMinimized();
    QTRY_VERIFY(asShown.logo().isResting());
    asShown.showNormal();
    QTRY_VERIFY(!asShown.logo().isResting());
}

void TestMainWindow::player2CardTakesItsPlace_data() {
    QTest::addColumn<bool>("twoPlayersFirst");
    QTest::newRow("one player") << false;
    QTest::newRow("two players chosen before the window shows") << true;
}

// Player 2's card is made after the rest of the window, once it is first drawn or as soon as a
// game shows it; either way it stands, shows and is read as if it had been made with the rest.
void TestMainWindow::player2CardTakesItsPlace() {
    QFETCH(bool, twoPlayersFirst);
    TForm1 window([] { return FixedTime; });
    if (twoPlayersFirst) {
        child<QAction>(window, "N02")->trigger();
        // isVisible() would still be false here, because the window itself is not shown.
        // isHidden() tells whether the panel would appear with it.
        QVERIFY(!child(window, "PanelPlayer2")->isHidden());
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(windowfixture::waitUntilStartedUp(window));
    // Exactly one panel may carry the name: the card made later must not leave a second one
    // behind.
    QCOMPARE(window.findChildren<QWidget *>(QStringLiteral("PanelPlayer2")).size(), 1);
    const QWidget *panel = child(window, "PanelPlayer2");
    QCOMPARE(panel->isVisible(), twoPlayersFirst);
    // The logo rests exactly when Player 2's card lies over it.
    QCOMPARE(window.logo().isResting(), twoPlayersFirst);

    // Drawn over the logo and under the meters, and reviewed by a screen reader in that order.
    QStringList order;
    // children() is in stacking order, from the bottom up, so a card made late has to be put back
    // under the meters. Children that are not widgets are passed over.
    for (const QObject *each : window.centralWidget()->children()) {
        if (each->isWidgetType())
            order << each->objectName();
    }
    QCOMPARE(order, QStringList({"LabelGame", "Panel7", "PanelPlayer1", "Logo", "PanelPlayer2",
                                 "WordMeter", "BestMeter", "GuessPanel", "EnterGuess",
                                 "PanelNumbers", "PanelYes", "PanelSorry"}));
    QAccessibleInterface *client = QAccessible::queryAccessibleInterface(window.centralWidget());
    // The panel's index among the accessible children has to equal its index among the widgets.
    // The cast is there because the query takes a pointer to a non-const object.
    QCOMPARE(
        client->indexOfChild(QAccessible::queryAccessibleInterface(const_cast<QWidget *>(panel))),
        order.indexOf(QStringLiteral("PanelPlayer2")));

    // Every cell shows the deal; a hidden card is named by its places alone.
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 5; ++c) {
            const auto *label = child<QLabel>(window, QStringLiteral("Card2R%1C%2").arg(r).arg(c));
            const CardCell cell = window.state().cardCell(2, r, c);
            QCOMPARE(label->parentWidget(), panel);
            QCOMPARE(label->text(), cardCellText(cell));
            QCOMPARE(label->palette().color(QPalette::Window),
                     cardCellColours(2, cell.Mark).Background);
            // With one player the card is hidden, and its cells are named by player, row and
            // column without the number.
            QCOMPARE(label->accessibleName(), twoPlayersFirst
                                                  ? cardCellAccessibleName(2, r, c, cell)
                                                  : cardCellPlaceName(2, r, c));
        }
    }

    // Only the guess field and the buttons take the focus, in this order.
    QStringList tabbed;
    // The focus chain is a ring, so the walk starts after the window and ends when it comes back
    // to it.
    for (QWidget *next = window.nextInFocusChain(); next != &window;
         next = next->nextInFocusChain()) {
        // Tests the tab bit alone, so a control that also takes the focus by click counts.
        // Visibility is not asked, which is why the buttons of the hidden panels are in the list.
        if (next->focusPolicy() & Qt::TabFocus)
            tabbed << next->objectName();
    }
    QCOMPARE(tabbed, QStringList({"edtGuess", "EnterGuess", "btnPanelYes", "btnPanelSorry"}));
}

void TestMainWindow::keepsItsFaceOnAnyDesktop_data() {
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<bool>("followsDesktop");
    QTest::newRow("dark desktop") << darkdesktop::darkPalette() << false;
    QTest::newRow("mid-grey desktop") << darkdesktop::midGreyPalette() << false;
    QTest::newRow("tinted light desktop") << darkdesktop::tintedLightPalette() << true;
    QTest::newRow("high-contrast desktop") << darkdesktop::highContrastPalette() << false;
}

void TestMainWindow::keepsItsFaceOnAnyDesktop() {
    QFETCH(QPalette, desktop);
    QFETCH(bool, followsDesktop);
    const darkdesktop::DesktopPalette scope(desktop);
    TForm1 window([] { return FixedTime; });
    QWidget *clientArea = window.centralWidget();
    const QImage client = clientArea->grab().toImage();
    const QColor face = pixel(client, {2, 100});
    if (followsDesktop)
        QCOMPARE(face, desktop.color(QPalette::Button));
    else
        QVERIFY2(darkdesktop::isLightFace(face), qPrintable(face.name()));
    // Inside a panel, beside the guess grid.
    QCOMPARE(pixel(client, {10, 18}), face);
    const auto placeOf = [&](const char *name) {
        const QWidget *control = child(window, QLatin1String(name));
        return QRect(control->mapTo(clientArea, QPoint(0, 0)), control->size());
    };
    for (const char *name : {"Label40", "LabelPlayer", "Label28"}) {
        const QRect place = placeOf(name);
        QCOMPARE(pixel(client, place.topLeft()), face);
        QVERIFY2(darkdesktop::blackPixels(client, place) > 5, name);
    }
    // The guess grid's panel stands out of the face: lighter at the left, darker at the right.
    const QRect panel = placeOf("Panel7");
    QVERIFY(qGray(pixel(client, {panel.left(), panel.center().y()}).rgb()) > qGray(face.rgb()));
    QVERIFY(qGray(pixel(client, {panel.right(), panel.center().y()}).rgb()) < qGray(face.rgb()));
    // The green "Exact" of the legend stands on the same face.
    const QRect exact = placeOf("Label3");
    QCOMPARE(pixel(client, exact.topLeft()), face);
    int green = 0;
    for (int y = exact.top(); y <= exact.bottom(); ++y) {
        for (int x = exact.left(); x <= exact.right(); ++x)
            green += pixel(client, {x, y}) == QColor(0, 128, 0);
    }
    QVERIFY(green > 5);
}

void TestMainWindow::guessFieldTakesLettersInLowerCase_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("composed");
    // Each row from the keyboard, and again composed by an input method, as an on-screen
    // keyboard or a compose key sends its letters.
    for (const bool composed : {false, true}) {
        const auto row = [composed](const char *name) -> QTestData & {
            return QTest::addRow("%s%s", composed ? "input method: " : "", name);
        };
        row("upper case turns lower") << "AbCdE"
                                      << "abcde" << composed;
        row("digits refused") << "a1b2c"
                              << "abc" << composed;
        row("marks refused") << "a!?@#"
                             << "a" << composed;
        row("space comma hyphen stop") << "a ,-."
                                       << "a ,-." << composed;
        row("accented letters") << QStringLiteral("\u00C9t\u00E9")
                                << QStringLiteral("\u00E9t\u00E9") << composed;
        row("Western letters at the range's ends")
            << QStringLiteral("\u00C0\u00DE\u00DF\u00FF")
            << QStringLiteral("\u00E0\u00FE\u00DF\u00FF") << composed;
        // The Western code page's letters outside Latin-1: Š š Œ œ Ž ž Ÿ ƒ.
        row("code-page letters beyond Latin-1")
            << QStringLiteral("\u0160\u0161\u0152\u0153\u017D")
            << QStringLiteral("\u0161\u0161\u0153\u0153\u017E") << composed;
        row("code-page letters, the rest") << QStringLiteral("\u017E\u0178\u0192")
                                           << QStringLiteral("\u017E\u00FF\u0192") << composed;
        // Their neighbours, and the capital of ƒ, are in no Western code page.
        row("letters beside them refused")
            << QStringLiteral("\u0150a\u015E\u0179\u017F\u0191\u0153") << QStringLiteral("a\u0153")
            << composed;
        row("dotted capital I lower-cases to two characters")
            << QStringLiteral("a\u0130b") << QStringLiteral("ab") << composed;
        row("letters beyond the Western range")
            << QStringLiteral("\u03A9x\u0416\u4E2D") << QStringLiteral("x") << composed;
    }
}

void TestMainWindow::guessFieldTakesLettersInLowerCase() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, composed);
    auto *guess = child<QLineEdit>(*m_window, "edtGuess");
    for (QChar character : typed) {
        if (composed) {
            // What ibus and fcitx5 send: the letter shown underlined while it is composed, then
            // committed in an event of its own that ends the composition.
            const QList<QInputMethodEvent::Attribute> underlined{
                {QInputMethodEvent::TextFormat, 0, 1, QVariant()},
                {QInputMethodEvent::Cursor, 1, 1, QVariant()}};
            QInputMethodEvent composing(QString(character), underlined);
            QCoreApplication::sendEvent(guess, &composing);
            QInputMethodEvent commit;
            commit.setCommitString(QString(character));
            QCoreApplication::sendEvent(guess, &commit);
        } else {
            // Key events one character at a time, as a keyboard sends them.
            QTest::sendKeyEvent(QTest::Click, guess, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
    QCOMPARE(guess->text(), shown);
    QCOMPARE(guess->displayText(), shown);
}

// Weston's on-screen keyboard shows each letter pressed as a composition, and Enter commits the
// word, then presses Return.
void TestMainWindow::onScreenKeyboardsWordIsChecked() {
    std::unique_ptr<TForm1> window;
    QVERIFY(windowfixture::openWindow(window, FixedTime));
    auto *guess = child<QLineEdit>(*window, "edtGuess");
    // The keyboard is asked for lower-case Latin letters, taken as pressed.
    const Qt::InputMethodHints asked = guess->inputMethodHints();
    QVERIFY(asked.testFlags(Qt::ImhLatinOnly | Qt::ImhPreferLowercase | Qt::ImhNoAutoUppercase |
                            Qt::ImhNoPredictiveText));
    const QString word = windowfixture::missingGuess(*window).toUpper();
    const QList<QInputMethodEvent::Attribute> cursorAtEnd{
        {QInputMethodEvent::Cursor, int(word.size()), 1, QVariant()}};
    for (qsizetype letters = 1; letters <= word.size(); ++letters) {
        QInputMethodEvent composing(word.left(letters), cursorAtEnd);
        QCoreApplication::sendEvent(guess, &composing);
        QVERIFY(guess->text().isEmpty());
    }
    QInputMethodEvent commit;
    commit.setCommitString(word);
    QCoreApplication::sendEvent(guess, &commit);
    QCOMPARE(guess->text(), word.toLower());
    QTest::keyClick(guess, Qt::Key_Return);
    QCOMPARE(window->state().GuessRow, 2);
    for (int column = 1; column <= word.size(); ++column)
        QCOMPARE(window->state().gridCell(1, column).Letter, word.toLower().at(column - 1));
}

void TestMainWindow::guessFieldStopsAtMaxLength() {
    auto *guess = child<QLineEdit>(*m_window, "edtGuess");
    // Eight letters are typed and the last three are refused, since the field stops at the word
    // length of five.
    QTest::keyClicks(guess, QStringLiteral("abcdefgh"));
    QCOMPARE(guess->text(), QStringLiteral("abcde"));
    // A pasted text is held to the same rules.
    guess->clear();
    // One refused character turns down the whole insertion, so nothing is left, whereas typing the
    // same text would drop only the digit.
    guess->insert(QStringLiteral("ab3de"));
    QVERIFY(guess->text().isEmpty());
    // Three characters would fit the length of five, but none of them is accepted.
    guess->insert(QStringLiteral("\u0130\u0130\u0130"));
    QVERIFY(guess->text().isEmpty());
}

void TestMainWindow::guessFieldSelectsAllOnFocus_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("tab") << false;
    QTest::newRow("click") << true;
}

void TestMainWindow::guessFieldSelectsAllOnFocus() {
    QFETCH(bool, byMouse);
    auto *guess = child<QLineEdit>(*m_window, "edtGuess");
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClicks(guess, QStringLiteral("abc"));
    // The focus has to leave the field first, so that coming back is a real change of focus.
    child(*m_window, "EnterGuess")->setFocus(Qt::TabFocusReason);
    QVERIFY(!guess->hasFocus());
    // A click places the cursor after the field took the focus; the field selects again.
    if (byMouse)
        QTest::mouseClick(guess, Qt::LeftButton, Qt::NoModifier, QPoint(5, guess->height() / 2));
    else
        guess->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), guess);
    // Retried, because the selection may be made only after the click itself has been handled. The
    // text typed before has to be still there, and wholly selected.
    QTRY_COMPARE(guess->selectedText(), QStringLiteral("abc"));
}

void TestMainWindow::cellsSpeakTheirState() {
    // Column 6 lies beyond the five letters of the word, so the cell is spoken as not used rather
    // than as empty.
    const auto *l16 = child(*m_window, "L16");
    QCOMPARE(l16->accessibleName(), QStringLiteral("Guess grid row 1, column 6: not used"));
    // The dealt number is read from the label, so the check ties the spoken number to the one on
    // show without fixing the deal.
    const auto *cell = child<QLabel>(*m_window, "Card1R1C5");
    QCOMPARE(cell->accessibleName(),
             QStringLiteral("Player 1 card row 1, column 5: %1, not marked").arg(cell->text()));
    QCOMPARE(child(*m_window, "L23")->accessibleName(),
             QStringLiteral("Guess grid row 2, column 3: empty"));
    // The meters speak the scores they show, in words.
    QCOMPARE(child(*m_window, "WordMeter")->accessibleName(),
             QStringLiteral("Current Score: word 1 of 25"));
    QCOMPARE(child(*m_window, "BestMeter")->accessibleName(),
             QStringLiteral("Best Score: 25 words"));
}

void TestMainWindow::messageBoxAndHelpUseTheWindowsFont() {
    // The family that Qt actually draws with, which may not be the first one asked for.
    const auto drawnFamily = [](const QWidget *widget) {
        return QFontInfo(widget->font()).family();
    };
    const QFontInfo windowFont(child(*m_window, "Label60")->font());
    // Makes sure that the family compared below is a proportional one, so the three cannot merely
    // agree on a fixed-width fallback.
    QVERIFY2(!windowFont.fixedPitch(), qPrintable(windowFont.family()));

    QString boxFamily;
    QString boxButtonFamily;
    // Set up before the key press, because the box opens and is answered within that call. The
    // results are stored in the strings outside, which are read once the box is closed.
    answerNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // A failure here leaves only the lambda. The family strings then stay empty, and the
        // comparisons after the key press fail in turn.
        QVERIFY(box);
        // This is the object name that Qt gives to the label holding a message box's text.
        boxFamily = drawnFamily(child<QLabel>(*box, "qt_msgbox_label"));
        boxButtonFamily = drawnFamily(box->button(QMessageBox::Ok));
        box->button(QMessageBox::Ok)->click();
    });
    child(*m_window, "EnterGuess")->setFocus();
    // The space key presses the focused button. init() has emptied the guess field, so the guess
    // is too short and the message box appears.
    QTest::keyClick(child(*m_window, "EnterGuess"), Qt::Key_Space); // a short guess: ""
    QCOMPARE(boxFamily, windowFont.family());
    QCOMPARE(boxButtonFamily, windowFont.family());

    m_window->findChild<QAction *>("Contents")->trigger();
    auto *help = m_window->findChild<HelpWindow *>();
    QVERIFY(help && help->isVisible());
    const auto *browser = help->findChild<QTextBrowser *>();
    QVERIFY(browser);
    QCOMPARE(drawnFamily(browser), windowFont.family());
    // The document has a default font of its own, apart from the widget's, so both are checked.
    QCOMPARE(QFontInfo(browser->document()->defaultFont()).family(), windowFont.family());
    // Closed again, so the help does not stay open beside the main window after the test.
    help->close();
}

// Widgets need a QApplication, which this main creates before the test object.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
