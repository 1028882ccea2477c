// Random play through the real main window, offscreen: keys, clicks, menu commands, dialogs
// opened and closed, with every modal dialog and message box answered as it appears, and every
// rule of the game checked after every action. Options as the model soak's; see the README.
#include "soakcommon.h"

#include "app/frmMain.h"
#include "tests/invariants/invariants.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>

using namespace plimso;
using namespace plimso::soak;

namespace {

enum class Kind {
    TypeSecret, // select all, the secret word as the model holds it, Enter: a found word
    TypeMiss,   // select all, the secret word with one letter changed, Enter: a guess that
                // fails, most of the time
    TypeText,   // characters the field admits and some it refuses
    Key,        // one key, to whatever has the focus
    Menu,       // a menu item, found by its object name, if its menu is enabled
    Click,      // a click at the centre of a named control, on whatever lies on top there
    CloseHelp,
    Exit, // the window closes; the soak shows it again and plays on
};

struct Action {
    Kind kind = Kind::Key;
    QString text;                    // typed text, or the object name of a menu item or control
    int key = 0;                     // a Qt::Key, or the changed letter of a miss
    Qt::KeyboardModifiers modifiers; // with the key
    int time = 0;                    // the clock that a new game started by this action reads
};

const QString Typed = QStringLiteral("abcdefghijklmnopqrstuvwxyzAEIOU\u00e9\u00df ,-.1!?\u0130");

const std::array MenuItems{"NewGame",     "BestScores1", "N01",      "N02",
                           "N05",         "N06",         "N07",      "FourCorners1",
                           "FiveinaRow1", "BlackOut1",   "BoxMeIn1", "XMarkstheSpot1",
                           "FreeSquare1", "FreeSquare2", "Contents", "About"};
const std::array Controls{"EnterGuess", "btnPanelYes", "btnPanelSorry", "edtGuess", "L11",
                          "L35",        "W1",          "LabelPlayer",   "Image1",   "BestMeter"};

struct KeyPress {
    int key;
    Qt::KeyboardModifiers modifiers;
};
// Keys that edit, move the focus or press a button, and keys that reach the menu, most of
// which start a new game and so are kept rarer, so that games are played to their end.
const std::array EditingKeys{
    KeyPress{Qt::Key_Return, {}},
    KeyPress{Qt::Key_Return, {}},
    KeyPress{Qt::Key_Enter, {}},
    KeyPress{Qt::Key_Space, {}},
    KeyPress{Qt::Key_Tab, {}},
    KeyPress{Qt::Key_Backtab, Qt::ShiftModifier},
    KeyPress{Qt::Key_Escape, {}},
    KeyPress{Qt::Key_Backspace, {}},
    KeyPress{Qt::Key_Left, {}},
    KeyPress{Qt::Key_Down, {}},
    KeyPress{Qt::Key_A, Qt::ControlModifier},
};
const std::array CommandKeys{
    KeyPress{Qt::Key_F1, {}},
    KeyPress{Qt::Key_F2, {}},
    KeyPress{Qt::Key_F3, {}},
    KeyPress{Qt::Key_F5, {}},
    KeyPress{Qt::Key_F6, {}},
    KeyPress{Qt::Key_F7, {}},
    KeyPress{Qt::Key_G, Qt::AltModifier},
    KeyPress{Qt::Key_F, Qt::AltModifier},
    KeyPress{Qt::Key_H, Qt::AltModifier},
    KeyPress{Qt::Key_P, Qt::AltModifier},
};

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

QString describe(const Action &action) {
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

// Answers every modal window as it appears, at random but the same way for the same seed: a
// name typed for a new best score, Reset pressed, a page turned, then OK, Enter, Escape or the
// window closed. The answer runs from the event loop, not from the timer, so that a window the
// answer opens is answered in turn.
class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(std::uint32_t seed)
        : m_random(seed) {
        m_poll.setInterval(1);
        connect(&m_poll, &QTimer::timeout, this, &ModalAnswerer::poll);
        m_poll.start();
    }

    // How many of each kind of modal window were answered, by class name.
    const std::map<QString, int> &answered() const { return m_answered; }

private:
    int below(int bound) { return m_random.below(bound); }

    void poll() {
        QWidget *modal = QApplication::activeModalWidget();
        if (m_pending || !modal || !modal->isVisible())
            return;
        m_pending = true;
        QMetaObject::invokeMethod(
            this, [this, target = QPointer<QWidget>(modal)] { answer(target); },
            Qt::QueuedConnection);
    }

    void answer(QPointer<QWidget> modal) {
        m_pending = false;
        if (!modal || !modal->isVisible())
            return;
        ++m_answered[QString::fromLatin1(modal->metaObject()->className())];
        if (auto *name = modal->findChild<QLineEdit *>(QStringLiteral("edtScoreName"));
            name && name->isVisible() && below(2) == 0)
            QTest::keyClicks(name, QStringLiteral("Soak %1").arg(below(100)));
        if (auto *reset = modal->findChild<QPushButton *>(QStringLiteral("btnReset"));
            reset && below(4) == 0)
            reset->click();
        if (auto *pages = modal->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
            pages && below(2) == 0)
            QTest::keyClick(pages, Qt::Key_Tab, Qt::ControlModifier);
        if (!modal)
            return;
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
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                        : modal.data(),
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

    SoakRandom m_random;
    QTimer m_poll;
    bool m_pending = false;
    std::map<QString, int> m_answered;
};

// One window for one run, with its own empty best-score store and its own answers.
class WindowRun {
public:
    explicit WindowRun(std::uint32_t seed, int startTime)
        : m_answerer(seed ^ 0x9e3779b9u)
        , m_time(startTime) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_store.path());
        m_window = std::make_unique<TForm1>([this] { return m_time; });
        showWindow();
    }

