// How meanings look and sound: the cells' colours and texts, and what a screen reader speaks
// for the grid, the cards, the slots and the meters.
#include "look/meaning.h"

#include <QTest>

using namespace plimso;

// The data tables below keep these enums in QVariant cells, and the declaration lets addColumn()
// and QFETCH carry them by type. The macro has to stand outside any namespace, hence the qualified
// names.
Q_DECLARE_METATYPE(plimso::LetterVerdict)
Q_DECLARE_METATYPE(plimso::CardMark)

namespace {

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

} // namespace

// The checks hand plain values to functions of the plimso namespace and compare the colours or
// texts that come back, so no widget is made. A slot ending in _data fills the table for the slot
// of the same name, which Qt Test then runs once for each row.
class TestLook : public QObject {
    Q_OBJECT

private slots:
    void gridCellColours_data();
    void gridCellColours();
    void cardCellColours_data();
    void cardCellColours();
    void cardAndSlotTexts();
    void captions();
    void gridCellsSpeakTheirVerdict_data();
    void gridCellsSpeakTheirVerdict();
    void cardCellsSpeakTheirMark_data();
    void cardCellsSpeakTheirMark();
    void slotsAndMetersSpeakTheirFigures();
};

void TestLook::gridCellColours_data() {
    QTest::addColumn<LetterVerdict>("verdict");
    QTest::addColumn<QColor>("background");
    QTest::newRow("no match") << LetterVerdict::NoMatch << White;
    QTest::newRow("in word") << LetterVerdict::InWord << QColor(255, 255, 0);
    QTest::newRow("exact") << LetterVerdict::Exact << QColor(0, 128, 0);
    QTest::newRow("unused column") << LetterVerdict::UnusedColumn << QColor(128, 128, 128);
}

void TestLook::gridCellColours() {
    QFETCH(LetterVerdict, verdict);
    QFETCH(QColor, background);
    // The qualification is needed: inside the class the plain name finds the test slot, which
    // takes no arguments and hides the function under test.
    const CellColours colours = plimso::gridCellColours(verdict);
    QCOMPARE(colours.Background, background);
    // Grid letters stay black on all four grounds, so the table has no text column, unlike the
    // cards' table.
    QCOMPARE(colours.Text, Black);
}

void TestLook::cardCellColours_data() {
    QTest::addColumn<int>("player");
    QTest::addColumn<CardMark>("mark");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    // Two players with three marks each give six rows. Only the ground of a marked or free cell
    // depends on the player: red for 1, blue for 2.
    for (int player = 1; player <= 2; ++player) {
        const QColor own = player == 1 ? Red : Blue;
        QTest::addRow("player %d unmarked", player) << player << CardMark::None << White << Black;
        QTest::addRow("player %d marked", player) << player << CardMark::Marked << own << White;
        // The "0" is drawn in its ground's colour and does not show.
        QTest::addRow("player %d free square", player)
            << player << CardMark::FreeSquare << own << own;
    }
}

void TestLook::cardCellColours() {
    QFETCH(int, player);
    QFETCH(CardMark, mark);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    const CellColours colours = plimso::cardCellColours(player, mark);
    QCOMPARE(colours.Background, background);
    QCOMPARE(colours.Text, text);
}

void TestLook::cardAndSlotTexts() {
    QCOMPARE(cardCellText({42, CardMark::None}), QStringLiteral("42"));
    QCOMPARE(cardCellText({7, CardMark::Marked}), QStringLiteral("7"));
    // A free square hides the number dealt to it: 42 goes in and "0" comes out.
    QCOMPARE(cardCellText({42, CardMark::FreeSquare}), QStringLiteral("0"));
    // A slot without a number is blank, while a drawn number is written without padding, so 5 is
    // "5".
    QCOMPARE(numberText(NoNumber), QString());
    QCOMPARE(numberText(75), QStringLiteral("75"));
    QCOMPARE(numberText(5), QStringLiteral("5"));
}

