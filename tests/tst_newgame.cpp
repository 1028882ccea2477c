// A new game: the deal, the pools, the cleared grid and the free squares.
#include "gamefixture.h"

#include "game/draws.h"
#include "game/facts.h"
#include "game/words/wordlists.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace plimso;
using namespace gamefixture;

Q_DECLARE_METATYPE(plimso::Pattern)
Q_DECLARE_METATYPE(plimso::Line)
Q_DECLARE_METATYPE(plimso::LetterVerdict)

namespace {

bool inList(const QString &word, int length) {
    const auto list = wordListFor(length);
    return std::any_of(list.begin(), list.end(), [&](std::string_view w) {
        return QString::fromLatin1(w.data(), 0 + qsizetype(w.size())) == word;
    });
}

} // namespace

class TestNewGame : public QObject {
    Q_OBJECT

private slots:
    void startsPlayerOneOnWordOne();
    void gridColumnsFollowTheWordLength_data();
    void gridColumnsFollowTheWordLength();
    void cardsHoldTwentyFiveDifferentNumbers();
    void sameSeedDealsSameCards();
    void cardsAreFilledColumnByColumn();
    void dealWipesMarksAndFreeSquares();
    void drawsNeverRepeatAndSkipZero();
    void emptyPoolDrawsNothing();
    void newGameRefillsBothPools();
    void freeSquaresByPattern_data();
    void freeSquaresByPattern();
};

void TestNewGame::startsPlayerOneOnWordOne() {
    Game game;
    // Leftovers of a game in progress that the new game must replace.
    game.state.CurrentPlayer = 2;
    game.state.GuessRow = 4;
    game.state.WordCount = 9;
    game.state.LetterMarks.fill(1);
    game.state.lineCount(1, Line::Row2) = 3;
    game.state.DrawnNumbers.fill(7);
    game.state.gridCell(2, 3) = {QStringLiteral("e"), LetterVerdict::InWord};
    game.state.GuessText = QStringLiteral("abc");
    game.state.PanelYesVisible = true;
    game.start();

    const GameState &s = game.state;
    QCOMPARE(s.CurrentPlayer, 1);
    QCOMPARE(s.GuessRow, 1);
    QCOMPARE(s.WordCount, 1);
    QCOMPARE(s.BestMeterPercent, 100);
    QCOMPARE(s.LabelGamePattern, std::nullopt); // only a pattern command renames it
    QVERIFY(s.GuessText.isEmpty());
    QCOMPARE(s.SecretWord.size(), 5);
    QVERIFY(inList(s.SecretWord, 5));
    QCOMPARE(s.SecretLetters.at(0), s.SecretWord.left(1));
    QVERIFY(s.SecretLetters.at(5).isEmpty() && s.SecretLetters.at(6).isEmpty());
    QVERIFY(std::all_of(s.LetterMarks.begin(), s.LetterMarks.end(), [](int m) { return m == 0; }));
    for (int p = 1; p <= 2; ++p) {
        QCOMPARE(s.pool(p).Remaining, 75);
        QVERIFY(std::all_of(s.lineCounters(p).begin(), s.lineCounters(p).end(),
                            [](int n) { return n == 0; }));
    }
    QVERIFY(noSlotFilled(s));
    QCOMPARE(s.gridCell(2, 3), GridCell{});
    // A panel showing when the game changed stays showing.
    QVERIFY(s.PanelYesVisible);
}

void TestNewGame::gridColumnsFollowTheWordLength_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<LetterVerdict>("sixth");
    QTest::addColumn<LetterVerdict>("seventh");
    const auto open = LetterVerdict::NoMatch;
    const auto unused = LetterVerdict::UnusedColumn;
    QTest::newRow("5 letters") << 5 << unused << unused;
    QTest::newRow("6 letters") << 6 << open << unused;
    QTest::newRow("7 letters") << 7 << open << open;
}

void TestNewGame::gridColumnsFollowTheWordLength() {
    QFETCH(int, length);
    QFETCH(LetterVerdict, sixth);
    QFETCH(LetterVerdict, seventh);
    Game game;
    game.settings.WordLength = length;
    game.start();
    for (int r = 1; r <= GridRows; ++r) {
        for (int c = 1; c <= 5; ++c)
            QCOMPARE(game.state.gridCell(r, c).Verdict, LetterVerdict::NoMatch);
        QCOMPARE(game.state.gridCell(r, 6).Verdict, sixth);
        QCOMPARE(game.state.gridCell(r, 7).Verdict, seventh);
    }
    QCOMPARE(game.state.SecretWord.size(), length);
    QVERIFY(inList(game.state.SecretWord, length));
}

void TestNewGame::cardsHoldTwentyFiveDifferentNumbers() {
    Game game;
    bool sharedNumber = false;
    for (int seed = 0; seed < 86'400'000; seed += 86'400'000 / 500) {
        game.now = seed;
        game.start();
        std::array<QSet<int>, 2> cards;
        for (int p = 0; p < 2; ++p) {
            for (int k = 0; k < CardCellCount; ++k) {
                const int number = game.state.PlayerCard.at(p).at(k);
                QVERIFY(number >= 1 && number <= 74);
                QCOMPARE(game.state.PlayerMarks.at(p).at(k), CardMark::None);
                cards.at(p).insert(number);
            }
            QCOMPARE(cards.at(p).size(), 25);
        }
        sharedNumber = sharedNumber || cards[0].intersects(cards[1]);
    }
    QVERIFY2(sharedNumber, "the two cards are dealt independently and may share numbers");
}