    ~WindowRun() {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != m_window.get() && top->isVisible())
                top->close();
        }
    }

    const TForm1 &window() const { return *m_window; }
    const std::map<QString, int> &modalsAnswered() const { return m_answerer.answered(); }

    void apply(const Action &action) {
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
            QTest::keyClick(keyTarget(), Qt::Key_A, Qt::ControlModifier);
            // A copy: a key can start a new game (an open menu takes letters as access keys).
            typeText([this] { return keyTarget(); }, QString(m_window->state().SecretWord));
            QTest::keyClick(keyTarget(), Qt::Key_Return);
            break;
        case Kind::TypeMiss: {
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
            if (m_window->isVisible())
                m_failures << QStringLiteral("Exit left the window open");
            showWindow();
            break;
        }
        QCoreApplication::processEvents();
    }

    // The rules of the game, and that the window shows the model.
    InvariantReport check() {
        InvariantReport report = checkGameInvariants(m_window->settings(), m_window->state());
        report.failures = m_failures + report.failures;
        m_failures.clear();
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
                const QString name = QStringLiteral("L%1%2").arg(row).arg(column);
                expect(labelText(name) == state.gridCell(row, column).Letter,
                       QStringLiteral("%1 shows \"%2\"").arg(name, labelText(name)));
            }
        }
        for (int slot = 1; slot <= DrawSlotCount; ++slot) {
            const QString name = QStringLiteral("W%1").arg(slot);
            const std::int32_t number = state.DrawnNumbers.at(slot - 1);
            expect(labelText(name) == (number == NoNumber ? QString() : QString::number(number)),
                   QStringLiteral("%1 shows \"%2\"").arg(name, labelText(name)));
        }
        return report;
    }

private:
    void showWindow() {
        m_window->show();
        activate();
    }

    void activate() {
        m_window->activateWindow();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            m_failures << QStringLiteral("the window did not become active");
    }

    QWidget *keyTarget() const {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget *focus = QApplication::focusWidget())
            return focus;
        return m_window.get();
    }

    void click(const QString &name) {
        auto *control = m_window->findChild<QWidget *>(name);
        if (!control)
            return;
        // A click into the window brings it to the front, away from the help window.
        activate();
        QWidget *client = m_window->centralWidget();
        const QPoint centre = control->mapTo(client, control->rect().center());
        QWidget *onTop = client->childAt(centre);
        if (!onTop)
            onTop = client;
        QTest::mouseClick(onTop, Qt::LeftButton, {}, onTop->mapFrom(client, centre));
    }

    bool shown(const char *name) const {
        const auto *widget = m_window->findChild<QWidget *>(QLatin1String(name));
        return widget && widget->isVisibleTo(m_window.get());
    }

    QString labelText(const QString &name) const {
        const auto *label = m_window->findChild<QLabel *>(name);
        return label ? label->text() : QStringLiteral("<no %1>").arg(name);
    }

    QTemporaryDir m_store;
    ModalAnswerer m_answerer;
    int m_time;
    std::unique_ptr<TForm1> m_window;
    QStringList m_failures;
};

class ActionSource {
public:
    explicit ActionSource(std::uint32_t seed)
        : m_random(seed) {}

    int startTime() { return m_random.timeOfDay(); }

