// The two Continue buttons, the turn change and the score of a game.
#include "gamefixture.h"

#include "game/daubing.h"
#include "game/facts.h"
#include "game/turns.h"

#include <QSet>
#include <QTest>

#include <vector>

using namespace plimso;
using namespace gamefixture;

namespace {

// The numbers come back in the order (1,1), (1,5), (5,1), (5,5). Callers may rely on it:
// winChangesNothingUntilTheNewGame skips the first entry because that is the free corner.
std::vector<int> cornerNumbers(const GameState &state, int player) {
    std::vector<int> numbers;
    for (int row : {1, 5})
        for (int column : {1, 5})
            numbers.push_back(state.cardCell(player, row, column).Number);
    return numbers;
}

// A found word that cannot win: the only number left to draw stands on no card.
void findWordWithoutWin(const GameSettings &settings, GameState &state, Random &random) {
    // The pool must be cut down before the word is found, since finding it draws the numbers that
    // Continue then marks. With 75 alone left, no mark is added and the turn simply passes on.
    keepOnly(state, state.CurrentPlayer, {75});
    QCOMPARE(findWord(settings, state, random), GuessOutcome::WordFound);
    QCOMPARE(ContinueAfterSuccess(settings, state, random), ContinueOutcome::NextTurnStarted);
}

// Plays one whole failed turn. A failing QCOMPARE returns from this helper, not from the test that
// called it, but the test is still recorded as failed.
void failWordAndContinue(const GameSettings &settings, GameState &state, Random &random) {
    QCOMPARE(failWord(settings, state, random), GuessOutcome::WordFailed);
    ContinueAfterFailure(settings, state, random);
}

// What every Continue leaves, whether the next turn or a new game followed.
void verifyWordCleared(const GameSettings &settings, const GameState &state) {
    // Rows and columns of the grid count from 1. With a five-letter word, columns 1 to 5 must read
    // NoMatch and any column beyond them UnusedColumn, so a new word must reset the verdicts by
    // length and not just blank the letters.
    for (int row = 1; row <= GridRows; ++row) {
        for (int column = 1; column <= GridColumns; ++column) {
            const GridCell &cell = state.gridCell(row, column);
            QVERIFY(cell.Letter.isEmpty());
            QCOMPARE(cell.Verdict, column <= settings.WordLength ? LetterVerdict::NoMatch
                                                                 : LetterVerdict::UnusedColumn);
        }
    }
    QVERIFY(noSlotFilled(state));
    // The value-initialised array is all zeros. The parentheses around it are needed, because the
    // macro would otherwise take the comma between the template arguments as the start of another
    // argument.
    QCOMPARE(state.LetterMarks, (std::array<std::int32_t, GridColumns>{}));
    QCOMPARE(state.GuessRow, 1);
    QCOMPARE(state.GuessText, QString());
    QVERIFY(!state.PanelYesVisible);
    QVERIFY(!state.PanelSorryVisible);
    QCOMPARE(state.SecretWord.size(), settings.WordLength);
    // SecretLetters counts from 0, unlike the grid. The slots past the end of the word must be
    // empty, so that letters of a longer word cannot linger behind a shorter one.
    for (int i = 0; i < GridColumns; ++i) {
        QCOMPARE(state.SecretLetters.at(i),
                 i < settings.WordLength ? QString(state.SecretWord.at(i)) : QString());
    }
}

} // namespace

// The class has no fields: each test builds its own settings, Random and GameState, so the tests
// can run in any order or singly.
class TestTurns : public QObject {
    Q_OBJECT

private slots:
    void onePlayerScoreRisesAfterEveryWord();
    void twoPlayersAlternateAndScoreAfterPlayerTwo();
    // Qt Test pairs a slot with the one of the same name ending in _data, and runs it once for
    // each row added there. Renaming one without the other breaks the pair.
    void winScoresTheWordOfTheWinningTurn_data();
    void winScoresTheWordOfTheWinningTurn();
    void winChangesNothingUntilTheNewGame();
    void foundWordMarksOnlyTheCurrentPlayersCard();
    void failedWordPassesTheTurnAndLeavesTheCard();
    void meterGrowsPastOneHundred();
    void everyContinueClearsTheWord_data();
    void everyContinueClearsTheWord();
    void nextTurnPicksANewWordOfTheLength();
    void newGameLeavesAResultPanelShowing_data();
    void newGameLeavesAResultPanelShowing();
    void guessUnderAResultPanelIsNotTaken_data();
    void guessUnderAResultPanelIsNotTaken();
};

