// What a screen reader finds in the window and its dialogs: roles, names and values, and which
// changes it is told about. Runs with Qt's accessibility switched on (tests/atspi/session.sh).
#include "app/frmMain.h"
#include "app/helpwindow.h"
#include "modal.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAccessibleValueInterface>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <array>
#include <memory>
#include <set>

using namespace plimso;

namespace {

// Drives the main window, its dialogs and the help window by key presses and menu actions, then
// reads the result in two ways: from Qt's accessible interfaces inside the process, and from the
// signals that arrive on the accessibility bus. Before a test, init opens a window and points the
// event counter's globals at it; cleanup lets go of both. A test that counts events picks the kind
// in g_counted and empties g_events just before the step it measures. Bus signals come in through
// the event loop, so they are waited for with QTRY macros, while the counted events are compared
// at once.
constexpr int FixedTime = 36'000'000; // 10:00:00.000

// The accessibility events of one kind sent for the widgets of one window (not those of a
// message box it shows), by the widget they were sent for.
std::multiset<QObject *> g_events;
// One kind is counted at a time. init puts this back to NameChanged, so a test after another kind
// must set it before the step that sends the events.
QAccessible::Event g_counted = QAccessible::NameChanged;
// Compared as a pointer and not followed. QWidget::window() does not return null, so while this is
// null no event is counted.
QObject *g_watched = nullptr;

// Qt calls this for accessibility events from the whole process, so the filtering happens here.
// The multiset keeps repeats: a widget told about twice is in it twice, which a plain set would
// hide.
void countEvent(QAccessibleEvent *event) {
    if (event->type() != g_counted)
        return;
    QObject *object = event->object();
    // The object may be missing or be no widget, so both are ruled out before the cast. A message
    // box is a window of its own and window() returns the box itself, which keeps its events out
    // of the count.
    if (object && object->isWidgetType() && static_cast<QWidget *>(object)->window() == g_watched)
        g_events.insert(object);
}

// Gives null, after a warning that names the object, when Qt has no interface for it. The object
// itself must not be null. Qt keeps the interface in its cache and owns it, so callers do not
// delete it.
QAccessibleInterface *accessibleOf(QObject *object) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qWarning("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

} // namespace

// What a screen reader is told on the accessibility bus: the descriptions it is given as
// text, by the object they are told for.
class BusListener : public QObject {
    Q_OBJECT

public:
    // The accessibility bus is separate from the session bus, which is only asked for its address.
    // False means that there was no address or that the subscription failed.
    bool listen() {
        const QDBusReply<QString> address =
            QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
        if (!address.isValid())
            return false;
        m_bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("listener"));
        // The empty service and path match signals from any sender and any object. The slot takes
        // the whole message because the path, which tells the objects apart, is not among the
        // arguments.
        return m_bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                             QStringLiteral("PropertyChange"), this,
                             SLOT(propertyChanged(QDBusMessage)));
    }
    // The descriptions told for the object, as text, in order.
    QStringList toldFor(QObject *object) const {
        // Qt puts an object on the bus under a path that ends in its unique id, and
        // propertyChanged files the texts under that last part. The id as decimal text is
        // therefore the key; an object nothing was told for gives an empty list.
        const QString id = QString::number(QAccessible::uniqueId(accessibleOf(object)));
        return m_told.value(id);
    }
    void clear() { m_told.clear(); }

private slots:
    // Argument 0 names the property that changed and argument 3 carries its new value. Signals for
    // other properties, or with fewer than four arguments, are passed over.
    void propertyChanged(const QDBusMessage &message) {
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() < 4 ||
            arguments.at(0).toString() != QLatin1String("accessible-description"))
            return;
        // The value travels inside a D-Bus variant and has to be unwrapped first. A value of
        // another type than string is skipped and not converted, so m_told holds only what was
        // sent as text.
        const QVariant data = arguments.at(3).value<QDBusVariant>().variant();
        if (data.metaType() == QMetaType::fromType<QString>())
            m_told[message.path().section(u'/', -1)] << data.toString();
    }

