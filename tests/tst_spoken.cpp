// What a screen reader is told after each move, from the game's state alone.
#include "gamefixture.h"
#include "heard/spoken.h"

#include <QTest>

using namespace plimso;

namespace {

using V = LetterVerdict;

// A state with one guess written into a row, for the news that does not hang on its verdicts.
GameState withGuess(int row, const QString &letters, const QList<LetterVerdict> &verdicts) {
    GameState state;
    for (int column = 1; column <= GridColumns; ++column) {
        GridCell &cell = state.gridCell(row, column);
        if (column <= letters.size()) {
            cell.Letter = letters.at(column - 1);
            cell.Verdict = verdicts.at(column - 1);
        } else {
            cell.Verdict = V::UnusedColumn;
        }
    }
    return state;
}

} // namespace

class TestSpoken : public QObject {
    Q_OBJECT

private slots:
    void guessReadsEachLetterWithItsVerdict_data();
    void guessReadsEachLetterWithItsVerdict();
    void foundWordTellsTheNumbersDrawn_data();
    void foundWordTellsTheNumbersDrawn();
    void markingTellsOnlyWhatItMarkedOnThatCard();
    void newGameNamesWhatIsPlayed_data();
    void newGameNamesWhatIsPlayed();
    void continueUnderANewGameTellsWhatItDoesNow();
    void winTellsTheMarksAndTheLinesThatWon_data();
    void winTellsTheMarksAndTheLinesThatWon();
};

void TestSpoken::guessReadsEachLetterWithItsVerdict_data() {
    QTest::addColumn<QString>("secret");
    QTest::addColumn<int>("guessNumber");
    QTest::addColumn<QString>("guess");
    QTest::addColumn<QString>("spoken");
    // A white cell is no match even where its letter is in the word: the r's of "error" are all
    // taken by the exact ones.
    QTest::newRow("five letters") << "error" << 2 << "rrrrr"
                                  << "Guess 2: r no match, r exact, r exact, r no match, r exact";
    QTest::newRow("six, unused column unsaid")
        << "letter" << 1 << "settle"
        << "Guess 1: s no match, e exact, t exact, t exact, l in word, e in word";
    QTest::newRow("seven, fifth guess")
        << "baggage" << 5 << "cabbage"
        << "Guess 5: c no match, a exact, b in word, b no match, a exact, g exact, e exact";
}

// The guess is played through "Check Your Guess" after guesses that match nothing, so the
// verdicts spoken are the ones the game works out.
void TestSpoken::guessReadsEachLetterWithItsVerdict() {
    QFETCH(QString, secret);
    QFETCH(int, guessNumber);
    QFETCH(QString, guess);
    QFETCH(QString, spoken);
    const GameSettings settings = gamefixture::settingsFor(int(secret.size()));
    Random random;
    GameState state = gamefixture::gameWithSecret(settings, random, secret);
    for (int n = 1; n < guessNumber; ++n)
        gamefixture::guess(settings, state, random, gamefixture::wrongGuess(settings));
    gamefixture::guess(settings, state, random, guess);
    QCOMPARE(guessSpoken(state, guessNumber), spoken);
    if (guessNumber == GridRows)
        QCOMPARE(failedWordSpoken(settings, state), spoken);
}

void TestSpoken::foundWordTellsTheNumbersDrawn_data() {
    QTest::addColumn<int>("guessRow");
    QTest::addColumn<QList<int>>("drawn");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("first guess, ten numbers")
        << 2 << QList{7, 75, 1, 33, 12, 40, 3, 55, 61, 19}
        << "Found with guess 1. 10 numbers drawn: 7, 75, 1, 33, 12, 40, 3, 55, 61, 19";
    QTest::newRow("fifth guess, three")
        << 6 << QList{42, 9, 18} << "Found with guess 5. 3 numbers drawn: 42, 9, 18";
    // A pool that ran dry leaves the later slots empty; only what was drawn is told.
    QTest::newRow("one left in the pool")
        << 4 << QList{64} << "Found with guess 3. 1 number drawn: 64";
    QTest::newRow("pool empty") << 3 << QList<int>{} << "Found with guess 2. No numbers drawn";
}

void TestSpoken::foundWordTellsTheNumbersDrawn() {
    QFETCH(int, guessRow);
    QFETCH(QList<int>, drawn);
    QFETCH(QString, spoken);
    GameState state;
    state.GuessRow = guessRow;
    for (int i = 0; i < drawn.size(); ++i)
        state.DrawnNumbers.at(i) = drawn.at(i);
    QCOMPARE(foundWordSpoken(GameSettings{}, state), spoken);
}

void TestSpoken::markingTellsOnlyWhatItMarkedOnThatCard() {
    GameState state;
    // Player 1's card holds 1..25, player 2's 26..50, column by column.
    for (int k = 0; k < CardCellCount; ++k) {
        state.PlayerCard.at(0).at(k) = k + 1;
        state.PlayerCard.at(1).at(k) = k + 26;
    }
    const DrawSlots drawn{12, 30, 5, 60, 1, NoNumber, NoNumber, NoNumber, NoNumber, NoNumber};
    QCOMPARE(markedSpoken(state, 1, drawn),
             QStringLiteral("None of the numbers is on player 1's card"));

    // 12 and 5 marked by this draw, told in slot order; 1 is a free square, counted from the
    // start and not marked by the draw; 30 is on player 2's card only.
    state.PlayerMarks.at(0).at(11) = CardMark::Marked;
    state.PlayerMarks.at(0).at(4) = CardMark::Marked;
    state.PlayerMarks.at(0).at(0) = CardMark::FreeSquare;
    state.PlayerMarks.at(1).at(4) = CardMark::Marked;
    QCOMPARE(markedSpoken(state, 1, drawn), QStringLiteral("Marked on player 1's card: 12, 5"));
    QCOMPARE(markedSpoken(state, 2, drawn), QStringLiteral("Marked on player 2's card: 30"));
    QCOMPARE(markedSpoken(state, 1, DrawSlots{}), QStringLiteral("No numbers to mark"));
}

