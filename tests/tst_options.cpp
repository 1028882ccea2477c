// The option commands' rules on the model alone: the guard, the players' free squares, the
// game label.
#include "game/facts.h"
#include "game/options.h"

#include <QTest>

using namespace plimso;

// Runs the option functions on plain GameSettings and GameState values, with no window, and
// compares the returned OptionChange with the fields the call left behind. Each test builds its
// own settings, so the slots share no state and can run in any order. One data-driven test sends a
// single value through one of three functions; the others chain calls on the same settings, so a
// later check depends on the earlier call. The metatype declarations let the two enums travel
// through QTest's data table.
Q_DECLARE_METATYPE(plimso::Pattern)
Q_DECLARE_METATYPE(plimso::OptionChange)

class TestOptions : public QObject {
    Q_OBJECT

private slots:
    void optionInForceChangesNothing_data();
    void optionInForceChangesNothing();
    void onePlayerDropsPlayerTwosFreeSquare();
    void twoPlayersKeepPlayerOnesFreeSquare();
    void patternNamesTheGameLabel();
    void freeSquareIsNeverGuarded();
};

void TestOptions::optionInForceChangesNothing_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("value");
    QTest::addColumn<OptionChange>("change");
    // The None rows name the values a default GameSettings starts with. If those defaults change,
    // these rows must change with them.
    QTest::newRow("1 player in force") << "players" << 1 << OptionChange::None;
    QTest::newRow("2 players") << "players" << 2 << OptionChange::NewGame;
    QTest::newRow("5 letters in force") << "length" << 5 << OptionChange::None;
    QTest::newRow("6 letters") << "length" << 6 << OptionChange::NewGame;
    QTest::newRow("7 letters") << "length" << 7 << OptionChange::NewGame;
    QTest::newRow("five in a row in force")
        << "pattern" << int(Pattern::FiveInARow) << OptionChange::None;
    QTest::newRow("four corners") << "pattern" << int(Pattern::FourCorners)
                                  << OptionChange::NewGame;
    QTest::newRow("box me in") << "pattern" << int(Pattern::BoxMeIn) << OptionChange::NewGame;
}

void TestOptions::optionInForceChangesNothing() {
    QFETCH(QString, command);
    QFETCH(int, value);
    QFETCH(OptionChange, change);
    GameSettings settings; // one player, five letters, Five in a Row
    // Both squares are set although one player is in force. Had choosing one player again run the
    // change instead of stopping at the guard, player 2's square would be gone.
    settings.FreeSquare = {true, true};
    GameState state;
    const GameSettings before = settings;

    OptionChange result = OptionChange::None;
    if (command == u"players")
        result = choosePlayerCount(settings, value);
    else if (command == u"length")
        result = chooseWordLength(settings, value);
    else
        result = choosePattern(settings, state, Pattern(value));

    QCOMPARE(result, change);
    if (change == OptionChange::None) {
        QCOMPARE(settings.PlayerCount, before.PlayerCount);
        QCOMPARE(settings.WordLength, before.WordLength);
        QCOMPARE(settings.GamePattern, before.GamePattern);
        QCOMPARE(settings.FreeSquare, before.FreeSquare);
        QCOMPARE(state.LabelGamePattern, std::nullopt);
    } else if (command == u"players") {
        QCOMPARE(settings.PlayerCount, value);
    } else if (command == u"length") {
        QCOMPARE(settings.WordLength, value);
    } else {
        QCOMPARE(settings.GamePattern, Pattern(value));
    }
}

void TestOptions::onePlayerDropsPlayerTwosFreeSquare() {
    GameSettings settings;
    settings.PlayerCount = 2;
    settings.FreeSquare = {true, true};
    QCOMPARE(choosePlayerCount(settings, 1), OptionChange::NewGame);
    QCOMPARE(settings.PlayerCount, 1);
    // The outer parentheses keep the comma inside the template arguments from splitting the
    // macro's arguments.
    QCOMPARE(settings.FreeSquare, (std::array<bool, 2>{true, false}));
    // Back to two players, player 2 starts without one.
    QCOMPARE(choosePlayerCount(settings, 2), OptionChange::NewGame);
    QCOMPARE(settings.FreeSquare, (std::array<bool, 2>{true, false}));
}

// Going from one player to two must add no square for the new player and take none from the first.
void TestOptions::twoPlayersKeepPlayerOnesFreeSquare() {
    GameSettings settings;
    settings.FreeSquare = {true, false};
    QCOMPARE(choosePlayerCount(settings, 2), OptionChange::NewGame);
    QCOMPARE(settings.FreeSquare, (std::array<bool, 2>{true, false}));
}

void TestOptions::patternNamesTheGameLabel() {
    GameSettings settings;
    GameState state;
    // Choosing the pattern in force keeps the start caption.
    QCOMPARE(choosePattern(settings, state, Pattern::FiveInARow), OptionChange::None);
    QCOMPARE(state.LabelGamePattern, std::nullopt);
    QCOMPARE(choosePattern(settings, state, Pattern::FourCorners), OptionChange::NewGame);
    QCOMPARE(state.LabelGamePattern, Pattern::FourCorners);
    QCOMPARE(choosePattern(settings, state, Pattern::FiveInARow), OptionChange::NewGame);
    QCOMPARE(state.LabelGamePattern, Pattern::FiveInARow);
    // The optional can be dereferenced here because a failed comparison above would already have
    // left the test.
    QCOMPARE(QLatin1String(patternFacts(*state.LabelGamePattern)->Name),
             QLatin1String("Five in a Row"));
}

// Players count from 1 and the array from 0. The toggles run {false, false}, {true, false},
// {false, false}, {false, true}, and each one reports a new game, even the one that returns to the
// starting values.
void TestOptions::freeSquareIsNeverGuarded() {
    GameSettings settings;
    QCOMPARE(toggleFreeSquare(settings, 1), OptionChange::NewGame);
    QCOMPARE(settings.FreeSquare, (std::array<bool, 2>{true, false}));
    QCOMPARE(toggleFreeSquare(settings, 1), OptionChange::NewGame);
    QCOMPARE(settings.FreeSquare, (std::array<bool, 2>{false, false}));
    QCOMPARE(toggleFreeSquare(settings, 2), OptionChange::NewGame);
    QCOMPARE(settings.FreeSquare, (std::array<bool, 2>{false, true}));
}

QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