private:
    // QDBusConnection has no default constructor, so the member starts out unconnected until
    // listen replaces it.
    QDBusConnection m_bus{QString()};
    // From the last part of the object's path to its texts in order of arrival. Equal texts are
    // kept side by side, which is how the tests see that the same news was told twice.
    QHash<QString, QStringList> m_told;
};

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void panelsAreNamedGroups_data();
    void panelsAreNamedGroups();
    void readerLearnsOfPlayer2sCard();
    void metersReportWordsAsValues();
    void whiteCellIsNoMatchEvenForALetterOfTheWord();
    void unchangedRenderAnnouncesNothing();
    void guessAnnouncesOnlyItsRow();
    void guessVerdictsAreToldInTheField();
    void foundWordTellsTheDrawAndContinueTheMarking();
    void failedWordTellsTheLastGuessAndWhoseTurnIsNext();
    void newGameIsToldWhereTheFocusStays();
    void newGameUnderAResultPanelIsToldOnItsContinue_data();
    void newGameUnderAResultPanelIsToldOnItsContinue();
    void winnerDialogFirstTellsTheMarksAndTheLineThatWon();
    void bestScoresReadByRowAndColumn();
    void resetTellsWhatItDid();
    void menuItemsSayCheckedAndNotChecked();
    void helpTextHasACaretThatMovesByLine();

private:
    // Searches the whole tree under the window by object name. A wrong name or a wrong type T
    // gives null after a warning, so the warning is the place to look when a test stops on a
    // missing widget.
    template <typename T = QWidget> T *child(const char *name) const {
        T *found = m_window->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no child %s", name);
        return found;
    }
    void typeGuess(const QString &guess) { windowfixture::typeGuess(*m_window, guess); }
    // A guess that cannot be the secret word and matches none of its letters.
    QString missingGuess() const { return windowfixture::missingGuess(*m_window); }

    // Declared before the window, so it is destroyed after it: the directory is still there while
    // the window goes.
    QTemporaryDir m_store;
    std::unique_ptr<TForm1> m_window;
    BusListener m_bus;
};

void TestAccessibility::initTestCase() {
    QVERIFY(windowfixture::useStoreIn(m_store));
    // Qt turns its accessibility on once it has found the accessibility bus.
    QTRY_VERIFY2(QAccessible::isActive(), "run inside tests/atspi/session.sh");
    // Installed once for the whole run. g_watched is still null here, so nothing is counted until
    // init names a window.
    QAccessible::installUpdateHandler(countEvent);
    QVERIFY(m_bus.listen());
}

void TestAccessibility::init() {
    QVERIFY(windowfixture::openWindow(m_window, FixedTime));
    // Set only when the window is already open, so the events of its opening are not counted. A
    // test that wants those has to make its own window, as readerLearnsOfPlayer2sCard does.
    g_watched = m_window.get();
    g_counted = QAccessible::NameChanged;
    g_events.clear();
    m_bus.clear();
}

void TestAccessibility::cleanup() {
    // Cleared before the window is destroyed, so that events sent on its way out find nothing to
    // match and no pointer to a dead window is left behind.
    g_watched = nullptr;
    m_window.reset();
}

void TestAccessibility::panelsAreNamedGroups_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("name");
    QTest::newRow("grid") << "Panel7"
                          << "Guess grid";
    QTest::newRow("player 1") << "PanelPlayer1"
                              << "Player 1 card";
    QTest::newRow("player 2") << "PanelPlayer2"
                              << "Player 2 card";
    QTest::newRow("guess") << "GuessPanel"
                           << "Guess entry";
    QTest::newRow("numbers") << "PanelNumbers"
                             << "Numbers Drawn";
    QTest::newRow("success") << "PanelYes"
                             << "Congratulations!";
    QTest::newRow("failure") << "PanelSorry"
                             << "Sorry, the word was";
}

void TestAccessibility::panelsAreNamedGroups() {
    QFETCH(QString, panel);
    QFETCH(QString, name);
    QAccessibleInterface *iface = accessibleOf(child(qPrintable(panel)));
    QVERIFY(iface);
    // A frame would be taken for a window of its own, and a review of the board stop there.
    QCOMPARE(iface->role(), QAccessible::Grouping);
    // Only the start is compared, because a name may go on: the failure panel's continues with the
    // secret word, which differs from game to game.
    QVERIFY2(iface->text(QAccessible::Name).startsWith(name),
             qPrintable(iface->text(QAccessible::Name)));
    QVERIFY(iface->childCount() > 0);
    QCOMPARE(iface->parent()->object(), child("ClientArea"));
}