// WordCount is the number of the word being played, so it starts at 1, and the meter shows four
// percent a word: 4, 8, 12. With one player, each finished turn moves the count on, found or
// failed.
void TestTurns::onePlayerScoreRisesAfterEveryWord() {
    const GameSettings settings = settingsFor(5, 1);
    Random random;
    GameState state = newGame(settings, random);
    QCOMPARE(state.WordCount, 1);
    QCOMPARE(meterPercent(state.WordCount), 4);

    findWordWithoutWin(settings, state, random);
    QCOMPARE(state.WordCount, 2);
    QCOMPARE(meterPercent(state.WordCount), 8);
    QCOMPARE(state.CurrentPlayer, 1);

    failWordAndContinue(settings, state, random);
    QCOMPARE(state.WordCount, 3);
    QCOMPARE(meterPercent(state.WordCount), 12);
    QCOMPARE(state.CurrentPlayer, 1);
}

// A word counts for both players, so the count rises when the turn goes back from player 2 to
// player 1. As player/word the test runs 1/1, 2/1, 1/2, 2/2, 1/3, and both players end one turn
// with a found word and one with a failed word.
void TestTurns::twoPlayersAlternateAndScoreAfterPlayerTwo() {
    const GameSettings settings = settingsFor(5, 2);
    Random random;
    GameState state = newGame(settings, random);

    findWordWithoutWin(settings, state, random); // player 1, word 1
    QCOMPARE(state.CurrentPlayer, 2);
    QCOMPARE(state.WordCount, 1);
    QCOMPARE(meterPercent(state.WordCount), 4);

    failWordAndContinue(settings, state, random); // player 2, word 1
    QCOMPARE(state.CurrentPlayer, 1);
    QCOMPARE(state.WordCount, 2);
    QCOMPARE(meterPercent(state.WordCount), 8);

    failWordAndContinue(settings, state, random); // player 1, word 2
    QCOMPARE(state.CurrentPlayer, 2);
    QCOMPARE(state.WordCount, 2);
    QCOMPARE(meterPercent(state.WordCount), 8);

    findWordWithoutWin(settings, state, random); // player 2, word 2
    QCOMPARE(state.CurrentPlayer, 1);
    QCOMPARE(state.WordCount, 3);
    QCOMPARE(meterPercent(state.WordCount), 12);
}

// The word column is the WordCount at which the win must come, and also the one that must still
// stand after it.
void TestTurns::winScoresTheWordOfTheWinningTurn_data() {
    QTest::addColumn<int>("playerCount");
    QTest::addColumn<int>("winner");
    QTest::addColumn<int>("word");
    QTest::newRow("one player, first word") << 1 << 1 << 1;
    QTest::newRow("one player, third word") << 1 << 1 << 3;
    QTest::newRow("player 1, first word") << 2 << 1 << 1;
    QTest::newRow("player 2, first word") << 2 << 2 << 1;
    QTest::newRow("player 1, second word") << 2 << 1 << 2;
    QTest::newRow("player 2, second word") << 2 << 2 << 2;
}

void TestTurns::winScoresTheWordOfTheWinningTurn() {
    QFETCH(int, playerCount);
    QFETCH(int, winner);
    QFETCH(int, word);
    GameSettings settings = settingsFor(5, playerCount);
    settings.GamePattern = Pattern::FourCorners;
    Random random;
    GameState state = newGame(settings, random);

    // The turns before the winning one end every way a turn can end without a win.
    for (int turn = 0; state.WordCount != word || state.CurrentPlayer != winner; ++turn) {
        // The limit keeps a turn change that never reaches the wanted word and player from looping
        // for ever. The longest row, player 2 on the second word, needs three turns: failed,
        // found, failed.
        QVERIFY(turn < 10);
        if (turn % 2 == 0)
            failWordAndContinue(settings, state, random);
        else
            findWordWithoutWin(settings, state, random);
    }
    // With the pool holding nothing but the winner's four corners, the draws cannot go to other
    // squares, and the Four Corners pattern can be completed in this one turn.
    keepOnly(state, winner, cornerNumbers(state, winner));
    QCOMPARE(findWord(settings, state, random, 2), GuessOutcome::WordFound);

    QCOMPARE(ContinueAfterSuccess(settings, state, random), ContinueOutcome::Win);
    // A win returns before the turn changes. For one player winning on the first word the count
    // therefore stays 1, where an ordinary Continue would have made it 2.
    QCOMPARE(state.WordCount, word);
    QCOMPARE(state.CurrentPlayer, winner);
    QVERIFY(TestWin(settings, state, winner));
}