    Action next() {
        Action action;
        action.time = m_random.timeOfDay();
        const int roll = below(100);
        if (roll < 20) {
            action.kind = Kind::TypeSecret;
        } else if (roll < 38) {
            action.kind = Kind::TypeMiss;
            action.key = below(GridColumns);
            action.text = Typed.at(below(int(Typed.size())));
        } else if (roll < 45) {
            action.kind = Kind::TypeText;
            const int length = below(9);
            for (int i = 0; i < length; ++i)
                action.text += Typed.at(below(int(Typed.size())));
        } else if (roll < 73) {
            pressKey(action, EditingKeys);
        } else if (roll < 78) {
            pressKey(action, CommandKeys);
        } else if (roll < 84) {
            action.kind = Kind::Menu;
            action.text = QLatin1String(MenuItems.at(std::size_t(below(int(MenuItems.size())))));
        } else if (roll < 97) {
            action.kind = Kind::Click;
            action.text = QLatin1String(Controls.at(std::size_t(below(int(Controls.size())))));
        } else if (roll < 99) {
            action.kind = Kind::CloseHelp;
        } else {
            action.kind = Kind::Exit;
        }
        return action;
    }

private:
    int below(int bound) { return m_random.below(bound); }

    template <std::size_t N> void pressKey(Action &action, const std::array<KeyPress, N> &keys) {
        const KeyPress press = keys.at(std::size_t(below(int(N))));
        action.kind = Kind::Key;
        action.key = press.key;
        action.modifiers = press.modifiers;
    }

    SoakRandom m_random;
};

struct Outcome {
    QStringList failures;
    int failedAction = -1;
    long long checked = 0;
    std::map<QString, int> modalsAnswered;
    long long wordsFound = 0;
    long long gamesStarted = 0;
};

// Plays the actions on a fresh window and stops at the first that breaks a rule.
Outcome play(std::uint32_t seed, int startTime, const std::vector<Action> &actions, bool verbose) {
    Outcome outcome;
    WindowRun run(seed, startTime);
    InvariantReport report = run.check();
    outcome.checked += report.checked;
    outcome.failures = report.failures;
    for (std::size_t i = 0; i < actions.size() && outcome.failures.isEmpty(); ++i) {
        position().action = int(i);
        outcome.failedAction = int(i);
        if (verbose)
            say(QStringLiteral("%1. %2").arg(i + 1).arg(describe(actions[i])));
        const bool panelBefore = run.window().state().PanelYesVisible;
        const int wordBefore = run.window().state().WordCount;
        run.apply(actions[i]);
        outcome.wordsFound += !panelBefore && run.window().state().PanelYesVisible;
        outcome.gamesStarted += run.window().state().WordCount < wordBefore;
        report = run.check();
        outcome.checked += report.checked;
        outcome.failures = report.failures;
    }
    if (outcome.failures.isEmpty())
        outcome.failedAction = -1;
    outcome.modalsAnswered = run.modalsAnswered();
    return outcome;
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Closing the window for Exit must not end the soak.
    QApplication::setQuitOnLastWindowClosed(false);
    const SoakOptions options = parseSoakOptions(
        app, QStringLiteral("Random play through the main window, checked after every action."), 20,
        500);
    startSoak("plimso_windowsoak", QStringLiteral("window soak"), options);

    long long actionsRun = 0;
    long long checked = 0;
    std::map<QString, int> modals;
    long long wordsFound = 0;
    long long gamesEnded = 0;
    for (int run = 0; run < options.runs; ++run) {
        const std::uint32_t seed = options.seed + std::uint32_t(run);
        position().seed = seed;
        ActionSource source(seed);
        const int startTime = source.startTime();
        // What the window does never steers the choice of actions, so they are drawn first.
        std::vector<Action> actions;
        for (int i = 0; i < options.actionsPerRun; ++i)
            actions.push_back(source.next());

        const Outcome outcome = play(seed, startTime, actions, options.verbose);
        actionsRun +=
            outcome.failedAction < 0 ? qsizetype(actions.size()) : outcome.failedAction + 1;
        checked += outcome.checked;
        for (const auto &[name, count] : outcome.modalsAnswered)
            modals[name] += count;
        wordsFound += outcome.wordsFound;
        gamesEnded += outcome.gamesStarted;
        if (outcome.failures.isEmpty())
            continue;

        actions.resize(std::size_t(outcome.failedAction + 1));
        reportFailedRun<Action>(
            seed, outcome.failedAction, outcome.failures, actions,
            [&](const std::vector<Action> &candidate) {
                return play(seed, startTime, candidate, false).failures;
            },
            describe);
        say(totals(actionsRun, checked) + QStringLiteral(", before the failure"));
        return 1;
    }
    QStringList answered;
    for (const auto &[name, count] : modals)
        answered << QStringLiteral("%1 %2").arg(count).arg(name);
    say(QStringLiteral("window soak passed: %1, no failure").arg(totals(actionsRun, checked)));
    say(QStringLiteral("modal windows answered: %1").arg(answered.join(QStringLiteral(", "))));
    say(QStringLiteral("the play found %1 words and started %2 games afresh")
            .arg(wordsFound)
            .arg(gamesEnded));
    return 0;
}