void TestLook::captions() {
    QCOMPARE(playerCaption(1), QStringLiteral("Player 1"));
    QCOMPARE(playerCaption(2), QStringLiteral("Player 2"));
    // Without a pattern the label has a wording of its own, which differs from the name of the
    // five-in-a-row pattern on the next line.
    QCOMPARE(gameLabelCaption(std::nullopt), QStringLiteral("5-in-a-Row"));
    QCOMPARE(gameLabelCaption(Pattern::FiveInARow), QStringLiteral("Five in a Row"));
    QCOMPARE(gameLabelCaption(Pattern::XMarksTheSpot), QStringLiteral("X Marks The Spot"));
    QCOMPARE(shortGuessMessage(6), QStringLiteral("Please Enter a 6 Letter Word!"));
}

void TestLook::gridCellsSpeakTheirVerdict_data() {
    QTest::addColumn<QString>("letter");
    QTest::addColumn<LetterVerdict>("verdict");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("exact") << "e" << LetterVerdict::Exact << "Guess grid row 2, column 3: e, exact";
    QTest::newRow("in word") << "e" << LetterVerdict::InWord
                             << "Guess grid row 2, column 3: e, in word";
    QTest::newRow("no match") << "e" << LetterVerdict::NoMatch
                              << "Guess grid row 2, column 3: e, no match";
    // An empty letter changes the wording: the same NoMatch verdict is spoken as "no match" beside
    // a letter and as "empty" without one.
    QTest::newRow("open") << "" << LetterVerdict::NoMatch << "Guess grid row 2, column 3: empty";
    QTest::newRow("unused") << "" << LetterVerdict::UnusedColumn
                            << "Guess grid row 2, column 3: not used";
}

void TestLook::gridCellsSpeakTheirVerdict() {
    QFETCH(QString, letter);
    QFETCH(LetterVerdict, verdict);
    QFETCH(QString, spoken);
    // Row 2 and column 3 differ, so swapped arguments would show in the spoken text.
    QCOMPARE(gridCellAccessibleName(2, 3, {letter, verdict}), spoken);
}

void TestLook::cardCellsSpeakTheirMark_data() {
    QTest::addColumn<int>("player");
    QTest::addColumn<CardMark>("mark");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("unmarked") << 1 << CardMark::None
                              << "Player 1 card row 1, column 5: 42, not marked";
    QTest::newRow("marked") << 1 << CardMark::Marked << "Player 1 card row 1, column 5: 42, marked";
    QTest::newRow("player 2 marked")
        << 2 << CardMark::Marked << "Player 2 card row 1, column 5: 42, marked";
    // The cell still carries 42 here, but a free square is spoken without its number or a
    // "marked".
    QTest::newRow("free square") << 2 << CardMark::FreeSquare
                                 << "Player 2 card row 1, column 5: free square";
}

void TestLook::cardCellsSpeakTheirMark() {
    QFETCH(int, player);
    QFETCH(CardMark, mark);
    QFETCH(QString, spoken);
    QCOMPARE(cardCellAccessibleName(player, 1, 5, {42, mark}), spoken);
}

void TestLook::slotsAndMetersSpeakTheirFigures() {
    QCOMPARE(drawSlotAccessibleName(3, 17), QStringLiteral("Number drawn 3: 17"));
    QCOMPARE(drawSlotAccessibleName(10, NoNumber), QStringLiteral("Number drawn 10: empty"));
    QCOMPARE(wordMeterAccessibleName(7), QStringLiteral("Current Score: word 7 of 25"));
    QCOMPARE(wordMeterAccessibleName(25), QStringLiteral("Current Score: word 25 of 25"));
    // The wording changes past the full bar: 25 is still "of 25", while 31 is named as beyond it.
    QCOMPARE(wordMeterAccessibleName(31),
             QStringLiteral("Current Score: word 31, past the full bar of 25"));
    // The best meter holds 4 percent a word.
    QCOMPARE(bestMeterAccessibleName(100), QStringLiteral("Best Score: 25 words"));
    // 12 percent at 4 percent a word makes 3 words, as 100 percent makes 25.
    QCOMPARE(bestMeterAccessibleName(12), QStringLiteral("Best Score: 3 words"));
}

// Colours and strings need no display, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestLook)
#include "tst_look.moc"