void TestTurns::winChangesNothingUntilTheNewGame() {
    GameSettings settings = settingsFor(5, 2);
    settings.GamePattern = Pattern::FourCorners;
    // FreeSquare holds one flag per player, player 1 first. Under Four Corners the free square is
    // the corner at (1,1), as the checks on the new game show.
    settings.FreeSquare = {true, true};
    Random random;
    GameState state = newGame(settings, random);
    // Player 1's failed word hands the turn to player 2. The win then belongs to player 2, and the
    // return to player 1 in the new game can be seen.
    failWordAndContinue(settings, state, random);
    // Player 2 has the free corner and needs only the other three.
    const std::vector<int> corners = cornerNumbers(state, 2);
    keepOnly(state, 2, {corners.begin() + 1, corners.end()});
    QCOMPARE(findWord(settings, state, random), GuessOutcome::WordFound);
    const QString secret = state.SecretWord;

    QCOMPARE(ContinueAfterSuccess(settings, state, random), ContinueOutcome::Win);

    // The winner dialog sees the game as the marking left it.
    QVERIFY(!state.PanelYesVisible);
    QCOMPARE(state.SecretWord, secret);
    QCOMPARE(state.gridCell(1, 1).Verdict, LetterVerdict::Exact);
    // The guess row has moved past the first row and stays there. A cleared word would have put it
    // back to 1.
    QCOMPARE(state.GuessRow, 2);
    // The three numbers may be drawn in any order, so the first three slots are compared as a set.
    QCOMPARE(QSet<int>(state.DrawnNumbers.begin(), state.DrawnNumbers.begin() + 3),
             (QSet<int>{corners.at(1), corners.at(2), corners.at(3)}));
    QCOMPARE(state.cardCell(2, 5, 5).Mark, CardMark::Marked);
    // Three drawn corners and the free one make four.
    QCOMPARE(state.lineCount(2, Line::Corners), 4);
    QCOMPARE(state.CurrentPlayer, 2);
    QCOMPARE(state.WordCount, 1);

    // Then the window starts the next game, with the same settings and player 1.
    StartNewGame(settings, state, random, [] { return FixedTime; }, {});
    verifyWordCleared(settings, state);
    QCOMPARE(state.CurrentPlayer, 1);
    QCOMPARE(state.WordCount, 1);
    QCOMPARE(meterPercent(state.WordCount), 4);
    // The count falls from 4 to 1, because the new card starts with its free corner alone.
    QCOMPARE(state.lineCount(2, Line::Corners), 1);
    QCOMPARE(state.cardCell(2, 1, 1).Mark, CardMark::FreeSquare);
}

void TestTurns::foundWordMarksOnlyTheCurrentPlayersCard() {
    const GameSettings settings = settingsFor(5, 2);
    Random random;
    GameState state = newGame(settings, random);
    failWordAndContinue(settings, state, random);
    // The copy is taken after player 1's failed word, so that differences found later can come
    // only from player 2's turn.
    const GameState before = state;
    // Two numbers stand on player 2's card and 75 on none, so three draws must give exactly two
    // marks.
    const std::vector<int> numbers{state.cardCell(2, 2, 4).Number, state.cardCell(2, 3, 1).Number,
                                   75};
    keepOnly(state, 2, numbers);

    QCOMPARE(findWord(settings, state, random, 3), GuessOutcome::WordFound);
    QCOMPARE(ContinueAfterSuccess(settings, state, random), ContinueOutcome::NextTurnStarted);

    QCOMPARE(state.cardCell(2, 2, 4).Mark, CardMark::Marked);
    QCOMPARE(state.cardCell(2, 3, 1).Mark, CardMark::Marked);
    QCOMPARE(state.lineCount(2, Line::Total), 2);
    QVERIFY(sameCard(state, before, 1));
    QCOMPARE(state.lineCounters(1), before.lineCounters(1));
    // Each player draws from a pool of their own, so player 2's draws must leave player 1's count
    // of remaining numbers alone.
    QCOMPARE(state.pool(1).Remaining, before.pool(1).Remaining);
}

