// The menu bar: its items, the option commands, the logo animation, help and the About box.
#include "app/artwork.h"
#include "app/builtlogo.h"
#include "app/frmMain.h"
#include "app/helpwindow.h"
#include "app/logoanimation.h"
#include "modal.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

using namespace plimso;

namespace {

constexpr int FixedTime = 50'000'000;

// Alt and a letter typed while the game was busy, so that the window system hands both presses
// over at once. Qt tries each press on the shortcuts as it reads it, and hands the key events on
// to the window after: the letter's shortcut has run by the time the Alt press arrives. The key
// events carry the modifiers that Qt's X11 platform gives them then: the late Alt press comes
// with Alt held. The releases come in the order a typing tool sends them, Alt's first. True when
// the letter's shortcut took the letter.
bool typeAltAndLetterAtOnce(QWindow *window, Qt::Key letter) {
    const QString text = QKeySequence(letter).toString().toLower();
    qt_sendShortcutOverrideEvent(window, 0, Qt::Key_Alt, Qt::NoModifier);
    const bool taken = qt_sendShortcutOverrideEvent(window, 0, letter, Qt::AltModifier, text);
    QKeyEvent altPress(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent altRelease(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QKeyEvent letterRelease(QEvent::KeyRelease, letter, Qt::NoModifier, text);
    for (QKeyEvent *event : {&altPress, &altRelease, &letterRelease})
        QCoreApplication::sendEvent(window, event);
    QCoreApplication::processEvents();
    return taken;
}

} // namespace

class TestMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void itemsAtStartUp_data();
    void itemsAtStartUp();
    void checkedOptionDoesNothing();
    void onlyTheSetOptionsShowAMark_data();
    void onlyTheSetOptionsShowAMark();
    void patternItemsNameTheGame();
    void functionKeysSwitchTheWordLength_data();
    void functionKeysSwitchTheWordLength();
    void playerSwitchesCarryPlayerTwosFreeSquare();
    void freeSquareTwiceIsOffAgain();
    void optionChangeMidGameStartsAfresh();
    void logoStepsWithoutBlinking();
    void logoRestsWhileMinimised();
    void helpOpensAtContents();
    void aboutBoxOpensAndCloses();
    void secondPressWhileItsDialogShows_data();
    void secondPressWhileItsDialogShows();
    void bestScoresKeepsAHalfTypedGuess_data();
    void bestScoresKeepsAHalfTypedGuess();
    void failureOfOursIsShownAndPlayGoesOn();
    void accessKeyTypedAheadOpensItsMenu_data();
    void accessKeyTypedAheadOpensItsMenu();

private:
    QAction *item(const QString &name) const {
        auto *action = m_window->findChild<QAction *>(name);
        if (!action)
            qFatal("no menu item %s", qPrintable(name));
        return action;
    }

    QTemporaryDir m_store;
    std::unique_ptr<TForm1> m_window;
};

void TestMenu::initTestCase() {
    QVERIFY(windowfixture::useStoreIn(m_store));
}

void TestMenu::init() {
    QVERIFY(windowfixture::openWindow(m_window, FixedTime));
}

void TestMenu::cleanup() {
    m_window.reset();
}

void TestMenu::itemsAtStartUp_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    auto row = [](const char *menu, const char *name, const char *caption,
                  QKeySequence shortcut = {}, bool checked = false, bool enabled = true) {
        QTest::newRow(name) << QString(menu) << QString(name) << QString(caption) << shortcut
                            << checked << enabled;
    };
    row("File1", "NewGame", "&New Game", Qt::Key_F2);
    row("File1", "BestScores1", "Best Sco&res", Qt::Key_F3);
    row("File1", "Exit1", "E&xit");
    row("Format1", "N01", "&1  Player", {}, true);
    row("Format1", "N02", "&2  Players");
    row("Format1", "N05", "&5  Letter Words", Qt::Key_F5, true);
    row("Format1", "N06", "&6  Letter Words", Qt::Key_F6);
    row("Format1", "N07", "&7  Letter Words", Qt::Key_F7);
    row("Format1", "FourCorners1", "&4 Corners");
    row("Format1", "FiveinaRow1", "5 in a Ro&w", {}, true);
    row("Format1", "BlackOut1", "Blac&k Out");
    row("Format1", "BoxMeIn1", "Box Me &In");
    row("Format1", "XMarkstheSpot1", "X &Marks the Spot");
    row("Player1Options1", "FreeSquare1", "Free &Square");
    row("Player2Options1", "FreeSquare2", "Free S&quare");
    row("Help", "Contents", "&Contents", Qt::Key_F1);
    row("Help", "About", "&About Plimso");
}

