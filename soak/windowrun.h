// The window soak's actions and the window one run plays them on: its own best-score store,
// every modal window answered as it appears, and the check that the window shows the model.
#pragma once

#include "soakcommon.h"

#include "app/frmMain.h"
#include "tests/invariants/invariants.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>

namespace plimso::soak {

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

QString describe(const Action &action);

// Answers every modal window as it appears, at random but the same way for the same seed: a
// name typed for a new best score, Reset pressed, a page turned, then OK, Enter, Escape or the
// window closed. The answer runs from the event loop, not from the timer, so that a window the
// answer opens is answered in turn.
class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(std::uint32_t seed);

    // How many of each kind of modal window were answered, by class name.
    const std::map<QString, int> &answered() const { return m_answered; }

private:
    int below(int bound) { return m_random.below(bound); }
    void poll();
    void answer(QPointer<QWidget> modal);

    SoakRandom m_random;
    QTimer m_poll;
    bool m_pending = false;
    std::map<QString, int> m_answered;
};

// One window for one run, with its own empty best-score store and its own answers.
class WindowRun {
public:
    WindowRun(std::uint32_t seed, int startTime);
    ~WindowRun();

    const TForm1 &window() const { return *m_window; }
    const std::map<QString, int> &modalsAnswered() const { return m_answerer.answered(); }

    void apply(const Action &action);

    // The rules of the game, and that the window shows the model.
    InvariantReport check();

private:
    void showWindow();
    void activate();
    QWidget *keyTarget() const;
    void click(const QString &name);
    bool shown(const char *name) const;
    QString labelText(const QString &name) const;

    QTemporaryDir m_store;
    ModalAnswerer m_answerer;
    int m_time;
    std::unique_ptr<TForm1> m_window;
    QStringList m_failures;
};

} // namespace plimso::soak