void TestTurns::failedWordPassesTheTurnAndLeavesTheCard() {
    const GameSettings settings = settingsFor(5, 2);
    Random random;
    GameState state = newGame(settings, random);
    const GameState before = state;

    QCOMPARE(failWord(settings, state, random), GuessOutcome::WordFailed);
    ContinueAfterFailure(settings, state, random);

    QCOMPARE(state.CurrentPlayer, 2);
    QCOMPARE(state.WordCount, 1);
    QVERIFY(sameCard(state, before, 1));
    QVERIFY(sameCard(state, before, 2));
    QCOMPARE(state.lineCounters(1), before.lineCounters(1));
    // A failed word draws nothing, so the full pool of 75 is still there.
    QCOMPARE(state.pool(1).Remaining, 75);
    verifyWordCleared(settings, state);
}

void TestTurns::meterGrowsPastOneHundred() {
    const GameSettings settings = settingsFor(5, 1);
    Random random;
    GameState state = newGame(settings, random);
    for (int word = 2; word <= 30; ++word) {
        // Setting the flag by hand stands in for a failed word, which spares the loop from playing
        // out the guesses of 29 words.
        state.PanelSorryVisible = true;
        ContinueAfterFailure(settings, state, random);
        QCOMPARE(state.WordCount, word);
        QCOMPARE(meterPercent(state.WordCount), 4 * word);
    }
    // The meter is not capped: word 25 gives 100, word 26 gives 104 and word 30 gives 120.
    QCOMPARE(meterPercent(state.WordCount), 120);
}

void TestTurns::everyContinueClearsTheWord_data() {
    QTest::addColumn<int>("wordLength");
    QTest::addColumn<QString>("ending");
    for (int length : AllWordLengths) {
        for (const char *ending : {"found", "failed", "won"})
            QTest::addRow("%d letters, %s", length, ending) << length << QString(ending);
    }
}

void TestTurns::everyContinueClearsTheWord() {
    QFETCH(int, wordLength);
    QFETCH(QString, ending);
    GameSettings settings = settingsFor(wordLength, 1);
    settings.GamePattern = Pattern::FourCorners;
    Random random;
    GameState state = newGame(settings, random);
    // Marks left over from an evaluation would show here.
    state.LetterMarks.fill(1);

    if (ending == u"found") {
        // The pool is cut to three numbers so that 1 is sure to be among the draws. The next line
        // then puts 1 on the top left corner, which gives this turn a square to mark.
        keepOnly(state, 1, {75, 1, 2});
        state.PlayerCard.at(0).at(cardIndex(1, 1)) = 1; // one corner, no win
        QCOMPARE(findWord(settings, state, random, 2), GuessOutcome::WordFound);
        QCOMPARE(ContinueAfterSuccess(settings, state, random), ContinueOutcome::NextTurnStarted);
        QCOMPARE(state.cardCell(1, 1, 1).Mark, CardMark::Marked);
    } else if (ending == u"failed") {
        failWordAndContinue(settings, state, random);
    } else {
        // Winning does not clear the word by itself. In this branch it is StartNewGame that must
        // leave the state verifyWordCleared expects.
        keepOnly(state, 1, cornerNumbers(state, 1));
        QCOMPARE(findWord(settings, state, random, 4), GuessOutcome::WordFound);
        QCOMPARE(ContinueAfterSuccess(settings, state, random), ContinueOutcome::Win);
        StartNewGame(settings, state, random, [] { return FixedTime; }, {});
    }
    verifyWordCleared(settings, state);
}

void TestTurns::nextTurnPicksANewWordOfTheLength() {
    for (int length : AllWordLengths) {
        const GameSettings settings = settingsFor(length, 1);
        Random random;
        GameState state = newGame(settings, random);
        QSet<QString> words;
        for (int turn = 0; turn < 20; ++turn) {
            // The marks are dirtied again before each turn, so that every pass proves NextTurn
            // clears them and not just the first.
            state.LetterMarks.fill(1);
            NextTurn(settings, state, random);
            verifyWordCleared(settings, state);
            words.insert(state.SecretWord);
        }
        // Words are picked at random and may repeat, so the test asks for more than 10 different
        // ones in 20 turns instead of 20.
        QVERIFY(words.size() > 10);
    }
}

