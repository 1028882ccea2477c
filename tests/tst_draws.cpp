// The numbers a found word earns and how they leave the players' pools.
#include "gamefixture.h"

#include "game/draws.h"

#include <QSet>
#include <QTest>

using namespace plimso;
using namespace gamefixture;

namespace {

// Adds up the flags themselves, so the tests can compare the result with the pool's Remaining
// counter. The sum is a count as long as a flag is 0 or 1.
int flagsInPool(const NumberPool &pool) {
    int count = 0;
    for (auto flag : pool.InPool)
        count += flag;
    return count;
}

} // namespace

// Qt Test calls the private slots in turn and feeds a test from the slot of the same name ending
// in _data. The tests build their own GameState and Random, so none relies on what another has
// drawn.
class TestDraws : public QObject {
    Q_OBJECT

private slots:
    void drawCountByGuessRow_data();
    void drawCountByGuessRow();
    void successPanelFillsTheEarnedSlots_data();
    void successPanelFillsTheEarnedSlots();
    void successPanelDrawsForTheCurrentPlayer();
    void dryPoolFillsOnlySomeSlots();
    void emptyPoolDrawsNothing();
    void everyNumberIsDrawnOnceAGamePerPlayer_data();
    void everyNumberIsDrawnOnceAGamePerPlayer();
    void poolsAreIndependent();
    void seventyFiveCanBeDrawn();
    void drawsOfAGameAcrossWordsNeverRepeat();
    void newGamePutsTheNumbersBack();
};

// The row is the one after the winning guess, because checking a guess moves GuessRow on before
// the draws are counted. A word found with the first guess therefore arrives here as row 2 and
// earns ten. Rows outside 2 to 6 earn nothing, including the negative one.
void TestDraws::drawCountByGuessRow_data() {
    QTest::addColumn<int>("guessRow");
    QTest::addColumn<int>("count");
    QTest::newRow("row 0") << 0 << 0;
    QTest::newRow("row 1") << 1 << 0;
    QTest::newRow("first guess") << 2 << 10;
    QTest::newRow("second guess") << 3 << 9;
    QTest::newRow("third guess") << 4 << 7;
    QTest::newRow("fourth guess") << 5 << 5;
    QTest::newRow("fifth guess") << 6 << 3;
    QTest::newRow("row 7") << 7 << 0;
    QTest::newRow("row -1") << -1 << 0;
}

void TestDraws::drawCountByGuessRow() {
    QFETCH(int, guessRow);
    QFETCH(int, count);
    QCOMPARE(drawCount(guessRow), count);
}

// Uses the same table as the drawCount test, so the slots the panel fills are held to the same
// numbers as the function that counts them.
void TestDraws::successPanelFillsTheEarnedSlots_data() {
    drawCountByGuessRow_data();
}

void TestDraws::successPanelFillsTheEarnedSlots() {
    QFETCH(int, guessRow);
    QFETCH(int, count);
    const GameSettings settings;
    Random random;
    GameState state = newGame(settings, random);
    state.GuessRow = guessRow;

    ShowSuccessPanel(state, random);

    QVERIFY(state.PanelYesVisible);
    QSet<int> drawn;
    // Earned numbers fill the slots from the front. With row 4 the count is 7: slots 0 to 6 hold
    // numbers, slots 7 to 9 keep the NoNumber of a new game, and 68 numbers remain in the pool.
    for (int slot = 0; slot < DrawSlotCount; ++slot) {
        const int number = state.DrawnNumbers.at(slot);
        if (slot < count) {
            QVERIFY2(number >= 1 && number <= 75, qPrintable(QString::number(number)));
            QVERIFY(!state.pool(1).contains(number));
            drawn.insert(number);
        } else {
            QCOMPARE(number, NoNumber);
        }
    }
    // A set drops duplicates, so its size reaches count only if the drawn numbers all differ.
    QCOMPARE(int(drawn.size()), count);
    // The counter and the flags are stored separately and have to fall together; checking one
    // would not show the other drifting.
    QCOMPARE(state.pool(1).Remaining, 75 - count);
    QCOMPARE(flagsInPool(state.pool(1)), 75 - count);
    QCOMPARE(state.pool(2).Remaining, 75);
}