void TestMenu::itemsAtStartUp() {
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QAction *action = item(name);
    QVERIFY(m_window->findChild<QMenu *>(menu)->actions().contains(action));
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(action->isChecked(), checked);
    QCOMPARE(action->isEnabled(), enabled);
}

void TestMenu::onlyTheSetOptionsShowAMark_data() {
    QTest::addColumn<QString>("style");
    QTest::newRow("Fusion") << "Fusion";
    QTest::newRow("Windows") << "Windows";
}

void TestMenu::onlyTheSetOptionsShowAMark() {
    QFETCH(QString, style);
    auto *menu = m_window->findChild<QMenu *>(QStringLiteral("Format1"));
    QVERIFY(menu);
    std::unique_ptr<QStyle> drawn(QStyleFactory::create(style));
    QVERIFY(drawn);
    menu->setStyle(drawn.get());
    const auto unstyle = qScopeGuard([menu] { menu->setStyle(nullptr); });
    menu->popup(m_window->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QImage image = menu->grab().toImage();
    menu->hide();
    // Whether anything is drawn in the item's columns [from, to) on its ground.
    const auto inked = [&](QAction *action, int from, int to) {
        const QRect item = menu->actionGeometry(action);
        const QRgb ground = image.pixel(item.left() + 1, item.top() + 1);
        for (int x = item.left() + from; x < item.left() + to; ++x) {
            for (int y = item.top() + 1; y < item.bottom(); ++y)
                if (image.pixel(x, y) != ground)
                    return true;
        }
        return false;
    };
    // The mark of "1  Player" runs from the item's first inked column to the first blank one.
    QAction *onePlayer = item(QStringLiteral("N01"));
    QVERIFY(onePlayer->isChecked());
    const int width = menu->actionGeometry(onePlayer).width();
    int markStart = 1;
    while (markStart < width && !inked(onePlayer, markStart, markStart + 1))
        ++markStart;
    int markEnd = markStart;
    while (markEnd < width && inked(onePlayer, markEnd, markEnd + 1))
        ++markEnd;
    QVERIFY(markEnd < width / 3);
    int marks = 0;
    for (QAction *action : menu->actions()) {
        if (!action->isCheckable())
            continue;
        QCOMPARE(inked(action, markStart, markEnd), action->isChecked());
        marks += action->isChecked();
    }
    // One player, five letters, Five in a Row.
    QCOMPARE(marks, 3);
}

void TestMenu::checkedOptionDoesNothing() {
    // The order of the bar, and the one menu disabled while one plays.
    QStringList bar;
    for (QAction *menu : m_window->menuBar()->actions())
        bar << menu->text();
    QCOMPARE(bar, (QStringList{"&File", "&Game Options", "Player 1 O&ptions", "Pla&yer 2 Options",
                               "&Help"}));
    QVERIFY(!m_window->findChild<QMenu *>("Player2Options1")->isEnabled());

    const GameState before = m_window->state();
    for (const char *name : {"N01", "N05", "FiveinaRow1"}) {
        item(name)->trigger();
        QVERIFY2(item(name)->isChecked(), name);
        QCOMPARE(m_window->state().PlayerCard, before.PlayerCard);
        QCOMPARE(m_window->state().SecretWord, before.SecretWord);
    }
    QCOMPARE(m_window->findChild<QLabel *>("LabelGame")->text(), QStringLiteral("5-in-a-Row"));
}

void TestMenu::patternItemsNameTheGame() {
    const std::array<std::pair<const char *, const char *>, 6> steps{{
        {"FourCorners1", "Four Corners"},
        {"FiveinaRow1", "Five in a Row"},
        {"BlackOut1", "Blackout"},
        {"XMarkstheSpot1", "X Marks The Spot"},
        {"BoxMeIn1", "Box Me In"},
        {"BoxMeIn1", "Box Me In"},
    }};
    for (const auto &[name, caption] : steps) {
        item(name)->trigger();
        QCOMPARE(m_window->findChild<QLabel *>("LabelGame")->text(), QString(caption));
        int checkedPatterns = 0;
        for (const char *other :
             {"FourCorners1", "FiveinaRow1", "BlackOut1", "BoxMeIn1", "XMarkstheSpot1"})
            checkedPatterns += item(other)->isChecked();
        QCOMPARE(checkedPatterns, 1);
        QVERIFY(item(name)->isChecked());
        QCOMPARE(m_window->focusWidget(), m_window->findChild<QWidget *>("edtGuess"));
    }
    QCOMPARE(m_window->settings().GamePattern, Pattern::BoxMeIn);
}

void TestMenu::functionKeysSwitchTheWordLength_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("length");
    QTest::addColumn<QColor>("sixth");
    QTest::addColumn<QColor>("seventh");
    const QColor grey(128, 128, 128);
    QTest::newRow("F6") << int(Qt::Key_F6) << 6 << QColor(Qt::white) << grey;
    QTest::newRow("F7") << int(Qt::Key_F7) << 7 << QColor(Qt::white) << QColor(Qt::white);
}