void TestAccessibility::readerLearnsOfPlayer2sCard() {
    // A window watched from before it is shown: the card is made after its first drawing, and a
    // reader that has read the client area by then is told of the new control.
    m_window = std::make_unique<TForm1>([] { return FixedTime; });
    // The window that init opened is gone by now, so the counter has to be moved to the new one.
    // This comes before show, or the events sent while the window starts up would be missed.
    g_watched = m_window.get();
    g_counted = QAccessible::ObjectCreated;
    g_events.clear();
    m_window->show();
    QVERIFY(windowfixture::waitUntilStartedUp(*m_window));
    // Exactly one: none would leave the reader without the card, and the multiset would show a
    // second announcement as 2.
    QCOMPARE(g_events.count(child("PanelPlayer2")), 1u);
}

void TestAccessibility::metersReportWordsAsValues() {
    QAccessibleInterface *word = accessibleOf(child("WordMeter"));
    QAccessibleInterface *best = accessibleOf(child("BestMeter"));
    QVERIFY(word && best);
    // Read as texts that say words, each with its own name; a progress bar would be read as a
    // percent alone.
    QCOMPARE(word->role(), QAccessible::StaticText);
    QCOMPARE(word->text(QAccessible::Name), QStringLiteral("Current Score: word 1 of 25"));
    QCOMPARE(best->text(QAccessible::Name), QStringLiteral("Best Score: 25 words"));
    // Fetched once and read again after the word has changed, so the test also shows that the
    // interface gives the current value and not the one it started with.
    QAccessibleValueInterface *value = word->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 1);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 25);
    QCOMPARE(best->valueInterface()->currentValue().toInt(), 25);

    // A failed word passes to the next one.
    const QString guess = missingGuess();
    // Five missed guesses use up the word and bring up the failure panel. Return on its button
    // then moves the meter from 1 to 2: failed words count as well as found ones.
    for (int i = 0; i < 5; ++i)
        typeGuess(guess);
    QVERIFY(child("PanelSorry")->isVisible());
    QTest::keyClick(child<QPushButton>("btnPanelSorry"), Qt::Key_Return);
    QCOMPARE(value->currentValue().toInt(), 2);
    QCOMPARE(word->text(QAccessible::Name), QStringLiteral("Current Score: word 2 of 25"));
}

void TestAccessibility::whiteCellIsNoMatchEvenForALetterOfTheWord() {
    // One letter of the word, typed in every column: only its own column is exact, and the
    // other cells, white, are no match although the letter is in the word.
    const QString secret = m_window->state().SecretWord;
    // Finds the first letter that occurs once in the word, since a repeated one would be exact in
    // more than one column. For LEVEL, L and E both count 2 and V counts 1, so place is 2; the
    // guess is VVVVV, column 3 is exact and the other four are no match.
    int place = 0;
    while (place < secret.size() && secret.count(secret.at(place)) != 1)
        ++place;
    // A word in which every letter repeats has no letter to test with. The test then fails here
    // and prints the word, before at() is given an index past the end.
    QVERIFY2(place < secret.size(), qPrintable(secret));
    const QChar letter = secret.at(place);
    typeGuess(QString(secret.size(), letter));
    for (int column = 1; column <= secret.size(); ++column) {
        const QString verdict =
            column == place + 1 ? QStringLiteral("exact") : QStringLiteral("no match");
        // Cells are named by row and column, both from 1, while place counts from 0. For place 2
        // the exact cell is L13, read as row 1, column 3.
        QCOMPARE(accessibleOf(child(qPrintable(QStringLiteral("L1%1").arg(column))))
                     ->text(QAccessible::Name),
                 QStringLiteral("Guess grid row 1, column %1: %2, %3")
                     .arg(column)
                     .arg(letter)
                     .arg(verdict));
    }
}

void TestAccessibility::unchangedRenderAnnouncesNothing() {
    // A guess too short is refused: the window renders again, and nothing it shows changed.
    QTest::keyClicks(child<QLineEdit>("edtGuess"), QStringLiteral("ab"));
    // Typing the two letters is not what is measured, so anything it announced is dropped before
    // Return is pressed.
    g_events.clear();
    g_counted = QAccessible::NameChanged;
    // Set up before the key press because the message box appears during it.
    answerNextModal([](QWidget *box) { static_cast<QMessageBox *>(box)->accept(); });
    QTest::keyClick(child<QLineEdit>("edtGuess"), Qt::Key_Return);
    QCOMPARE(int(g_events.size()), 0);

    // Nor is the guess field's text set again, which a reader would read out once more.
    g_counted = QAccessible::TextUpdated;
    answerNextModal([](QWidget *box) { static_cast<QMessageBox *>(box)->accept(); });
    QTest::keyClick(child<QLineEdit>("edtGuess"), Qt::Key_Return);
    QCOMPARE(int(g_events.size()), 0);
    QCOMPARE(child<QLineEdit>("edtGuess")->text(), QStringLiteral("ab"));
}

