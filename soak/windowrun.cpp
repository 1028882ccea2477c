/*
 * Plays the real main window through key presses, mouse clicks and menu items, then compares what
 * its widgets show with the game state behind them. Each action goes through apply(), which sets
 * the clock, makes sure the window is open and active, and sends the input; check() follows and
 * also hands over the failures noted on the way. A modal dialog holds up the action that opened
 * it, so ModalAnswerer watches from a timer and answers it at random from within the dialog's own
 * event loop.
 */
#include "windowrun.h"

#include "tests/windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace plimso::soak {

namespace {

// Types as a keyboard would; QTest::keyClicks takes only ASCII.
// Each key goes to whatever has the focus by then.
void typeText(const std::function<QWidget *()> &target, const QString &text) {
    for (QChar character : text) {
        if (character.unicode() < 0x80) {
            QTest::keyClick(target(), char(character.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, target(), Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
}

} // namespace

QString describe(const Action &action) {
    // The window's clock stands at this time while the action runs, so the time is part of what
    // the action did.
    const QString clock = QStringLiteral(" (clock %1)").arg(action.time);
    switch (action.kind) {
    case Kind::TypeSecret:
        return QStringLiteral("select all, type the secret word, press Enter") + clock;
    case Kind::TypeMiss:
        return QStringLiteral("select all, type the secret word with letter %1 made \"%2\", "
                              "press Enter")
                   .arg(action.key + 1)
                   .arg(action.text) +
               clock;
    case Kind::TypeText:
        return QStringLiteral("type \"%1\"").arg(action.text) + clock;
    case Kind::Key:
        // QKeySequence spells the key with its modifiers, for example "Ctrl+A".
        return QStringLiteral("press %1")
                   .arg(QKeySequence(QKeyCombination(action.modifiers, Qt::Key(action.key)))
                            .toString()) +
               clock;
    case Kind::Menu:
        return QStringLiteral("menu item %1").arg(action.text) + clock;
    case Kind::Click:
        return QStringLiteral("click on %1").arg(action.text) + clock;
    case Kind::CloseHelp:
        return QStringLiteral("close the help window");
    case Kind::Exit:
        return QStringLiteral("Exit, and show the window again");
    }
    return {};
}

ModalAnswerer::ModalAnswerer(std::uint32_t seed)
    : m_random(seed) {
    m_poll.setInterval(1);
    connect(&m_poll, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_poll.start();
}

// At most one answer is queued at a time. It is queued rather than called so that the timer's slot
// returns first: an answer may open a further dialog with its own event loop, and Qt does not fire
// a timer again while its slot is still running.
void ModalAnswerer::poll() {
    QWidget *modal = QApplication::activeModalWidget();
    if (m_pending || !modal || !modal->isVisible())
        return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this, [this, target = QPointer<QWidget>(modal)] { answer(target); }, Qt::QueuedConnection);
}

void ModalAnswerer::answer(QPointer<QWidget> modal) {
    // Cleared before anything is clicked, so that a dialog opened by this answer can be polled and
    // answered in its turn; otherwise both would wait for ever.
    m_pending = false;
    // The dialog may have closed or been deleted while the answer was queued; the QPointer is then
    // null.
    if (!modal || !modal->isVisible())
        return;
    ++m_answered[QString::fromLatin1(modal->metaObject()->className())];
    // The name field is typed into only while it is visible, and then half the time, so that names
    // left as they were are played as well.
    if (auto *name = modal->findChild<QLineEdit *>(QStringLiteral("edtScoreName"));
        name && name->isVisible() && below(2) == 0)
        QTest::keyClicks(name, QStringLiteral("Soak %1").arg(below(100)));
    if (auto *reset = modal->findChild<QPushButton *>(QStringLiteral("btnReset"));
        reset && below(4) == 0)
        reset->click();
    if (auto *pages = modal->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        pages && below(2) == 0)
        QTest::keyClick(pages, Qt::Key_Tab, Qt::ControlModifier);
    // The clicks and keys above run the dialog's own handlers, which may have deleted it.
    if (!modal)
        return;
    // Four ways to end a dialog, equally likely. One that stays open, as the winner dialog does on
    // Escape, is found by the next poll and answered with a new draw until some way closes it.
    switch (below(4)) {
    case 0:
        if (auto *box = qobject_cast<QMessageBox *>(modal.data())) {
            box->button(QMessageBox::Ok)->click();
        } else if (auto *ok = modal->findChild<QPushButton *>(QStringLiteral("OKButton"))) {
            ok->click();
        } else {
            modal->close();
        }
        break;
    case 1:
        // Return goes to the widget with the focus, as from a keyboard, and to the dialog itself
        // when nothing has it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : modal.data(),
                        Qt::Key_Return);
        break;
    case 2:
        QTest::keyClick(modal.data(), Qt::Key_Escape);
        break;
    default:
        modal->close();
        break;
    }
}

// The answerer's seed is derived from the run's, so the same run seed gives it the same sequence
// of draws.
WindowRun::WindowRun(std::uint32_t seed, int startTime)
    : m_answerer(seed ^ 0x9e3779b9u)
    , m_time(startTime) {
    // This comes before the window is built, so that the window finds the run's own store from the
    // start.
    if (!windowfixture::useStoreIn(m_store))
        qFatal("no temporary folder for the best-score store");
    // The window reads the time through this function, so setting m_time sets its clock. The
    // function holds `this`, so the WindowRun must stay where it is while the window lives.
    m_window = std::make_unique<TForm1>([this] { return m_time; });
    showWindow();
}

// Closes other windows still open, such as the help window, so that they do not linger into a
// later run. The main window is left to its unique_ptr.
WindowRun::~WindowRun() {
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != m_window.get() && top->isVisible())
            top->close();
    }
}

void WindowRun::apply(const Action &action) {
    // Set first, because any input below can make the window ask for the time.
    m_time = action.time;
    // Exit, which an open menu's access key can reach as well, closes the window: the
    // soak shows it again, as if the game were started anew with the state it had.
    if (m_window->isHidden())
        showWindow();
    // The offscreen platform activates no window when another closes; a window manager
    // would give the main window back its focus.
    if (!QApplication::activeWindow())
        activate();
    switch (action.kind) {
    case Kind::TypeSecret:
        // Selecting all makes the typed word replace what the field holds instead of adding to it.
        QTest::keyClick(keyTarget(), Qt::Key_A, Qt::ControlModifier);
        // A copy: a key can start a new game (an open menu takes letters as access keys).
        typeText([this] { return keyTarget(); }, QString(m_window->state().SecretWord));
        QTest::keyClick(keyTarget(), Qt::Key_Return);
        break;
    case Kind::TypeMiss: {
        // A copy, so the game's own word stays as it is. The place wraps round the word's length:
        // a key of 6 on a five-letter word gives 6 % 5 = 1 and replaces the second letter.
        QString word = m_window->state().SecretWord;
        if (!word.isEmpty())
            word[action.key % word.size()] = action.text.at(0);
        QTest::keyClick(keyTarget(), Qt::Key_A, Qt::ControlModifier);
        typeText([this] { return keyTarget(); }, word);
        QTest::keyClick(keyTarget(), Qt::Key_Return);
        break;
    }
    case Kind::TypeText:
        typeText([this] { return keyTarget(); }, action.text);
        break;
    case Kind::Key:
        QTest::keyClick(keyTarget(), Qt::Key(action.key), action.modifiers);
        break;
    case Kind::Menu:
        if (auto *item = m_window->findChild<QAction *>(action.text)) {
            // Only what a player can reach: an item of an enabled menu.
            auto *menu = qobject_cast<QMenu *>(item->parent());
            // trigger() does not look at the menu, so an enabled item would run even from a
            // disabled one. An item whose parent is not a menu is judged by its own state alone.
            if (item->isEnabled() && (!menu || menu->isEnabled()))
                item->trigger();
        }
        break;
    case Kind::Click:
        click(action.text);
        break;
    case Kind::CloseHelp:
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QStringLiteral("HelpWindow") && top->isVisible())
                top->close();
        }
        break;
    case Kind::Exit:
        if (auto *exit = m_window->findChild<QAction *>(QStringLiteral("Exit1")))
            exit->trigger();
        // Noted here because check() runs only after the window has been shown again.
        if (m_window->isVisible())
            m_failures << QStringLiteral("Exit left the window open");
        showWindow();
        break;
    }
    // Lets events posted by the action take effect before check() compares the widgets with the
    // state.
    QCoreApplication::processEvents();
}