void TestMenu::functionKeysSwitchTheWordLength() {
    QFETCH(int, key);
    QFETCH(int, length);
    QFETCH(QColor, sixth);
    QFETCH(QColor, seventh);
    QTest::keyClick(m_window.get(), Qt::Key(key));
    QCOMPARE(m_window->settings().WordLength, length);
    QCOMPARE(m_window->state().SecretWord.size(), length);
    QCOMPARE(windowfixture::guessField(*m_window)->maxLength(), length);
    const QImage client = m_window->centralWidget()->grab().toImage();
    for (int r = 0; r < 5; ++r) {
        QCOMPARE(client.pixelColor(15 + 32 * 5 + 2, 23 + 32 * r + 2), sixth);
        QCOMPARE(client.pixelColor(15 + 32 * 6 + 2, 23 + 32 * r + 2), seventh);
    }
    // The key of the length in force changes nothing.
    const GameState before = m_window->state();
    QTest::keyClick(m_window.get(), Qt::Key(key));
    QCOMPARE(m_window->state().PlayerCard, before.PlayerCard);
    // F5 goes back to five letters.
    QTest::keyClick(m_window.get(), Qt::Key_F5);
    QCOMPARE(m_window->settings().WordLength, 5);
    QVERIFY(item("N05")->isChecked() && !item("N06")->isChecked() && !item("N07")->isChecked());
}