void TestAccessibility::guessAnnouncesOnlyItsRow() {
    const QString guess = missingGuess();
    g_events.clear();
    typeGuess(guess);
    std::set<QObject *> expected;
    for (int column = 1; column <= guess.size(); ++column)
        expected.insert(child(qPrintable(QStringLiteral("L1%1").arg(column))));
    // The set tells which cells were named, and the size of the multiset below that none was named
    // twice. A five letter guess gives L11 to L15 and five events; a cell of another row, or a
    // meter announced anew, would break the first comparison.
    const std::set<QObject *> named(g_events.cbegin(), g_events.cend());
    QCOMPARE(named, expected);
    QCOMPARE(int(g_events.size()), guess.size());
}

void TestAccessibility::guessVerdictsAreToldInTheField() {
    auto *field = child<QLineEdit>("edtGuess");
    QCOMPARE(field->accessibleDescription(),
             QStringLiteral("New game: 5 letter words, Five in a Row, 1 player. Player 1's turn, "
                            "word 1"));
    const QString guess = missingGuess();
    const QAccessible::Id before = QAccessible::uniqueId(accessibleOf(field));
    g_counted = QAccessible::DescriptionChanged;
    typeGuess(guess);
    QString verdicts;
    for (const QChar letter : guess)
        verdicts += QStringLiteral(", %1 no match").arg(letter);
    // Each verdict is added with a comma and a space in front, so mid(2) takes off the first pair.
    // The text then runs "Guess 1: X no match, Y no match" and so on, a verdict for each letter.
    QCOMPARE(accessibleOf(field)->text(QAccessible::Description),
             QStringLiteral("Guess 1: ") + verdicts.mid(2));
    // The focus never left the field: the reader is told the field's new description, which
    // it speaks for the control it is on, and the field stays the one object the reader
    // knows. Presented as a new object, it would leave the reader holding a dead one.
    QCOMPARE(QApplication::focusWidget(), field);
    // Waited for, since the signal comes back over the bus. The whole list is compared, so a
    // second telling of the same guess would fail as well.
    QTRY_COMPARE(m_bus.toldFor(field), QStringList{field->accessibleDescription()});
    QCOMPARE(QAccessible::uniqueId(accessibleOf(field)), before);

    // The same word again is taken as guess 2. Its verdicts must reach the reader without any
    // focus event in the window, as the focus does not move.
    g_counted = QAccessible::Focus;
    g_events.clear();
    typeGuess(guess);
    QVERIFY(field->accessibleDescription().startsWith(QStringLiteral("Guess 2: ")));
    QCOMPARE(int(g_events.size()), 0);
    QCOMPARE(QAccessible::uniqueId(accessibleOf(field)), before);
}

void TestAccessibility::foundWordTellsTheDrawAndContinueTheMarking() {
    typeGuess(m_window->state().SecretWord);
    auto *button = child<QPushButton>("btnPanelYes");
    QCOMPARE(QApplication::focusWidget(), button);
    QStringList drawn;
    for (int slot = 1; slot <= 10; ++slot)
        drawn << child<QLabel>(qPrintable(QStringLiteral("W%1").arg(slot)))->text();
    QCOMPARE(accessibleOf(button)->text(QAccessible::Description),
             QStringLiteral("Found with guess 1. 10 numbers drawn: ") +
                 drawn.join(QStringLiteral(", ")));

    // What Continue will mark, read off the card as it shows before.
    QStringList onCard;
    // The outer loop goes through the draw, so the matches come out in the order drawn and not in
    // the card's order. The Card1 prefix keeps out other labels in the panel that happen to show
    // the same number.
    for (const QString &number : drawn) {
        for (const QLabel *cell : child("PanelPlayer1")->findChildren<QLabel *>()) {
            if (cell->objectName().startsWith(QStringLiteral("Card1")) && cell->text() == number)
                onCard << number;
        }
    }
    QTest::keyClick(button, Qt::Key_Return);
    auto *field = child<QLineEdit>("edtGuess");
    QCOMPARE(QApplication::focusWidget(), field);
    const QString marked =
        onCard.isEmpty()
            ? QStringLiteral("None of the numbers is on player 1's card")
            : QStringLiteral("Marked on player 1's card: ") + onCard.join(QStringLiteral(", "));
    QCOMPARE(field->accessibleDescription(), marked + QStringLiteral(". Player 1's turn, word 2"));
    // The news has moved on to the field, and the button is left with no old draw to read out the
    // next time it gets the focus.
    QCOMPARE(button->accessibleDescription(), QString());
}