void TestSpoken::newGameNamesWhatIsPlayed_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("length");
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<bool>("free1");
    QTest::addColumn<bool>("free2");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("start-up") << 1 << 5 << Pattern::FiveInARow << false << false
                              << "New game: 5 letter words, Five in a Row, 1 player. "
                                 "Player 1's turn, word 1";
    QTest::newRow("two players") << 2 << 6 << Pattern::FourCorners << false << false
                                 << "New game: 6 letter words, Four Corners, 2 players. "
                                    "Player 1's turn, word 1";
    QTest::newRow("free squares")
        << 2 << 7 << Pattern::BoxMeIn << true << true
        << "New game: 7 letter words, Box Me In, 2 players, a free square on player 1's card, "
           "a free square on player 2's card. Player 1's turn, word 1";
    // Player 2's free square counts only while two play.
    QTest::newRow("player 2's square, one player")
        << 1 << 5 << Pattern::Blackout << false << true
        << "New game: 5 letter words, Blackout, 1 player. Player 1's turn, word 1";
}

void TestSpoken::newGameNamesWhatIsPlayed() {
    QFETCH(int, players);
    QFETCH(int, length);
    QFETCH(Pattern, pattern);
    QFETCH(bool, free1);
    QFETCH(bool, free2);
    QFETCH(QString, spoken);
    GameSettings settings;
    settings.PlayerCount = players;
    settings.WordLength = length;
    settings.GamePattern = pattern;
    settings.FreeSquare = {free1, free2};
    GameState state;
    state.CurrentPlayer = 1;
    state.WordCount = 1;
    QCOMPARE(newGameSpoken(settings, state), spoken);
}

void TestSpoken::continueUnderANewGameTellsWhatItDoesNow() {
    // A new game begun beneath a result panel: its Continue no longer ends the word the panel
    // showed, which the new game has thrown away.
    GameSettings settings;
    GameState state = withGuess(5, QStringLiteral("abcde"), QList<LetterVerdict>(5, V::NoMatch));
    state.CurrentPlayer = 1;
    state.WordCount = 1;
    state.GuessRow = 1;
    const QString spoken = QStringLiteral(
        "New game: 5 letter words, Five in a Row, 1 player. Player 1's turn, word 1. "
        "Continue ends Player 1's turn, word 1, with nothing to mark");
    QCOMPARE(foundWordSpoken(settings, state), spoken);
    QCOMPARE(failedWordSpoken(settings, state), spoken);
    state.CurrentPlayer = 2;
    state.WordCount = 3;
    QCOMPARE(turnSpoken(state), QStringLiteral("Player 2's turn, word 3"));
}

void TestSpoken::winTellsTheMarksAndTheLinesThatWon_data() {
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<QList<Line>>("full");
    QTest::addColumn<QString>("lines");
    QTest::newRow("one row") << Pattern::FiveInARow << QList{Line::Row3} << "row 3";
    QTest::newRow("column and diagonal")
        << Pattern::FiveInARow << QList{Line::Column5, Line::MainDiagonal}
        << "column 5 and the diagonal from the top left";
    QTest::newRow("three lines") << Pattern::FiveInARow
                                 << QList{Line::Row1, Line::Column1, Line::AntiDiagonal}
                                 << "row 1, column 1 and the diagonal from the top right";
    QTest::newRow("corners") << Pattern::FourCorners << QList<Line>{} << "the four corners";
    QTest::newRow("x") << Pattern::XMarksTheSpot << QList{Line::MainDiagonal, Line::AntiDiagonal}
                       << "both diagonals";
    QTest::newRow("box") << Pattern::BoxMeIn << QList<Line>{} << "the border of the card";
    QTest::newRow("blackout") << Pattern::Blackout << QList<Line>{} << "every square of the card";
}

void TestSpoken::winTellsTheMarksAndTheLinesThatWon() {
    QFETCH(Pattern, pattern);
    QFETCH(QList<Line>, full);
    QFETCH(QString, lines);
    GameSettings settings;
    settings.PlayerCount = 2;
    settings.GamePattern = pattern;
    GameState state;
    state.CurrentPlayer = 2;
    for (int k = 0; k < CardCellCount; ++k)
        state.PlayerCard.at(1).at(k) = k + 1;
    state.DrawnNumbers = {3,        70,       NoNumber, NoNumber, NoNumber,
                          NoNumber, NoNumber, NoNumber, NoNumber, NoNumber};
    state.PlayerMarks.at(1).at(2) = CardMark::Marked;
    for (const Line line : full)
        state.lineCounters(2).at(static_cast<std::size_t>(line)) = CardSide;
    QCOMPARE(winSpoken(settings, state),
             QStringLiteral("Marked on player 2's card: 3. Player 2 wins with ") + lines);
}

QTEST_MAIN(TestSpoken)
#include "tst_spoken.moc"
