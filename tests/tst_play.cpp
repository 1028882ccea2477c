// Whole games played through the real window from the keyboard.
#include "app/frmMain.h"
#include "app/meter.h"
#include "modal.h"
#include "windowfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace plimso;

namespace {

constexpr int FixedTime = 36'000'000; // 10:00:00.000

} // namespace

class TestPlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void shortGuessIsRefusedWithAMessage_data();
    void shortGuessIsRefusedWithAMessage();
    void failedWordShowsItAndPassesOn();
    void newGameUnderTheSorryPanelKeepsItsContinue();
    void gameIsPlayedToAWinFromTheKeyboard();

private:
    QLineEdit *guessField() const { return windowfixture::guessField(*m_window); }
    void typeGuess(const QString &guess) { windowfixture::typeGuess(*m_window, guess); }

    QTemporaryDir m_store;
    std::unique_ptr<TForm1> m_window;
};

void TestPlay::initTestCase() {
    QVERIFY(windowfixture::useStoreIn(m_store));
}

void TestPlay::init() {
    QVERIFY(windowfixture::openWindow(m_window, FixedTime));
    QCOMPARE(QApplication::focusWidget(), guessField());
}

void TestPlay::cleanup() {
    m_window.reset();
}

void TestPlay::shortGuessIsRefusedWithAMessage_data() {
    QTest::addColumn<QKeySequence>("lengthKey");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("typed");
    QTest::newRow("5 letters, empty") << QKeySequence(Qt::Key_F5) << 5 << "";
    QTest::newRow("5 letters, four") << QKeySequence(Qt::Key_F5) << 5 << "abcd";
    QTest::newRow("6 letters, five") << QKeySequence(Qt::Key_F6) << 6 << "abcde";
    QTest::newRow("7 letters, six") << QKeySequence(Qt::Key_F7) << 7 << "abcdef";
}

void TestPlay::shortGuessIsRefusedWithAMessage() {
    QFETCH(QKeySequence, lengthKey);
    QFETCH(int, length);
    QFETCH(QString, typed);
    QTest::keySequence(m_window.get(), lengthKey);
    QCOMPARE(m_window->settings().WordLength, length);
    const GameState before = m_window->state();

    // Away from the screen's centre, so that a box centred on the window would show it.
    m_window->move(0, 0);
    QString caption;
    QString message;
    QPoint boxCentre;
    QPoint screenCentre;
    answerNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        message = box->text();
        boxCentre = box->frameGeometry().center();
        screenCentre = box->screen()->availableGeometry().center();
        QCOMPARE(box->buttons().size(), 1);
        box->button(QMessageBox::Ok)->click();
    });
    guessField()->setFocus();
    typeGuess(typed);
    QCOMPARE(caption, QStringLiteral("Plimso"));
    QCOMPARE(message, QStringLiteral("Please Enter a %1 Letter Word!").arg(length));
    QVERIFY2((boxCentre - screenCentre).manhattanLength() <= 1,
             qPrintable(QStringLiteral("box centre %1,%2, screen centre %3,%4")
                            .arg(boxCentre.x())
                            .arg(boxCentre.y())
                            .arg(screenCentre.x())
                            .arg(screenCentre.y())));
    QCOMPARE(guessField()->text(), typed);
    // The window takes the focus back once the box has closed.
    QCOMPARE(m_window->focusWidget(), guessField());
    QCOMPARE(m_window->state().GuessRow, 1);
    QCOMPARE(m_window->state().GuessGrid, before.GuessGrid);
}