InvariantReport WindowRun::check() {
    InvariantReport report = checkGameInvariants(m_window->settings(), m_window->state());
    // Failures noted during the action go before the broken rules, and failureKind looks only at
    // the first entry, so they decide the kind of the failure. They are then cleared so that the
    // next check does not report them again.
    report.failures = m_failures + report.failures;
    m_failures.clear();
    // The failure text is built even when the rule holds, so its arguments must cope with a
    // missing widget, as the `field ?` tests below do.
    const auto expect = [&](bool holds, const QString &failure) {
        ++report.checked;
        if (!holds)
            report.failures << failure;
    };
    const GameState &state = m_window->state();
    expect(!QApplication::activeModalWidget(), QStringLiteral("a modal window is left open"));
    expect(shown("PanelYes") == state.PanelYesVisible,
           QStringLiteral("PanelYes shows %1, the model says %2")
               .arg(shown("PanelYes"))
               .arg(state.PanelYesVisible));
    expect(shown("PanelSorry") == state.PanelSorryVisible,
           QStringLiteral("PanelSorry shows %1, the model says %2")
               .arg(shown("PanelSorry"))
               .arg(state.PanelSorryVisible));
    expect(shown("PanelPlayer2") == (m_window->settings().PlayerCount == 2),
           QStringLiteral("PanelPlayer2 shows %1 with %2 player(s)")
               .arg(shown("PanelPlayer2"))
               .arg(m_window->settings().PlayerCount));
    expect(labelText("LabelPlayer") == QStringLiteral("Player %1").arg(state.CurrentPlayer),
           QStringLiteral("LabelPlayer shows \"%1\" for player %2")
               .arg(labelText("LabelPlayer"))
               .arg(state.CurrentPlayer));
    const auto *field = m_window->findChild<QLineEdit *>(QStringLiteral("edtGuess"));
    expect(field && field->maxLength() == m_window->settings().WordLength,
           QStringLiteral("edtGuess takes %1 letters").arg(field ? field->maxLength() : -1));
    expect(field && field->text() == state.GuessText,
           QStringLiteral("edtGuess holds \"%1\", the model \"%2\"")
               .arg(field ? field->text() : QString(), state.GuessText));
    for (int row = 1; row <= GridRows; ++row) {
        for (int column = 1; column <= GridColumns; ++column) {
            // The name is the row followed by the column: L34 is row 3, column 4. Columns beyond
            // the word length are compared too.
            const QString name = QStringLiteral("L%1%2").arg(row).arg(column);
            expect(labelText(name) == state.gridCell(row, column).Letter,
                   QStringLiteral("%1 shows \"%2\"").arg(name, labelText(name)));
        }
    }
    for (int slot = 1; slot <= DrawSlotCount; ++slot) {
        const QString name = QStringLiteral("W%1").arg(slot);
        // Slots count from 1 and the array from 0, so W1 shows DrawnNumbers[0]. A slot holding
        // NoNumber must be blank.
        const std::int32_t number = state.DrawnNumbers.at(slot - 1);
        expect(labelText(name) == (number == NoNumber ? QString() : QString::number(number)),
               QStringLiteral("%1 shows \"%2\"").arg(name, labelText(name)));
    }
    return report;
}