void TestMenu::playerSwitchesCarryPlayerTwosFreeSquare() {
    auto *card2 = m_window->findChild<QWidget *>("PanelPlayer2");
    auto *options2 = m_window->findChild<QMenu *>("Player2Options1");
    item("N02")->trigger();
    QVERIFY(card2->isVisible());
    // Player 2's card covers the logo, which rests unseen.
    QVERIFY(m_window->logo().isResting());
    QVERIFY(options2->isEnabled());
    QVERIFY(item("N02")->isChecked() && !item("N01")->isChecked());
    item("FreeSquare2")->trigger();
    QVERIFY(item("FreeSquare2")->isChecked());
    QCOMPARE(m_window->state().cardCell(2, 3, 3).Mark, CardMark::FreeSquare);
    QCOMPARE(m_window->findChild<QLabel *>("Card2R3C3")->text(), QStringLiteral("0"));

    item("N01")->trigger();
    QVERIFY(!card2->isVisible());
    QVERIFY(!options2->isEnabled());
    QVERIFY(!item("FreeSquare2")->isChecked());
    // Uncovered, the logo runs again.
    QVERIFY(m_window->findChild<QWidget *>("Logo")->isVisible());
    QVERIFY(!m_window->logo().isResting());

    item("N02")->trigger();
    QVERIFY(card2->isVisible());
    QCOMPARE(m_window->state().cardCell(2, 3, 3).Mark, CardMark::None);
}

void TestMenu::freeSquareTwiceIsOffAgain() {
    const auto *centre = m_window->findChild<QLabel *>("Card1R3C3");
    const QString dealt = centre->text();
    item("FreeSquare1")->trigger();
    QVERIFY(item("FreeSquare1")->isChecked());
    QCOMPARE(centre->text(), QStringLiteral("0"));
    QCOMPARE(m_window->state().lineCount(1, Line::Total), 1);
    item("FreeSquare1")->trigger();
    QVERIFY(!item("FreeSquare1")->isChecked());
    QCOMPARE(centre->text(), dealt); // the same clock deals again
    QCOMPARE(m_window->state().lineCount(1, Line::Total), 0);
}

