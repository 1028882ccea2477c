// What the window tests share: a best-score store of the test's own, and the main window shown
// and active on a fixed clock, with guesses typed into its guess field.
#pragma once

#include "app/frmMain.h"

#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace windowfixture {

// Points the player's best-score store at the folder, never at the player's own store.
[[nodiscard]] inline bool useStoreIn(const QTemporaryDir &folder) {
    if (!folder.isValid())
        return false;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    return true;
}

// Waits until the window has been drawn and the steps that follow its first drawing have run,
// among them making player 2's card, which a one-player game hides; false when they did not.
[[nodiscard]] inline bool waitUntilStartedUp(const plimso::TForm1 &window) {
    return QTest::qWaitFor(
        [&] { return window.findChild<QWidget *>(QStringLiteral("PanelPlayer2")) != nullptr; });
}

// A new main window that deals from the fixed time of day, shown and started up; false when it
// did not become the active window.
[[nodiscard]] inline bool openWindow(std::unique_ptr<plimso::TForm1> &window, int time) {
    window = std::make_unique<plimso::TForm1>([time] { return time; });
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window.get()) && waitUntilStartedUp(*window);
}

inline QLineEdit *guessField(const plimso::TForm1 &window) {
    return window.findChild<QLineEdit *>(QStringLiteral("edtGuess"));
}

// A guess of the secret word's length whose one letter is nowhere in the word: every cell it
// fills is no match.
inline QString missingGuess(const plimso::TForm1 &window) {
    const QString secret = window.state().SecretWord;
    for (QChar letter = u'a'; letter <= u'z'; letter = QChar(letter.unicode() + 1)) {
        if (!secret.contains(letter))
            return QString(secret.size(), letter);
    }
    return {};
}

// Types the guess into the guess field and presses Enter there.
inline void typeGuess(const plimso::TForm1 &window, const QString &guess) {
    QTest::keyClicks(guessField(window), guess);
    QTest::keyClick(guessField(window), Qt::Key_Return);
    // A player's next key comes after the events of this one have been handled.
    QCoreApplication::processEvents();
}

} // namespace windowfixture