void WindowRun::showWindow() {
    m_window->show();
    activate();
}

void WindowRun::activate() {
    m_window->activateWindow();
    // A window that does not become active in time is noted for the next check() instead of
    // stopping the action.
    if (!QTest::qWaitForWindowActive(m_window.get()))
        m_failures << QStringLiteral("the window did not become active");
}

// An open popup takes the keyboard before the focus widget does, and the window is the last
// resort, so the result is not null. A key can close a menu or move the focus, so the target has
// to be asked for again before each key.
QWidget *WindowRun::keyTarget() const {
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    return m_window.get();
}

void WindowRun::click(const QString &name) {
    auto *control = m_window->findChild<QWidget *>(name);
    if (!control)
        return;
    // A click into the window brings it to the front, away from the help window.
    activate();
    QWidget *client = m_window->centralWidget();
    // The click lands on whatever is visible at the control's centre, so a panel lying over the
    // control receives it, as with a real mouse. A 40 by 20 control at (100, 50) has its centre at
    // (119, 59); a panel at (90, 40) covering it is clicked at its own (29, 19). The control must
    // lie inside the central widget for mapTo to work.
    const QPoint centre = control->mapTo(client, control->rect().center());
    QWidget *onTop = client->childAt(centre);
    if (!onTop)
        onTop = client;
    QTest::mouseClick(onTop, Qt::LeftButton, {}, onTop->mapFrom(client, centre));
}

// isVisibleTo leaves the main window's own visibility out, so the answer is about the panel alone.
// A widget that is not found counts as hidden.
bool WindowRun::shown(const char *name) const {
    const auto *widget = m_window->findChild<QWidget *>(QLatin1String(name));
    return widget && widget->isVisibleTo(m_window.get());
}

// A missing label gives a text naming it, such as "<no L34>", so the comparison in check() fails
// and the report says which label is absent.
QString WindowRun::labelText(const QString &name) const {
    const auto *label = m_window->findChild<QLabel *>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

} // namespace plimso::soak
