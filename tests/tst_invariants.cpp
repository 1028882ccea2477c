// The rules a game keeps between actions: a sound game passes them, and each kind of damage a
// faulty rule could do is caught.
#include "invariants/invariants.h"

#include "game/daubing.h"
#include "gamefixture.h"

#include <QTest>

#include <algorithm>
#include <functional>

using namespace plimso;

namespace {

using Damage = std::function<void(GameState &)>;

// A two-player game with player 1's free square at the centre, halfway through player 1's
// first word: one wrong guess in row 1, then the word found, nine numbers drawn and the
// success panel showing.
struct Fixture {
    // The checks take both together, since what is sound in the state depends on the settings,
    // such as whose free square is chosen.
    GameSettings settings;
    GameState state;

    // The settings must be complete before the game is made from them. One Random serves both
    // calls, so the second goes on from where the first left off.
    Fixture() {
        settings.PlayerCount = 2;
        settings.FreeSquare = {true, false};
        Random random;
        state = gamefixture::newGame(settings, random, 45'678);
        gamefixture::findWord(settings, state, random, 2);
    }
};

// Marks the numbers on the player's card by the game's own marking, so that looks and counts
// agree, and leaves the slots as they were.
void markNumbers(GameState &state, int player, const QList<int> &numbers) {
    const auto kept = state.DrawnNumbers;
    // Empties the slots first, so that the marking sees only the given numbers and not those drawn
    // before. There must be no more numbers than slots.
    state.DrawnNumbers.fill(NoNumber);
    for (int i = 0; i < numbers.size(); ++i)
        state.DrawnNumbers.at(i) = numbers.at(i);
    DaubCard(state, player);
    state.DrawnNumbers = kept;
}

// Keeps the pool's flags and its count in step. A number already gone is left alone, so Remaining
// is never lowered twice for it.
void takeFromPool(GameState &state, int player, int number) {
    if (state.pool(player).contains(number)) {
        // Number n has its flag at n - 1, so number 1 is at index 0.
        state.pool(player).InPool.at(number - 1) = 0;
        --state.pool(player).Remaining;
    }
}

// A number of player 1's card that is not the free square and not among the drawn.
int undrawnNumberOfCard(const GameState &state) {
    for (int k = 0; k < CardCellCount; ++k) {
        const int number = state.PlayerCard.at(0).at(k);
        // Being in the pool still is what counts as undrawn. Cards are indexed from 0 but pools
        // are asked for by player number, so player 1 is 0 above and 1 here.
        if (k != cardIndex(3, 3) && state.pool(1).contains(number))
            return number;
    }
    // 0 tells that no such number is left on the card.
    return 0;
}

} // namespace

// Lets a Damage be stored in a QVariant, as a test data column requires. The macro must stand
// outside any namespace.
Q_DECLARE_METATYPE(Damage)

class TestInvariants : public QObject {
    Q_OBJECT

private slots:
    void soundGamePasses();
    void damageIsCaught_data();
    void damageIsCaught();
};

void TestInvariants::soundGamePasses() {
    Fixture game;
    QVERIFY(game.state.PanelYesVisible);
    // The fixture used two rows, so the next guess goes in row 3.
    QCOMPARE(game.state.GuessRow, 3);
    const InvariantReport report = checkGameInvariants(game.settings, game.state);
    QVERIFY2(report.failures.isEmpty(), qPrintable(report.failures.join(u'\n')));
    // A report with no failures would also come from a check that looked at next to nothing.
    QVERIFY(report.checked > 200);
}

// Each row pairs one change to a sound game with words from the failure it must cause. Rewording a
// failure message means changing its row here.
void TestInvariants::damageIsCaught_data() {
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("caught");

    QTest::newRow("a number drawn twice")
        << Damage([](GameState &s) { s.DrawnNumbers.at(1) = s.DrawnNumbers.at(0); })
        << "a second time";
    // The count is raised along with the flag, so the pool still adds up and the drawn number is
    // what gives the damage away.
    QTest::newRow("a draw that leaves its number in the pool") << Damage([](GameState &s) {
        s.pool(1).InPool.at(s.DrawnNumbers.at(0) - 1) = 1;
        ++s.pool(1).Remaining;
    }) << "still in player 1's pool";
    QTest::newRow("a remaining count out of step with the pool")
        << Damage([](GameState &s) { --s.pool(1).Remaining; }) << "remaining but holds";
    QTest::newRow("a mark on the other player's card")
        << Damage([](GameState &s) { s.cardMark(2, 1, 2) = CardMark::Marked; })
        << "marked but was never drawn";
    QTest::newRow("a free square where none was chosen")
        << Damage([](GameState &s) { s.cardMark(1, 2, 2) = CardMark::FreeSquare; })
        << "stray free square";
    QTest::newRow("a mark of a number never drawn")
        << Damage([](GameState &s) { markNumbers(s, 1, {undrawnNumberOfCard(s)}); })
        << "marked but was never drawn";
    QTest::newRow("a count the card does not show")
        << Damage([](GameState &s) { ++s.lineCount(1, Line::Row2); })
        << "row 2 count is 1 but the card shows 0";
    QTest::newRow("a row skipped")
        << Damage([](GameState &s) { s.GuessRow = 4; }) << "in a used row (GuessRow 4)";
    // In the sound game GuessRow is 3. Set to 2 it makes the filled row 2 count as unused, and set
    // to 4, as above, it makes the empty row 3 count as used.
    QTest::newRow("a row written but not counted")
        << Damage([](GameState &s) { s.GuessRow = 2; }) << "in an unused place (GuessRow 2)";
    QTest::newRow("a letter coloured wrongly") << Damage([](GameState &s) {
        GridCell &cell = s.gridCell(2, 1);
        // Picks a verdict that differs from the present one whatever that is; always writing Exact
        // could leave the cell unchanged.
        cell.Verdict =
            cell.Verdict == LetterVerdict::Exact ? LetterVerdict::InWord : LetterVerdict::Exact;
    }) << "L21";
    QTest::newRow("a label naming another pattern")
        << Damage([](GameState &s) { s.LabelGamePattern = Pattern::BoxMeIn; })
        << "LabelGame names pattern 8";
    QTest::newRow("the free square lost")
        << Damage([](GameState &s) { s.cardMark(1, 3, 3) = CardMark::None; }) << "(3, 3)";
    // Index 4 is the fifth letter, which the message counts from 1.
    QTest::newRow("secret letters out of step with the word")
        << Damage([](GameState &s) { s.SecretLetters.at(4) = QStringLiteral("-"); })
        << "secret letter 5";
    QTest::newRow("drawn numbers with the panel hidden")
        << Damage([](GameState &s) { s.PanelYesVisible = false; }) << "success panel is hidden";
    QTest::newRow("a completed pattern left standing") << Damage([](GameState &s) {
        QList<int> row;
        // Column 3 is left out because the free square already fills the centre, so four numbers
        // complete row 3.
        for (int column : {1, 2, 4, 5}) {
            const int number = s.PlayerCard.at(0).at(cardIndex(3, column));
            takeFromPool(s, 1, number);
            row << number;
        }
        markNumbers(s, 1, row);
    }) << "player 1's card shows the pattern complete";
}

void TestInvariants::damageIsCaught() {
    QFETCH(Damage, damage);
    QFETCH(QString, caught);
    Fixture game;
    // Shows the game sound beforehand, so a failure found later comes from the damage.
    QVERIFY(checkGameInvariants(game.settings, game.state).failures.isEmpty());

    damage(game.state);
    const QStringList failures = checkGameInvariants(game.settings, game.state).failures;
    // One change may break several rules, so the expected words need to be in only one of the
    // failures.
    const bool found = std::any_of(failures.begin(), failures.end(),
                                   [&](const QString &f) { return f.contains(caught); });
    QVERIFY2(
        found,
        qPrintable(QStringLiteral("looked for \"%1\" in:\n%2").arg(caught, failures.join(u'\n'))));
}

QTEST_MAIN(TestInvariants)
#include "tst_invariants.moc"