void TestNewGame::sameSeedDealsSameCards() {
    Game first;
    Game second;
    first.start();
    // The generator's history before the deal does not matter: the deal re-seeds it.
    second.random.seed(99);
    second.random.below(10);
    second.start();
    QCOMPARE(first.state.PlayerCard, second.state.PlayerCard);
    QCOMPARE(first.state.SecretWord, second.state.SecretWord);
    second.now += 1;
    second.start();
    QVERIFY(first.state.PlayerCard != second.state.PlayerCard);
}

void TestNewGame::cardsAreFilledColumnByColumn() {
    Game game;
    game.start();
    // The deal's numbers in the order they are dealt: the clock's seed, 1..74, no repeats.
    Random random;
    random.seed(static_cast<std::uint32_t>(game.now));
    for (int player = 1; player <= 2; ++player) {
        QList<int> dealt;
        while (dealt.size() < CardCellCount) {
            const int number = random.below(HighestDealtNumber) + 1;
            if (!dealt.contains(number))
                dealt.append(number);
        }
        for (int k = 0; k < CardCellCount; ++k)
            QCOMPARE(game.state.cardCell(player, k % CardSide + 1, k / CardSide + 1).Number,
                     dealt.at(k));
    }
}

void TestNewGame::dealWipesMarksAndFreeSquares() {
    Game game;
    game.settings.FreeSquare = {true, true};
    game.start();
    QCOMPARE(game.state.cardCell(1, 3, 3).Mark, CardMark::FreeSquare);
    game.state.cardMark(1, 1, 1) = CardMark::Marked;
    game.state.cardMark(2, 5, 5) = CardMark::Marked;
    game.settings.FreeSquare = {false, false};
    game.start();
    for (const auto &marks : game.state.PlayerMarks) {
        for (CardMark mark : marks)
            QCOMPARE(mark, CardMark::None);
    }
}

void TestNewGame::drawsNeverRepeatAndSkipZero() {
    Game game;
    bool drew75 = false;
    for (int round = 0; round < 20; ++round) {
        game.now = 1000 * round;
        game.start();
        for (int p = 1; p <= 2; ++p) {
            QSet<int> drawn;
            for (int i = 0; i < 75; ++i) {
                const int number = DrawNumber(game.state, game.random, p);
                QVERIFY(number >= 1 && number <= 75);
                QVERIFY2(!drawn.contains(number), qPrintable(QString::number(number)));
                drawn.insert(number);
                drew75 = drew75 || number == 75;
            }
            QCOMPARE(game.state.pool(p).Remaining, 0);
        }
    }
    QVERIFY(drew75);
}

void TestNewGame::emptyPoolDrawsNothing() {
    Game game;
    game.start();
    for (int i = 0; i < 75; ++i)
        DrawNumber(game.state, game.random, 1);
    QCOMPARE(DrawNumber(game.state, game.random, 1), NoNumber);
    QCOMPARE(game.state.pool(1).Remaining, 0);
    // Player 2's pool is untouched by player 1's draws.
    QCOMPARE(game.state.pool(2).Remaining, 75);
}

void TestNewGame::newGameRefillsBothPools() {
    Game game;
    game.start();
    for (int p = 1; p <= 2; ++p) {
        for (int i = 0; i < 40; ++i)
            DrawNumber(game.state, game.random, p);
    }
    game.start();
    for (int p = 1; p <= 2; ++p) {
        QCOMPARE(game.state.pool(p).Remaining, 75);
        for (int n = 1; n <= 75; ++n)
            QVERIFY(game.state.pool(p).contains(n));
    }
}

void TestNewGame::freeSquaresByPattern_data() {
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("place"); // the free square stands at (place, place)
    QTest::addColumn<QList<Line>>("preset");
    const QList<Line> corner{Line::Corners, Line::Total, Line::Row1, Line::Column1,
                             Line::MainDiagonal};
    const QList<Line> centre{Line::Total, Line::Row3, Line::Column3, Line::MainDiagonal,
                             Line::AntiDiagonal};
    for (int player = 1; player <= 2; ++player) {
        QTest::addRow("four corners, player %d", player)
            << Pattern::FourCorners << player << 1 << corner;
        QTest::addRow("box me in, player %d", player) << Pattern::BoxMeIn << player << 1 << corner;
        QTest::addRow("five in a row, player %d", player)
            << Pattern::FiveInARow << player << 3 << centre;
        QTest::addRow("blackout, player %d", player) << Pattern::Blackout << player << 3 << centre;
        QTest::addRow("x marks the spot, player %d", player)
            << Pattern::XMarksTheSpot << player << 3 << centre;
    }
}

void TestNewGame::freeSquaresByPattern() {
    QFETCH(Pattern, pattern);
    QFETCH(int, player);
    QFETCH(int, place);
    QFETCH(QList<Line>, preset);
    Game game;
    game.settings.GamePattern = pattern;
    game.settings.FreeSquare.at(player - 1) = true;
    game.start();
    for (int r = 1; r <= CardSide; ++r) {
        for (int c = 1; c <= CardSide; ++c) {
            const bool free = r == place && c == place;
            QCOMPARE(game.state.cardCell(player, r, c).Mark,
                     free ? CardMark::FreeSquare : CardMark::None);
        }
    }
    for (int line = 0; line < LineCount; ++line) {
        const bool set = preset.contains(static_cast<Line>(line));
        QCOMPARE(game.state.lineCounters(player).at(line), set ? 1 : 0);
        QCOMPARE(game.state.lineCounters(3 - player).at(line), 0);
    }
    // The other player's card has no free square.
    for (CardMark mark : game.state.PlayerMarks.at(2 - player))
        QCOMPARE(mark, CardMark::None);
}

QTEST_GUILESS_MAIN(TestNewGame)
#include "tst_newgame.moc"