void TestAccessibility::failedWordTellsTheLastGuessAndWhoseTurnIsNext() {
    // With two players a failed word hands over the turn, so the end of the test expects player 2
    // at word 1. With one player it would be player 1 at word 2. The secret is read after this
    // call, so that it is the word in play when the panel opens.
    m_window->N02Click();
    const QString secret = m_window->state().SecretWord;
    const QString guess = missingGuess();
    for (int i = 0; i < 5; ++i)
        typeGuess(guess);
    auto *button = child<QPushButton>("btnPanelSorry");
    QCOMPARE(QApplication::focusWidget(), button);
    QCOMPARE(accessibleOf(child("PanelSorry"))->text(QAccessible::Name),
             QStringLiteral("Sorry, the word was ") + secret);
    QVERIFY2(button->accessibleDescription().startsWith(QStringLiteral("Guess 5: ")),
             qPrintable(button->accessibleDescription()));
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(child("edtGuess")->accessibleDescription(), QStringLiteral("Player 2's turn, word 1"));
}

void TestAccessibility::newGameIsToldWhereTheFocusStays() {
    typeGuess(missingGuess());
    auto *field = child<QLineEdit>("edtGuess");
    // The guess's news reaches the bus first.
    QTRY_COMPARE(m_bus.toldFor(field).size(), 1);
    // Only cleared once the guess's text has arrived. If it were still on its way, it would land
    // in the emptied list and spoil the exact comparisons below.
    m_bus.clear();
    const QString newGame = QStringLiteral(
        "New game: 5 letter words, Five in a Row, 1 player. Player 1's turn, word 1");
    QTest::keyClick(m_window.get(), Qt::Key_F2);
    QCOMPARE(field->accessibleDescription(), newGame);
    // A second new game says the same: it is told again all the same.
    QTest::keyClick(m_window.get(), Qt::Key_F2);
    // The text does not differ between the two games, so a telling that depended on the
    // description changing would leave one entry here instead of two.
    QTRY_COMPARE(m_bus.toldFor(field), QStringList({newGame, newGame}));
    // F6 starts a game of six letters and leaves the focus where it was: in the field.
    QTest::keyClick(m_window.get(), Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), field);
    const QString sixLetters = QStringLiteral(
        "New game: 6 letter words, Five in a Row, 1 player. Player 1's turn, word 1");
    QTRY_COMPARE(m_bus.toldFor(field), QStringList({newGame, newGame, sixLetters}));
}

void TestAccessibility::newGameUnderAResultPanelIsToldOnItsContinue_data() {
    QTest::addColumn<bool>("found");
    QTest::newRow("success panel") << true;
    QTest::newRow("failure panel") << false;
}

void TestAccessibility::newGameUnderAResultPanelIsToldOnItsContinue() {
    QFETCH(bool, found);
    if (found) {
        typeGuess(m_window->state().SecretWord);
    } else {
        const QString guess = missingGuess();
        for (int i = 0; i < 5; ++i)
            typeGuess(guess);
    }
    auto *button = child<QPushButton>(found ? "btnPanelYes" : "btnPanelSorry");
    QCOMPARE(QApplication::focusWidget(), button);
    m_bus.clear();
    QTest::keyClick(button, Qt::Key_F2);
    // The panel stays over the new game, and its Continue now ends the new game's first word.
    QCOMPARE(QApplication::focusWidget(), button);
    const QString told =
        QStringLiteral("New game: 5 letter words, Five in a Row, 1 player. Player 1's turn, "
                       "word 1. Continue ends Player 1's turn, word 1, with nothing to mark");
    QCOMPARE(button->accessibleDescription(), told);
    QTest::keyClick(button, Qt::Key_F2);
    QTRY_COMPARE(m_bus.toldFor(button), QStringList({told, told}));

    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), child("edtGuess"));
    // Both panels move the new game on to word 2. Only the success panel's Continue has a marking
    // to report, and after the new game there is no draw left to mark.
    QCOMPARE(child("edtGuess")->accessibleDescription(),
             found ? QStringLiteral("No numbers to mark. Player 1's turn, word 2")
                   : QStringLiteral("Player 1's turn, word 2"));
}

