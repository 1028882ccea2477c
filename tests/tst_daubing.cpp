// Marking drawn numbers on a card and the five winning patterns.
#include "gamefixture.h"

#include "game/daubing.h"
#include "game/facts.h"

#include <QTest>

#include <algorithm>
#include <utility>
#include <vector>

using namespace plimso;
using namespace gamefixture;

namespace {

using Cell = std::pair<int, int>; // row, column
using Cells = std::vector<Cell>;

// The switch has no default, so a value outside the five enumerators drops through to the null
// string at the end.
QString patternName(Pattern pattern) {
    switch (pattern) {
    case Pattern::FourCorners:
        return QStringLiteral("four corners");
    case Pattern::FiveInARow:
        return QStringLiteral("five in a row");
    case Pattern::Blackout:
        return QStringLiteral("blackout");
    case Pattern::XMarksTheSpot:
        return QStringLiteral("x marks the spot");
    case Pattern::BoxMeIn:
        return QStringLiteral("box me in");
    }
    return {};
}

// The centre belongs neither to the corners nor to the border, so those two patterns take corner
// {1, 1} instead. The cell returned must be part of the pattern, because the first test looks it
// up in patternCells() and erases it.
Cell freeSquareCell(Pattern pattern) {
    return pattern == Pattern::FourCorners || pattern == Pattern::BoxMeIn ? Cell{1, 1} : Cell{3, 3};
}

// Columns ascend, so {row, 5} comes last. patternCells() depends on this order, as its last cell
// is the one the tests leave out.
Cells rowCells(int row) {
    Cells cells;
    for (int column = 1; column <= 5; ++column)
        cells.push_back({row, column});
    return cells;
}

Cells columnCells(int column) {
    Cells cells;
    for (int row = 1; row <= 5; ++row)
        cells.push_back({row, column});
    return cells;
}

Cells mainDiagonalCells() {
    return {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
}

// Row and column add up to 6 in each cell, the same condition countsOf() uses for this diagonal.
Cells antiDiagonalCells() {
    return {{5, 1}, {4, 2}, {3, 3}, {2, 4}, {1, 5}};
}

bool contains(const Cells &cells, Cell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Keeps each cell once where lines cross. countsOf() counts every entry it is given, so a repeated
// cell would raise the expected counts, and dropping the last entry might not remove its cell from
// the list.
void addCells(Cells &to, const Cells &from) {
    for (Cell cell : from) {
        if (!contains(to, cell))
            to.push_back(cell);
    }
}

// The cells that complete the pattern; the last one is never a free square's.
Cells patternCells(Pattern pattern) {
    // Order matters, since callers drop the last cell to fall one short: {5, 5} for the corners
    // and blackout, {3, 5} for the row, {1, 5} for the X and {5, 4} for the box.
    Cells cells;
    switch (pattern) {
    case Pattern::FourCorners:
        cells = {{1, 1}, {1, 5}, {5, 1}, {5, 5}};
        break;
    case Pattern::FiveInARow:
        cells = rowCells(3);
        break;
    case Pattern::Blackout:
        for (int row = 1; row <= 5; ++row)
            addCells(cells, rowCells(row));
        break;
    case Pattern::XMarksTheSpot:
        // Five cells and then four more, as the shared centre {3, 3} is skipped the second time:
        // nine in all.
        addCells(cells, mainDiagonalCells());
        addCells(cells, antiDiagonalCells());
        break;
    case Pattern::BoxMeIn:
        // The corners are shared, so the four lines add 5, 4, 4 and 3 cells, 16 in all. Row 5
        // comes last and finds both its corners present, which leaves {5, 4} at the end.
        addCells(cells, rowCells(1));
        addCells(cells, columnCells(1));
        addCells(cells, columnCells(5));
        addCells(cells, rowCells(5));
        break;
    }
    return cells;
}

// Expected counts of a card with exactly these cells marked, straight from the line table.
LineCounters countsOf(const Cells &cells) {
    // Starts from zero and expects each cell at most once. Cell {3, 3} adds to the total, row 3,
    // column 3 and both diagonals; {1, 5} adds to the total, row 1, column 5, the anti-diagonal
    // and the corners; {2, 3} adds only to the total, its row and its column.
    LineCounters counts{};
    const auto add = [&](Line line) { ++counts.at(static_cast<int>(line)); };
    for (auto [row, column] : cells) {
        add(Line::Total);
        add(rowLine(row));
        add(columnLine(column));
        if (row == column)
            add(Line::MainDiagonal);
        if (row + column == 6)
            add(Line::AntiDiagonal);
        if ((row == 1 || row == 5) && (column == 1 || column == 5))
            add(Line::Corners);
    }
    return counts;
}

// Daubs the cells' numbers on the player's card, ten slots at a time as the draws would.
void daubCells(GameState &state, int player, const Cells &cells) {
    // A blackout's 25 cells go in as batches of 10, 10 and 5. The slots are cleared for each batch
    // because a short one writes only the first few.
    for (std::size_t first = 0; first < cells.size(); first += DrawSlotCount) {
        ClearDrawSlots(state);
        for (std::size_t k = first; k < cells.size() && k < first + DrawSlotCount; ++k) {
            auto [row, column] = cells.at(k);
            // The number is read off the card itself, so the tests can name cells without knowing
            // what was dealt. Subtracting first turns the position in the list into a slot from 0
            // to 9.
            state.DrawnNumbers.at(k - first) = state.cardCell(player, row, column).Number;
        }
        DaubCard(state, player);
    }
}

// Players count from 1 while FreeSquare is indexed from 0. Two players are set up whichever one is
// tested, so that the other card is there to be checked as untouched.
GameSettings settingsFor(Pattern pattern, int player, bool freeSquare) {
    GameSettings settings;
    settings.PlayerCount = 2;
    settings.GamePattern = pattern;
    settings.FreeSquare.at(player - 1) = freeSquare;
    return settings;
}

} // namespace

// Qt Test runs each private slot as a test and calls the matching _data slot first to fill its
// table. Each test deals its own game, so none depends on another having run.
class TestDaubing : public QObject {
    Q_OBJECT

private slots:
    void patternCompleteWinsAndOneShortDoesNot_data();
    void patternCompleteWinsAndOneShortDoesNot();
    void everyLineWinsFiveInARow_data();
    void everyLineWinsFiveInARow();
    void oneDiagonalWinsFiveInARowButNotXMarksTheSpot();
    void boxMeInNeedsAllFourBorderLines();
    void centreFeedsFiveCounts();
    void cornerFeedsFiveCounts();
    void freeSquaresDealtNumberMarksNothing();
    void numberDrawnForOnePlayerNeverMarksTheOther();
    void tenNumbersNoneOnTheCardChangeNothing();
    void emptySlotsMarkNothing();
    void slotsKeepTheirNumbersAfterDaubing();
    void winIsReadFromTheCountsOnly();
    void unknownPlayerOrPatternNeverWins();
    void countsAreComparedForEquality();
};

// Eight rows for each pattern: either player, with or without a free square, complete or one
// short.
void TestDaubing::patternCompleteWinsAndOneShortDoesNot_data() {
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<int>("player");
    QTest::addColumn<bool>("freeSquare");
    QTest::addColumn<bool>("complete");
    for (Pattern pattern : AllPatterns) {
        for (int player = 1; player <= 2; ++player) {
            for (bool freeSquare : {false, true}) {
                for (bool complete : {true, false}) {
                    QTest::addRow("%s, player %d, %s, %s", qPrintable(patternName(pattern)), player,
                                  freeSquare ? "free square" : "no free square",
                                  complete ? "complete" : "one short")
                        << pattern << player << freeSquare << complete;
                }
            }
        }
    }
}

void TestDaubing::patternCompleteWinsAndOneShortDoesNot() {
    QFETCH(Pattern, pattern);
    QFETCH(int, player);
    QFETCH(bool, freeSquare);
    QFETCH(bool, complete);
    const GameSettings settings = settingsFor(pattern, player, freeSquare);
    GameState state = newGame(settings);
    const Cell free = freeSquareCell(pattern);

    // Two lists are kept: marked is what should count on the card, daubed is what has to be drawn.
    // With four corners, a free square and one short, marked is {1, 1}, {1, 5}, {5, 1} and daubed
    // only the last two; the corner count reaches 3 and there is no win.
    Cells marked = patternCells(pattern);
    if (!complete)
        marked.pop_back();
    Cells daubed = marked;
    // The search always finds the cell, because it is in the pattern and is never the last one,
    // which may just have been dropped.
    if (freeSquare)
        daubed.erase(std::find(daubed.begin(), daubed.end(), free));
    // A free square alone must not win before any number is daubed.
    QVERIFY(!TestWin(settings, state, player));

    daubCells(state, player, daubed);

    QCOMPARE(TestWin(settings, state, player), complete);
    // The free square is counted although its number was never drawn. Without one the two lists
    // are the same.
    QCOMPARE(state.lineCounters(player), countsOf(freeSquare ? marked : daubed));
    for (int row = 1; row <= 5; ++row) {
        for (int column = 1; column <= 5; ++column) {
            const CardMark mark = state.cardCell(player, row, column).Mark;
            if (freeSquare && Cell{row, column} == free)
                QCOMPARE(mark, CardMark::FreeSquare);
            else if (contains(daubed, {row, column}))
                QCOMPARE(mark, CardMark::Marked);
            else
                QCOMPARE(mark, CardMark::None);
        }
    }
    // The other card is neither marked nor counted.
    const int other = 3 - player;
    // 3 - player swaps 1 and 2. Every count must be zero here, since only the tested player was
    // given a free square.
    QCOMPARE(state.lineCounters(other), LineCounters{});
}

// Twelve rows, one for each line that can win. The line travels as an int and is cast back in the
// test.
void TestDaubing::everyLineWinsFiveInARow_data() {
    QTest::addColumn<int>("line");
    for (int n = 1; n <= 5; ++n)
        QTest::addRow("row %d", n) << static_cast<int>(rowLine(n));
    for (int n = 1; n <= 5; ++n)
        QTest::addRow("column %d", n) << static_cast<int>(columnLine(n));
    QTest::newRow("main diagonal") << static_cast<int>(Line::MainDiagonal);
    QTest::newRow("anti-diagonal") << static_cast<int>(Line::AntiDiagonal);
}

void TestDaubing::everyLineWinsFiveInARow() {
    QFETCH(int, line);
    const auto which = static_cast<Line>(line);
    Cells cells;
    // The diagonals are matched by equality before the range check, so they cannot be mistaken for
    // columns. The rest relies on the rows standing before Column1 in Line and on each group being
    // consecutive: Column1 + 3 gives columnCells(4).
    if (which == Line::MainDiagonal)
        cells = mainDiagonalCells();
    else if (which == Line::AntiDiagonal)
        cells = antiDiagonalCells();
    else if (which >= Line::Column1)
        cells = columnCells(line - static_cast<int>(Line::Column1) + 1);
    else
        cells = rowCells(line - static_cast<int>(Line::Row1) + 1);
    GameSettings settings;
    settings.GamePattern = Pattern::FiveInARow;

    GameState shortOne = newGame(settings);
    // Leaving off the line's last cell must stop its count at 4. The full line is then daubed in a
    // fresh game, not added to this one.
    daubCells(shortOne, 1, Cells(cells.begin(), cells.end() - 1));
    QVERIFY(!TestWin(settings, shortOne, 1));
    QCOMPARE(shortOne.lineCount(1, which), 4);

    GameState state = newGame(settings);
    daubCells(state, 1, cells);
    QVERIFY(TestWin(settings, state, 1));
    QCOMPARE(state.lineCount(1, which), 5);
}

void TestDaubing::oneDiagonalWinsFiveInARowButNotXMarksTheSpot() {
    GameSettings x;
    x.GamePattern = Pattern::XMarksTheSpot;
    GameSettings fiveInARow;
    fiveInARow.GamePattern = Pattern::FiveInARow;
    GameState state = newGame(x);
    daubCells(state, 1, mainDiagonalCells());
    // The same state is judged under both settings, as TestWin() takes the pattern from the
    // settings it is passed.
    QVERIFY(!TestWin(x, state, 1));
    QVERIFY(TestWin(fiveInARow, state, 1));
    // The shared centre already stands on the other diagonal.
    QCOMPARE(state.lineCount(1, Line::AntiDiagonal), 1);
    // These four join the centre and take the anti-diagonal from 1 to 5.
    daubCells(state, 1, {{5, 1}, {4, 2}, {2, 4}, {1, 5}});
    QVERIFY(TestWin(x, state, 1));
}

void TestDaubing::boxMeInNeedsAllFourBorderLines() {
    GameSettings settings;
    settings.GamePattern = Pattern::BoxMeIn;
    GameState state = newGame(settings);
    Cells cells = patternCells(Pattern::BoxMeIn);
    // With this cell gone and the inner nine added, 24 of the 25 cells get daubed, yet row 5 stays
    // at 4 and the box is not won.
    cells.erase(std::find(cells.begin(), cells.end(), Cell{5, 3}));
    // The inner three by three never matter.
    for (int row = 2; row <= 4; ++row)
        for (int column = 2; column <= 4; ++column)
            cells.push_back({row, column});
    daubCells(state, 1, cells);
    QCOMPARE(state.lineCount(1, Line::Row1), 5);
    QCOMPARE(state.lineCount(1, Line::Column1), 5);
    QCOMPARE(state.lineCount(1, Line::Column5), 5);
    QCOMPARE(state.lineCount(1, Line::Row5), 4);
    QVERIFY(!TestWin(settings, state, 1));
    daubCells(state, 1, {{5, 3}});
    QVERIFY(TestWin(settings, state, 1));
}

void TestDaubing::centreFeedsFiveCounts() {
    const GameSettings settings;
    GameState state = newGame(settings);
    daubCells(state, 1, {{3, 3}});
    LineCounters expected{};
    for (Line line :
         {Line::Total, Line::Row3, Line::Column3, Line::MainDiagonal, Line::AntiDiagonal})
        expected.at(static_cast<int>(line)) = 1;
    // Comparing the whole array also catches a count that should have stayed at zero.
    QCOMPARE(state.lineCounters(1), expected);
}

void TestDaubing::cornerFeedsFiveCounts() {
    const GameSettings settings;
    GameState state = newGame(settings);
    // Here 1 + 5 = 6 puts the corner on the anti-diagonal; {1, 1} or {5, 5} would feed the main
    // one instead.
    daubCells(state, 1, {{1, 5}});
    LineCounters expected{};
    for (Line line : {Line::Corners, Line::Total, Line::Row1, Line::Column5, Line::AntiDiagonal})
        expected.at(static_cast<int>(line)) = 1;
    QCOMPARE(state.lineCounters(1), expected);
}

void TestDaubing::freeSquaresDealtNumberMarksNothing() {
    GameSettings settings;
    settings.GamePattern = Pattern::FourCorners;
    settings.FreeSquare = {true, false};
    GameState state = newGame(settings);
    // The card keeps the number dealt under the free square, so that number can still be drawn.
    const std::int32_t dealt = state.PlayerCard.at(0).at(cardIndex(1, 1));
    QCOMPARE(state.cardCell(1, 1, 1), (CardCell{dealt, CardMark::FreeSquare}));
    const GameState before = state;

    state.DrawnNumbers.at(0) = dealt;
    DaubCard(state, 1);

    QVERIFY(sameCard(state, before, 1));
    // The free corner already counts from the deal, so drawing its number must not count it again.
    // The corner count stays at 1, and the three corners daubed next bring it to the 4 that wins.
    QCOMPARE(state.lineCounters(1), before.lineCounters(1));
    // With the free corner the other three win.
    daubCells(state, 1, {{1, 5}, {5, 1}, {5, 5}});
    QVERIFY(TestWin(settings, state, 1));
}

void TestDaubing::numberDrawnForOnePlayerNeverMarksTheOther() {
    GameSettings settings;
    settings.PlayerCount = 2;
    GameState state = newGame(settings);
    // Make sure that player 2's card holds a number drawn for player 1.
    state.PlayerCard.at(1).at(cardIndex(2, 2)) = state.cardCell(1, 4, 4).Number;
    // Copied after the shared number is planted, so the comparison shows only what daubing did.
    const GameState before = state;

    daubCells(state, 1, {{4, 4}, {1, 1}, {2, 3}, {5, 5}});

    QCOMPARE(state.cardCell(1, 4, 4).Mark, CardMark::Marked);
    QVERIFY(sameCard(state, before, 2));
    QCOMPARE(state.lineCounters(2), LineCounters{});
}

void TestDaubing::tenNumbersNoneOnTheCardChangeNothing() {
    const GameSettings settings;
    GameState state = newGame(settings);
    std::vector<std::int32_t> notOnCard;
    // Walks down from 75 until ten numbers are found. A card of 25 cells leaves at least 50 of the
    // 75 unused, so the slots can always be filled.
    for (int number = 75; number >= 1 && int(notOnCard.size()) < DrawSlotCount; --number) {
        const auto &card = state.PlayerCard.at(0);
        if (std::find(card.begin(), card.end(), number) == card.end())
            notOnCard.push_back(number);
    }
    QCOMPARE(int(notOnCard.size()), DrawSlotCount);
    // Holds only while the card dealt to player 1 does not contain 75.
    QCOMPARE(notOnCard.front(), 75);
    for (int slot = 0; slot < DrawSlotCount; ++slot)
        state.DrawnNumbers.at(slot) = notOnCard.at(slot);
    const GameState before = state;

    DaubCard(state, 1);

    QVERIFY(sameCard(state, before, 1));
    QCOMPARE(state.lineCounters(1), LineCounters{});
    for (Pattern pattern : AllPatterns) {
        GameSettings any;
        any.GamePattern = pattern;
        QVERIFY(!TestWin(any, state, 1));
    }
    QCOMPARE(state.DrawnNumbers, before.DrawnNumbers);
}

void TestDaubing::emptySlotsMarkNothing() {
    const GameSettings settings;
    GameState state = newGame(settings);
    const GameState before = state;
    // Daubs straight after the deal, with no slot written by the test.
    DaubCard(state, 1);
    QVERIFY(sameCard(state, before, 1));
    QCOMPARE(state.lineCounters(1), LineCounters{});
}

void TestDaubing::slotsKeepTheirNumbersAfterDaubing() {
    const GameSettings settings;
    GameState state = newGame(settings);
    const std::int32_t onCard = state.cardCell(1, 2, 4).Number;
    // Empty slots stand between and after the real numbers, so the comparison also shows that gaps
    // are neither closed up nor filled.
    state.DrawnNumbers = {5,        onCard,   NoNumber, 75,       NoNumber,
                          NoNumber, NoNumber, NoNumber, NoNumber, NoNumber};
    const auto drawn = state.DrawnNumbers;
    DaubCard(state, 1);
    QCOMPARE(state.DrawnNumbers, drawn);
    QCOMPARE(state.cardCell(1, 2, 4).Mark, CardMark::Marked);
}

void TestDaubing::winIsReadFromTheCountsOnly() {
    GameSettings settings;
    settings.PlayerCount = 2;
    GameState state = newGame(settings);
    // Writes player 2's counts directly, with no number daubed. The values stay from one pattern
    // to the next, so each later check runs with the earlier counts still in place.
    const auto set = [&](Line line, int value) { state.lineCount(2, line) = value; };

    settings.GamePattern = Pattern::FourCorners;
    set(Line::Corners, 4);
    QVERIFY(TestWin(settings, state, 2));
    // Player 1's counts are still zero, so player 2's four corners must not win for player 1.
    QVERIFY(!TestWin(settings, state, 1));

    settings.GamePattern = Pattern::Blackout;
    set(Line::Total, 24);
    QVERIFY(!TestWin(settings, state, 2));
    set(Line::Total, 25);
    QVERIFY(TestWin(settings, state, 2));

    settings.GamePattern = Pattern::FiveInARow;
    // Four corners and a total of 25 are already set, but only a row, column or diagonal at 5 may
    // win here.
    QVERIFY(!TestWin(settings, state, 2));
    set(Line::Column4, 5);
    QVERIFY(TestWin(settings, state, 2));

    settings.GamePattern = Pattern::BoxMeIn;
    set(Line::Row1, 5);
    set(Line::Row5, 5);
    set(Line::Column1, 5);
    QVERIFY(!TestWin(settings, state, 2));
    set(Line::Column5, 5);
    QVERIFY(TestWin(settings, state, 2));

    settings.GamePattern = Pattern::XMarksTheSpot;
    set(Line::MainDiagonal, 5);
    QVERIFY(!TestWin(settings, state, 2));
    set(Line::AntiDiagonal, 5);
    QVERIFY(TestWin(settings, state, 2));
    // Nothing of the cards was looked at.
    QCOMPARE(state.cardCell(2, 1, 1).Mark, CardMark::None);
}

void TestDaubing::unknownPlayerOrPatternNeverWins() {
    GameSettings settings;
    GameState state = newGame(settings);
    Cells everyCell;
    for (int row = 1; row <= 5; ++row)
        addCells(everyCell, rowCells(row));
    // A full card's counts satisfy every pattern, as the loop below confirms. The refusals after
    // it can therefore come only from the player or the pattern value.
    state.lineCounters(1) = countsOf(everyCell);
    for (Pattern pattern : AllPatterns) {
        settings.GamePattern = pattern;
        QVERIFY(TestWin(settings, state, 1));
    }
    QVERIFY(!TestWin(settings, state, 0));
    QVERIFY(!TestWin(settings, state, 3));
    settings.GamePattern = static_cast<Pattern>(9);
    QVERIFY(!TestWin(settings, state, 1));
    // Every value in AllPatterns has just won with these counts, so 3 must not be one of them,
    // even though it is a small number like a real pattern's.
    settings.GamePattern = static_cast<Pattern>(3);
    QVERIFY(!TestWin(settings, state, 1));
}

// Because of this, daubing must never count a cell twice: a finished line pushed from 5 to 6 would
// stop winning.
void TestDaubing::countsAreComparedForEquality() {
    GameSettings settings;
    settings.GamePattern = Pattern::FiveInARow;
    GameState state = newGame(settings);
    // Counts past their largest never arise in play; a line of six is not a line of five.
    state.lineCount(1, Line::Row2) = 6;
    QVERIFY(!TestWin(settings, state, 1));
}

// Runs the tests without a GUI application, as nothing here needs a window. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDaubing)
#include "tst_daubing.moc"