void TestDraws::successPanelDrawsForTheCurrentPlayer() {
    GameSettings settings;
    settings.PlayerCount = 2;
    Random random;
    GameState state = newGame(settings, random);
    state.CurrentPlayer = 2;
    state.GuessRow = 3;

    ShowSuccessPanel(state, random);

    // Row 3 earns nine draws, and 75 - 9 = 66. They must come from the pool of CurrentPlayer, with
    // player 1's pool still full.
    QCOMPARE(state.pool(2).Remaining, 66);
    QCOMPARE(state.pool(1).Remaining, 75);
    QCOMPARE(flagsInPool(state.pool(1)), 75);
    for (int slot = 0; slot < 9; ++slot)
        QVERIFY(!state.pool(2).contains(state.DrawnNumbers.at(slot)));
}

void TestDraws::dryPoolFillsOnlySomeSlots() {
    const GameSettings settings;
    Random random;
    GameState state = newGame(settings, random);
    // Four numbers for seven due draws: slots 0 to 3 get them, slots 4 to 6 get NoNumber, and
    // slots 7 to 9 are not written at all.
    keepOnly(state, 1, {3, 17, 42, 75});
    state.GuessRow = 4; // seven due
    // The slots beyond the seventh are left as they are.
    state.DrawnNumbers.at(7) = 8;
    state.DrawnNumbers.at(8) = 9;
    state.DrawnNumbers.at(9) = 10;

    ShowSuccessPanel(state, random);

    // Collected as a set because the order of the draws is random; what is fixed is that the
    // numbers come before the empty slots.
    QSet<int> firstFour;
    for (int slot = 0; slot < 4; ++slot)
        firstFour.insert(state.DrawnNumbers.at(slot));
    QCOMPARE(firstFour, (QSet<int>{3, 17, 42, 75}));
    for (int slot = 4; slot < 7; ++slot)
        QCOMPARE(state.DrawnNumbers.at(slot), NoNumber);
    QCOMPARE(state.DrawnNumbers.at(7), 8);
    QCOMPARE(state.DrawnNumbers.at(8), 9);
    QCOMPARE(state.DrawnNumbers.at(9), 10);
    QCOMPARE(state.pool(1).Remaining, 0);
    QCOMPARE(flagsInPool(state.pool(1)), 0);
}

void TestDraws::emptyPoolDrawsNothing() {
    const GameSettings settings;
    Random random;
    GameState state = newGame(settings, random);
    keepOnly(state, 1, {});
    // Drawing from an empty pool is an ordinary case that returns NoNumber, and the counter must
    // stay at 0 rather than go negative.
    QCOMPARE(DrawNumber(state, random, 1), NoNumber);
    QCOMPARE(state.pool(1).Remaining, 0);
}

void TestDraws::everyNumberIsDrawnOnceAGamePerPlayer_data() {
    QTest::addColumn<int>("clockValue");
    QTest::newRow("clock 1234") << 1234;
    QTest::newRow("clock 0") << 0;
    // The last millisecond of a day: 24 * 60 * 60 * 1000 - 1.
    QTest::newRow("clock just before midnight") << 86'399'999;
}