void TestAccessibility::winnerDialogFirstTellsTheMarksAndTheLineThatWon() {
    // Shared with the answer, which stays armed until a winner dialog appears.
    struct Seen {
        QStringList drawn;
        QString told;
        QString expected;
        bool won = false;
    };
    auto seen = std::make_shared<Seen>();
    TForm1 *window = m_window.get();
    // Runs while the dialog is open, inside the key press on Continue in the loop below. It works
    // out from the card's own cell names what the dialog should say and leaves the comparison
    // until the loop has ended.
    answerNextModal([seen, window](QWidget *dialog) {
        seen->won = true;
        seen->told = dialog->accessibleDescription();
        // What the card says to a reader as the dialog opens over it.
        std::array<std::array<bool, 5>, 5> marked{};
        QStringList markedNumbers;
        for (int row = 1; row <= 5; ++row) {
            for (int column = 1; column <= 5; ++column) {
                const QString name =
                    window->findChild<QWidget *>(QStringLiteral("Card1R%1C%2").arg(row).arg(column))
                        ->accessibleName();
                const bool isMarked = name.endsWith(QLatin1String(", marked"));
                marked.at(row - 1).at(column - 1) = isMarked;
                // The number is the last word but one of the cell's name, with a comma behind it.
                // From a name ending in "12, marked", section gives "12," and chopped(1) leaves
                // "12".
                if (isMarked)
                    markedNumbers << name.section(u' ', -2, -2).chopped(1);
            }
        }
        // Cells marked for earlier words are still marked, so the card alone does not tell what is
        // new. Going through this word's draw and keeping what is marked gives the numbers in the
        // order drawn.
        QStringList numbers;
        for (const QString &number : std::as_const(seen->drawn)) {
            if (markedNumbers.contains(number))
                numbers << number;
        }
        // Takes any line as a function from 0 to 4 to a marked cell, so that rows, columns and
        // both diagonals share one test. A single unmarked cell rules the line out.
        const auto full = [](auto cell) {
            for (int i = 0; i < 5; ++i) {
                if (!cell(i))
                    return false;
            }
            return true;
        };
        // One word can complete several lines. They are gathered as rows, columns, then the
        // diagonals, and the dialog has to name them in that order.
        QStringList lines;
        for (int r = 0; r < 5; ++r) {
            if (full([&](int i) { return marked.at(r).at(i); }))
                lines << QStringLiteral("row %1").arg(r + 1);
        }
        for (int c = 0; c < 5; ++c) {
            if (full([&](int i) { return marked.at(i).at(c); }))
                lines << QStringLiteral("column %1").arg(c + 1);
        }
        if (full([&](int i) { return marked.at(i).at(i); }))
            lines << QStringLiteral("the diagonal from the top left");
        // Row i goes with column 4 - i: from row 0, column 4 at the top right down to row 4,
        // column 0.
        if (full([&](int i) { return marked.at(i).at(4 - i); }))
            lines << QStringLiteral("the diagonal from the top right");
        // The last line is taken off to be joined with "and". Row 2 and column 4 give "row 2 and
        // column 4", three lines give "row 2, column 4 and the diagonal from the top left", and a
        // single line stands alone.
        const QString last = lines.isEmpty() ? QString() : lines.takeLast();
        seen->expected = QStringLiteral("Marked on player 1's card: %1. Player 1 wins with %2")
                             .arg(numbers.join(QStringLiteral(", ")),
                                  lines.isEmpty() ? last
                                                  : lines.join(QStringLiteral(", ")) +
                                                        QStringLiteral(" and ") + last);
        static_cast<QDialog *>(dialog)->reject();
    });
    // Each round finds the word with its first guess and draws ten numbers. The limit makes a game
    // that is never won end in a failure and not in an endless loop.
    for (int word = 0; word < 40 && !seen->won; ++word) {
        typeGuess(m_window->state().SecretWord);
        // The draw is read before Continue is pressed, since the dialog's answer needs it during
        // that press. It is emptied each round because the dialog tells only the marks of the
        // latest word.
        seen->drawn.clear();
        for (int slot = 1; slot <= 10; ++slot)
            seen->drawn << child<QLabel>(qPrintable(QStringLiteral("W%1").arg(slot)))->text();
        QTest::keyClick(child<QPushButton>("btnPanelYes"), Qt::Key_Return);
    }
    QVERIFY2(seen->won, "five in a row is won within forty words");
    QCOMPARE(seen->told, seen->expected);
}