void TestMenu::optionChangeMidGameStartsAfresh() {
    auto *guess = windowfixture::guessField(*m_window);
    QTest::keyClicks(guess, QStringLiteral("zzzzz"));
    QTest::keyClick(guess, Qt::Key_Return);
    QCOMPARE(m_window->state().GuessRow, 2);
    QTest::keyClicks(guess, QStringLiteral("abc"));
    item("BlackOut1")->trigger();
    QCOMPARE(m_window->state().GuessRow, 1);
    QVERIFY(m_window->findChild<QLabel *>("L11")->text().isEmpty());
    QVERIFY(guess->text().isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMenu::logoStepsWithoutBlinking() {
    // One picture label, never hidden: a step only changes its picture, which is the logo's
    // frame at its full size, drawn unscaled in the label's top left-hand corner.
    auto *logo = m_window->findChild<QLabel *>("Logo");
    const QPoint corner = logo->mapTo(m_window.get(), QPoint());
    // The clock may have stepped the logo already, while the window opened.
    const int first = m_window->logo().frame();
    for (int tick = 1; tick <= LogoFrameCount; ++tick) {
        m_window->Timer2Timer();
        QVERIFY(logo->isVisible());
        const int frame = (first + tick) % LogoFrameCount;
        QCOMPARE(m_window->logo().frame(), frame);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const QImage shown = m_window->screen()
                                 ->grabWindow(m_window->winId(), corner.x(), corner.y(),
                                              LogoPictureSize, LogoPictureSize)
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, builtLogoPicture(frame));
    }
}

void TestMenu::logoRestsWhileMinimised() {
    QVERIFY(!m_window->logo().isResting());
    m_window->showMinimized();
    QTRY_VERIFY(m_window->logo().isResting());
    m_window->showNormal();
    QTRY_VERIFY(!m_window->logo().isResting());
}

void TestMenu::helpOpensAtContents() {
    item("Contents")->trigger();
    auto *help = m_window->findChild<HelpWindow *>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->currentTopic(), QStringLiteral("Contents"));
    QCOMPARE(help->currentFile(), helpFilePath());
    QVERIFY(QFile::exists(help->currentFile()));
    // The game goes on beside it.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMenu::aboutBoxOpensAndCloses() {
    QString caption;
    answerNextModal([&](QWidget *modal) {
        caption = modal->windowTitle();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    item("About")->trigger();
    QCOMPARE(caption, QStringLiteral("About Plimso"));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMenu::secondPressWhileItsDialogShows_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("Best Scores") << "BestScores1";
    QTest::newRow("About") << "About";
}

void TestMenu::secondPressWhileItsDialogShows() {
    QFETCH(QString, command);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Recursive call")));
    QWidget *first = nullptr;
    QWidget *afterSecond = nullptr;
    answerNextModal([&](QWidget *modal) {
        first = modal;
        item(command)->trigger();
        afterSecond = QApplication::activeModalWidget();
        modal->close();
    });
    item(command)->trigger();
    QVERIFY(first);
    QCOMPARE(afterSecond, first);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMenu::bestScoresKeepsAHalfTypedGuess_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("close box") << false;
}

void TestMenu::bestScoresKeepsAHalfTypedGuess() {
    QFETCH(bool, ok);
    auto *guess = windowfixture::guessField(*m_window);
    QTest::keyClicks(guess, QStringLiteral("abc"));
    answerNextModal([&](QWidget *modal) {
        if (ok)
            QTest::keyClick(modal, Qt::Key_Return);
        else
            modal->close();
    });
    item("BestScores1")->trigger();
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(guess->text(), QStringLiteral("abc"));
    // The guess typed so far is the one checked.
    QTest::keyClicks(guess, QStringLiteral("d"));
    QCOMPARE(m_window->state().GuessText, QStringLiteral("abcd"));
}

void TestMenu::failureOfOursIsShownAndPlayGoesOn() {
    m_window.reset();
    const QString storeFile = m_store.filePath(QStringLiteral("Kestrane/Plimso.conf"));
    QFile::remove(storeFile);
    QSettings(storeFile, QSettings::IniFormat).setValue(QStringLiteral("ScoreOut"), "12x");
    // Removed however the test ends, or every later window would meet the failure box.
    const auto removeBadStore = qScopeGuard([&] {
        m_window.reset();
        QFile::remove(storeFile);
    });
    init();

    // The new game's best meter meets a stored score that is not a number.
    QString caption;
    QString message;
    answerNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        message = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    item("BlackOut1")->trigger();
    QTRY_VERIFY(!message.isEmpty());
    QCOMPARE(caption, QStringLiteral("Plimso"));
    QVERIFY2(message.contains(QStringLiteral("12x")), qPrintable(message));

    // The game was set up all the same, and takes guesses.
    QCOMPARE(m_window->findChild<QLabel *>("LabelGame")->text(), QStringLiteral("Blackout"));
    QCOMPARE(m_window->state().GuessRow, 1);
    windowfixture::typeGuess(*m_window, QStringLiteral("zzzzz"));
    QCOMPARE(m_window->state().GuessRow, 2);
}

void TestMenu::accessKeyTypedAheadOpensItsMenu_data() {
    QTest::addColumn<Qt::Key>("letter");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("afterEscape");
    QTest::newRow("Game Options") << Qt::Key_G << "Format1" << false;
    QTest::newRow("Player 1 Options") << Qt::Key_P << "Player1Options1" << false;
    // Escape leaves the menu bar with the focus, in its keyboard mode.
    QTest::newRow("Game Options after a menu closed with Escape") << Qt::Key_G << "Format1" << true;
    // No menu opens; the key says the menu is unavailable.
    QTest::newRow("Player 2 Options, unavailable") << Qt::Key_Y << "" << false;
}

void TestMenu::accessKeyTypedAheadOpensItsMenu() {
    QFETCH(Qt::Key, letter);
    QFETCH(QString, menu);
    QFETCH(bool, afterEscape);
    QWidget *guess = windowfixture::guessField(*m_window);
    if (afterEscape) {
        QTest::keyClick(m_window.get(), Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), m_window->menuBar());
    }

    QVERIFY(typeAltAndLetterAtOnce(m_window->windowHandle(), letter));
    if (menu.isEmpty()) {
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), guess);
        return;
    }
    QCOMPARE(QApplication::activePopupWidget(), m_window->findChild<QMenu *>(menu));
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