void TestTurns::newGameLeavesAResultPanelShowing_data() {
    QTest::addColumn<int>("playerCount");
    QTest::addColumn<bool>("found");
    QTest::newRow("one player, success panel") << 1 << true;
    QTest::newRow("one player, sorry panel") << 1 << false;
    QTest::newRow("two players, success panel") << 2 << true;
    QTest::newRow("two players, sorry panel") << 2 << false;
}

void TestTurns::newGameLeavesAResultPanelShowing() {
    QFETCH(int, playerCount);
    QFETCH(bool, found);
    GameSettings settings = settingsFor(5, playerCount);
    settings.FreeSquare = {true, false};
    Random random;
    GameState state = newGame(settings, random);
    if (found)
        QCOMPARE(findWord(settings, state, random), GuessOutcome::WordFound);
    else
        QCOMPARE(failWord(settings, state, random), GuessOutcome::WordFailed);

    StartNewGame(settings, state, random, [] { return FixedTime; }, {});
    // StartNewGame deals a new game but leaves the panel flags as they were, so the player still
    // has to press Continue on the old result.
    QCOMPARE(state.PanelYesVisible, found);
    QCOMPARE(state.PanelSorryVisible, !found);
    // The copy is taken after the new game is dealt, since the cards to compare with are the new
    // ones.
    const GameState fresh = state;

    // The old game's found word must not count here: its Continue may neither mark the new card
    // nor win, and acts as a plain turn change.
    if (found)
        QCOMPARE(ContinueAfterSuccess(settings, state, random), ContinueOutcome::NextTurnStarted);
    else
        ContinueAfterFailure(settings, state, random);

    // The first word of the fresh game ends: nothing marked, the turn passes.
    QVERIFY(sameCard(state, fresh, 1));
    QVERIFY(sameCard(state, fresh, 2));
    QCOMPARE(state.lineCounters(1), fresh.lineCounters(1));
    QCOMPARE(state.lineCount(1, Line::Total), 1); // the free square only
    QCOMPARE(state.pool(1).Remaining, 75);
    // One player stays at player 1 and moves on to word 2, at 8 percent. With two players the turn
    // goes to player 2, still on word 1 at 4 percent.
    QCOMPARE(state.CurrentPlayer, playerCount == 1 ? 1 : 2);
    QCOMPARE(state.WordCount, playerCount == 1 ? 2 : 1);
    QCOMPARE(meterPercent(state.WordCount), playerCount == 1 ? 8 : 4);
    verifyWordCleared(settings, state);
}

void TestTurns::guessUnderAResultPanelIsNotTaken_data() {
    QTest::addColumn<bool>("found");
    QTest::newRow("success panel") << true;
    QTest::newRow("sorry panel") << false;
}

// The panel left by the last game covers the guess field: the fresh game's word can be neither
// found nor failed beneath it, so the two panels never show together and no word is skipped.
void TestTurns::guessUnderAResultPanelIsNotTaken() {
    QFETCH(bool, found);
    const GameSettings settings = settingsFor(5, 1);
    Random random;
    GameState state = newGame(settings, random);
    if (found)
        findWord(settings, state, random);
    else
        failWord(settings, state, random);
    StartNewGame(settings, state, random, [] { return FixedTime; }, {});
    const GameState fresh = state;

    // The right word would normally be found and the wrong one would use up a guess row, so trying
    // both covers each way a guess could be taken. The list copies both texts before the loop
    // starts.
    for (const QString &text : {state.SecretWord, wrongGuess(settings)}) {
        state.GuessText = text;
        QCOMPARE(CheckGuess(settings, state, random), GuessOutcome::Covered);
        QCOMPARE(state.GuessGrid, fresh.GuessGrid);
        QCOMPARE(state.GuessRow, 1);
        QCOMPARE(state.PanelYesVisible, found);
        QCOMPARE(state.PanelSorryVisible, !found);
        QCOMPARE(state.DrawnNumbers, fresh.DrawnNumbers);
        // A refused guess leaves the typed text in the field, whereas a Continue empties it.
        QCOMPARE(state.GuessText, text);
    }
}

// The guiless main creates a QCoreApplication, so these tests of the game rules run without a
// display. The moc file is included below because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_GUILESS_MAIN(TestTurns)
#include "tst_turns.moc"