void TestDraws::everyNumberIsDrawnOnceAGamePerPlayer() {
    QFETCH(int, clockValue);
    GameSettings settings;
    settings.PlayerCount = 2;
    Random random;
    GameState state = newGame(settings, random, clockValue);
    // Player 1's pool is run dry before player 2 starts, so player 2 getting all 75 also shows
    // that the pools are separate.
    for (int player = 1; player <= 2; ++player) {
        QSet<int> seen;
        for (int draw = 0; draw < 75; ++draw) {
            const int number = DrawNumber(state, random, player);
            QVERIFY(number >= 1 && number <= 75);
            QVERIFY2(!seen.contains(number), qPrintable(QString::number(number)));
            seen.insert(number);
        }
        // All 75, so 0 never and 75 once.
        QCOMPARE(int(seen.size()), 75);
        // The 76th draw finds nothing left.
        QCOMPARE(DrawNumber(state, random, player), NoNumber);
        QCOMPARE(state.pool(player).Remaining, 0);
    }
}

void TestDraws::poolsAreIndependent() {
    GameSettings settings;
    settings.PlayerCount = 2;
    Random random;
    GameState state = newGame(settings, random);
    keepOnly(state, 1, {42});
    QCOMPARE(DrawNumber(state, random, 1), 42);
    QVERIFY(state.pool(2).contains(42));
    QCOMPARE(state.pool(2).Remaining, 75);

    // Restocking player 2 must leave player 1's pool as empty as the draw above made it.
    keepOnly(state, 2, {42});
    QCOMPARE(DrawNumber(state, random, 2), 42);
    QCOMPARE(state.pool(1).Remaining, 0);
}

void TestDraws::seventyFiveCanBeDrawn() {
    const GameSettings settings;
    Random random;
    GameState state = newGame(settings, random);
    // 75 is the top of the range, the number an off-by-one in the draw would miss. With nothing
    // else in the pool the first draw has to return it.
    keepOnly(state, 1, {75});
    QCOMPARE(DrawNumber(state, random, 1), 75);
    // A full pool yields it too, at the latest when the pool runs dry.
    state = newGame(settings, random);
    bool sawSeventyFive = false;
    // Once 75 has turned up, the short circuit skips DrawNumber for the rest of the loop, so the
    // pool is not necessarily emptied here.
    for (int draw = 0; draw < 75; ++draw)
        sawSeventyFive = sawSeventyFive || DrawNumber(state, random, 1) == 75;
    QVERIFY(sawSeventyFive);
}

void TestDraws::drawsOfAGameAcrossWordsNeverRepeat() {
    GameSettings settings;
    settings.PlayerCount = 2;
    Random random;
    GameState state = newGame(settings, random);
    std::array<QSet<int>, 2> seen;
    // Alternating players, each word found with the first guess: eight words of ten draws
    // each take every number of both pools, the last one leaving two slots empty.
    for (int word = 0; word < 16; ++word) {
        // Even words go to player 1 and odd ones to player 2, so each gets eight of the sixteen.
        const int player = word % 2 + 1;
        state.CurrentPlayer = player;
        state.GuessRow = 2;
        ClearDrawSlots(state);
        ShowSuccessPanel(state, random);
        for (int number : state.DrawnNumbers) {
            // Seven words use up 70 of a player's numbers, so the eighth finds five left and the
            // other five of its ten slots hold NoNumber.
            if (number == NoNumber)
                continue;
            QVERIFY2(!seen.at(player - 1).contains(number), qPrintable(QString::number(number)));
            seen.at(player - 1).insert(number);
        }
    }
    QCOMPARE(int(seen.at(0).size()), 75);
    QCOMPARE(int(seen.at(1).size()), 75);
}

void TestDraws::newGamePutsTheNumbersBack() {
    const GameSettings settings;
    Random random;
    GameState state = newGame(settings, random);
    for (int draw = 0; draw < 30; ++draw)
        DrawNumber(state, random, 1);
    // Restarts the same used state, with 45 numbers left in pool 1, so the refill has to come from
    // StartNewGame itself.
    StartNewGame(settings, state, random, [] { return FixedTime; }, {});
    QCOMPARE(state.pool(1).Remaining, 75);
    QCOMPARE(flagsInPool(state.pool(1)), 75);
}

// The guiless main starts a QCoreApplication, so these tests need no display. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestDraws)
#include "tst_draws.moc"