void TestPlay::failedWordShowsItAndPassesOn() {
    const QString secret = m_window->state().SecretWord;
    const QString wrong = windowfixture::missingGuess(*m_window);
    for (int row = 1; row <= 5; ++row)
        typeGuess(wrong);
    auto *sorry = m_window->findChild<QWidget *>("PanelSorry");
    QVERIFY(sorry->isVisible());
    QCOMPARE(m_window->findChild<QLabel *>("LabelShowWord")->text(), secret);
    QCOMPARE(QApplication::focusWidget(), m_window->findChild<QPushButton *>("btnPanelSorry"));
    QCOMPARE(m_window->findChild<QLabel *>("L51")->text(), wrong.left(1));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!sorry->isVisible());
    QCOMPARE(m_window->state().WordCount, 2);
    QCOMPARE(m_window->state().GuessRow, 1);
    QVERIFY(m_window->findChild<QLabel *>("L11")->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), guessField());
}

void TestPlay::newGameUnderTheSorryPanelKeepsItsContinue() {
    const QString wrong = windowfixture::missingGuess(*m_window);
    for (int row = 1; row <= 5; ++row)
        typeGuess(wrong);
    auto *sorry = m_window->findChild<QWidget *>("PanelSorry");
    auto *sorryContinue = m_window->findChild<QPushButton *>("btnPanelSorry");
    QTest::keyClick(m_window.get(), Qt::Key_F2);
    // The panel stays over the fresh game's guess field, and the focus stays where it can be
    // seen and used.
    QVERIFY(sorry->isVisible());
    QCOMPARE(QApplication::focusWidget(), sorryContinue);

    // Even typed into the covered field, the fresh word is not taken beneath the panel.
    guessField()->setFocus();
    typeGuess(m_window->state().SecretWord);
    QVERIFY(!m_window->findChild<QWidget *>("PanelYes")->isVisible());
    QVERIFY(sorry->isVisible());
    QCOMPARE(m_window->state().GuessRow, 1);
    QCOMPARE(QApplication::focusWidget(), sorryContinue);

    QTest::keyClick(sorryContinue, Qt::Key_Return);
    QVERIFY(!sorry->isVisible());
    QCOMPARE(QApplication::focusWidget(), guessField());
}

void TestPlay::gameIsPlayedToAWinFromTheKeyboard() {
    bool won = false;
    int wordCount = 0;
    int wordsAtWin = 0;
    QString winnerCaption;
    // One answer for the whole game, whichever word wins it; it goes with the window, so that
    // a game that is never won leaves no answer behind for a later test's box.
    answerNextModal(
        [&](QWidget *modal) {
            won = true;
            wordsAtWin = wordCount;
            winnerCaption = modal->windowTitle();
            // Enter presses the dialog's default button, "OK".
            QTest::keyClick(modal, Qt::Key_Return);
        },
        m_window.get());
    for (int word = 0; word < 40 && !won; ++word) {
        wordCount = m_window->state().WordCount;
        typeGuess(m_window->state().SecretWord);
        auto *continueButton = m_window->findChild<QPushButton *>("btnPanelYes");
        QVERIFY(continueButton->isVisible());
        QCOMPARE(QApplication::focusWidget(), continueButton);
        // A word found at the first guess earns ten numbers.
        QVERIFY(!m_window->findChild<QLabel *>("W10")->text().isEmpty());

        QTest::keyClick(continueButton, Qt::Key_Return);
        if (!won)
            QCOMPARE(m_window->state().WordCount, wordCount + 1);
    }
    QVERIFY2(won, "five in a row is won within forty words");
    QCOMPARE(winnerCaption, QStringLiteral("We Have A Winner"));
    QVERIFY(wordsAtWin >= 1);
    // The window records the new best that "OK" confirmed, and the fresh game's meter shows it.
    if (wordsAtWin < 25)
        QCOMPARE(m_window->findChild<Meter *>("BestMeter")->percent(), 4 * wordsAtWin);
    // A fresh game follows, with the focus back in the guess field.
    QCOMPARE(m_window->state().WordCount, 1);
    QCOMPARE(m_window->state().GuessRow, 1);
    QVERIFY(m_window->findChild<QLabel *>("W1")->text().isEmpty());
    QCOMPARE(m_window->focusWidget(), guessField());
}

QTEST_MAIN(TestPlay)
#include "tst_play.moc"