void TestAccessibility::bestScoresReadByRowAndColumn() {
    bool inspected = false;
    answerNextModal([&inspected](QWidget *dialog) {
        // A failed check returns early: the dialog is closed all the same, so that the test
        // fails rather than waiting on it.
        const auto close = qScopeGuard([dialog] { static_cast<QDialog *>(dialog)->reject(); });
        auto *pages = dialog->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        QVERIFY(pages);
        QCOMPARE(pages->currentIndex(), 0);
        for (int page = 0; page < 3; ++page) {
            auto *grid =
                dialog->findChild<QTableWidget *>(QStringLiteral("StringGrid%1").arg(page + 1));
            QAccessibleInterface *table = accessibleOf(grid);
            QVERIFY(table && table->tableInterface());
            QCOMPARE(table->role(), QAccessible::Table);
            QCOMPARE(table->tableInterface()->columnCount(), 3);
            QCOMPARE(table->tableInterface()->rowCount(), 6);
            QCOMPARE(table->tableInterface()->columnDescription(2), QStringLiteral("Best Score"));
            QAccessibleInterface *cell = table->tableInterface()->cellAt(2, 1);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Kestrane"));
            QCOMPARE(cell->tableCellInterface()->columnHeaderCells().at(0)->text(QAccessible::Name),
                     QStringLiteral("Name"));
            QCOMPARE(cell->tableCellInterface()->rowHeaderCells().at(0)->text(QAccessible::Name),
                     QStringLiteral("5 in a Row"));
            QCOMPARE(table->childCount(), 18);
            QCOMPARE(table->indexOfChild(cell), 7);
            // Only the page on show has cells a reader may take for showing.
            QCOMPARE(cell->state().invisible, page != 0);
            QCOMPARE(table->child(0)->state().invisible, page != 0);
        }
        // The tab a reader reaches with the keyboard speaks its whole page.
        QAccessibleInterface *tabs = accessibleOf(pages->tabBar());
        QVERIFY(tabs);
        const QString second = tabs->child(1)->text(QAccessible::Name);
        QVERIFY2(second.startsWith(QStringLiteral("6 Letters. 4 Corners: Name Kestrane, Best "
                                                  "Score 25. 5 in a Row: ")),
                 qPrintable(second));
        QVERIFY2(second.endsWith(QStringLiteral("Box Me In: Name Kestrane, Best Score 25")),
                 qPrintable(second));
        // Opening, the dialog reads out the page on show.
        QCOMPARE(accessibleOf(dialog)->text(QAccessible::Description),
                 tabs->child(0)->text(QAccessible::Name));
        pages->setCurrentIndex(1);
        QCOMPARE(accessibleOf(dialog)->text(QAccessible::Description), second);
        auto *shown = dialog->findChild<QTableWidget *>(QStringLiteral("StringGrid2"));
        QCOMPARE(accessibleOf(shown)->child(4)->state().invisible, false);
        auto *hidden = dialog->findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
        QCOMPARE(accessibleOf(hidden)->child(4)->state().invisible, true);
        pages->setCurrentIndex(0);
        inspected = true;
    });
    m_window->BestScores1Click();
    QVERIFY(inspected);
}

void TestAccessibility::resetTellsWhatItDid() {
    QStringList told;
    QString readOnReturn;
    // The dialog is closed whatever the reader was told, and what it was told is checked once
    // the dialog is gone: a check failing inside it would leave the dialog open and the test
    // waiting on it.
    answerNextModal([this, &told](QWidget *dialog) {
        auto *reset = dialog->findChild<QPushButton *>(QStringLiteral("btnReset"));
        // Only the focused control is told its news, and a dialog just shown may not yet be
        // the active window.
        reset->setFocus();
        if (!QTest::qWaitFor([reset] { return reset->hasFocus(); }, 10'000)) {
            static_cast<QDialog *>(dialog)->reject();
            return;
        }
        // Twice: the second reset changes nothing on the screen, and is told all the same.
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(reset, Qt::Key_Space);
            if (!QTest::qWaitFor([&] { return m_bus.toldFor(reset).size() > i; }, 10'000))
                break;
        }
        told = m_bus.toldFor(reset);
        static_cast<QDialog *>(dialog)->reject();
    });
    m_window->BestScores1Click();
    const QString news =
        QStringLiteral("Best scores reset: Name Kestrane, Best Score 25 for every game");
    QCOMPARE(told, QStringList({news, news}));
    // Shown again, the dialog has no news of the last showing's reset.
    answerNextModal([&readOnReturn](QWidget *dialog) {
        readOnReturn =
            dialog->findChild<QPushButton *>(QStringLiteral("btnReset"))->accessibleDescription();
        static_cast<QDialog *>(dialog)->reject();
    });
    m_window->BestScores1Click();
    QCOMPARE(readOnReturn, QString());
}

void TestAccessibility::menuItemsSayCheckedAndNotChecked() {
    auto *options = child<QMenu>("Format1");
    QAccessibleInterface *menu = accessibleOf(options);
    QVERIFY(menu);
    // As a reader walks the menu: its items in order, the separator among them.
    QAccessibleInterface *onePlayer = menu->child(0);
    QAccessibleInterface *twoPlayers = menu->child(1);
    QCOMPARE(onePlayer->object(), m_window->findChild<QAction *>(QStringLiteral("N01")));
    // The separator takes up index 2, so the item after it is child 3.
    QCOMPARE(menu->child(2)->role(), QAccessible::Separator);
    QCOMPARE(menu->indexOfChild(twoPlayers), 1);
    QCOMPARE(twoPlayers->parent()->object(), options);
    QCOMPARE(twoPlayers->role(), QAccessible::MenuItem);
    QCOMPARE(twoPlayers->text(QAccessible::Name), QStringLiteral("2  Players"));
    // The checked item has no description, as its state already says so. The item that is not
    // checked says it in words, and after the press below the two change places.
    QCOMPARE(onePlayer->text(QAccessible::Description), QString());
    QCOMPARE(twoPlayers->text(QAccessible::Description), QStringLiteral("not checked"));
    QVERIFY(onePlayer->state().checked && onePlayer->state().checkable);
    QVERIFY(!twoPlayers->state().checked && twoPlayers->state().checkable);
    QCOMPARE(menu->child(3)->text(QAccessible::Accelerator), QStringLiteral("F5"));

    // Pressed through the reader, the item runs its command and the marks follow.
    twoPlayers->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_window->settings().PlayerCount, 2);
    QVERIFY(twoPlayers->state().checked);
    QCOMPARE(onePlayer->text(QAccessible::Description), QStringLiteral("not checked"));
    QCOMPARE(twoPlayers->text(QAccessible::Description), QString());
}

void TestAccessibility::helpTextHasACaretThatMovesByLine() {
    HelpWindow help;
    // The help window is a window of its own, outside the main one, so the counter has to be
    // pointed at it.
    g_watched = &help;
    help.showTopic(helpFilePath(QStringLiteral(PLIMSO_BUILD_BINDIR)), QStringLiteral("Contents"));
    // The focus widget belongs to the active window, so the check below has to wait until the help
    // window is that.
    QVERIFY(QTest::qWaitForWindowActive(&help));
    auto *browser = help.findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
    QCOMPARE(QApplication::focusWidget(), browser);
    QAccessibleTextInterface *text = accessibleOf(browser)->textInterface();
    QVERIFY(text);
    const int start = text->cursorPosition();
    int lineStart = -1;
    int lineEnd = -1;
    // lineEnd receives the offset just behind the caret's line. After Down the caret must be there
    // or further on, which shows that it left the line and did not just move along it.
    const QString firstLine =
        text->textAtOffset(start, QAccessible::LineBoundary, &lineStart, &lineEnd);
    QVERIFY(!firstLine.trimmed().isEmpty());

    g_counted = QAccessible::TextCaretMoved;
    // Emptied after the topic is on show, so that caret moves made while loading it are not
    // counted. One key press must then give one event.
    g_events.clear();
    QTest::keyClick(browser, Qt::Key_Down);
    QVERIFY(text->cursorPosition() >= lineEnd);
    QCOMPARE(int(g_events.count(browser)), 1);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
