// The evaluation of a guess and the whole "Check Your Guess" rule.
#include "gamefixture.h"

#include "game/facts.h"
#include "look/meaning.h"

#include <QTest>

using namespace plimso;
using namespace gamefixture;

namespace {

// One character per column: G exact, Y in word, W no match.
QString verdictText(const Evaluation &evaluation) {
    QString text;
    // Stops at the length of the evaluation, so a five-letter word gives five characters, without
    // the '-' padding that rowVerdicts has for the unused columns.
    for (int k = 0; k < evaluation.Length; ++k) {
        const LetterVerdict verdict = evaluation.Verdicts.at(k);
        text += verdict == LetterVerdict::Exact    ? u'G'
                : verdict == LetterVerdict::InWord ? u'Y'
                                                   : u'W';
    }
    return text;
}

} // namespace

// The first tests call SplitGuess and EvaluateGuess directly; the later ones go through CheckGuess
// and look at its outcome and at what it leaves in the state. CheckGuess tests the length first,
// then splits the guess, then sees whether a row is left, and only then evaluates. The tests on
// short guesses and on the failed state pin down that order.
class TestEvaluation : public QObject {
    Q_OBJECT

private slots:
    void evaluationRule_data();
    void evaluationRule();
    void guessIsWrittenIntoItsRow_data();
    void guessIsWrittenIntoItsRow();
    void writingARowEmptiesTheColumnsBeyondTheWord();
    void upperCaseGuessIsComparedLowerCase();
    void punctuationIsAlwaysAMiss_data();
    void punctuationIsAlwaysAMiss();
    void splitLowerCasesOnlyAToZ_data();
    void splitLowerCasesOnlyAToZ();
    void splitLeavesLettersBeyondTheCountEmpty();
    void shortGuessGivesTheMessageAndChangesNothing_data();
    void shortGuessGivesTheMessageAndChangesNothing();
    void wrongGuessClearsTheFieldAndReadiesTheNextRow();
    void wordFoundWithTheFirstGuessShowsTheSuccessPanel();
    void wordFoundWithTheFifthGuessShowsNoSorryPanel();
    void fifthWrongGuessShowsTheWord();
    void failedStateTestsTheLengthFirst();
    void failedStateShowsTheSorryPanelAgain();
};

// Shared by the rule and by the grid it produces.
// One row of the evaluation table: G exact, Y in word, W miss, one letter per column.
static void addCase(const char *name, int wordLength, const char *secret, const char *guess,
                    const char *verdicts, int exactCount) {
    // The values are streamed in the order in which evaluationTable adds its columns, and their
    // types must match those columns, or Qt Test stops the run.
    QTest::newRow(name) << wordLength << QString(secret) << QString(guess) << QString(verdicts)
                        << exactCount;
}

// Called from two _data slots, so the bare evaluation and the grid written by CheckGuess are held
// to the same expectations. A row added here runs in both tests.
static void evaluationTable() {
    QTest::addColumn<int>("wordLength");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("guess");
    QTest::addColumn<QString>("verdicts");
    QTest::addColumn<int>("exactCount");

    // The worked examples.
    addCase("bread beard", 5, "bread", "beard", "GYYYG", 2);
    // The second e is exact. The first e takes the other e of lever and is yellow, r is yellow
    // too, and the last e finds no copy left and stays white.
    addCase("lever eerie", 5, "lever", "eerie", "YGYWW", 1);
    addCase("sheep geese", 5, "sheep", "geese", "WYGYW", 1);
    // The e and both t's in the middle are exact. The l then takes the first letter of the secret
    // word, and the final e takes its second e, which is still free.
    addCase("letter settle", 6, "letter", "settle", "WGGGYY", 3);
    addCase("balance cabbage", 7, "balance", "cabbage", "YGYWYWG", 2);
    addCase("stone stone", 5, "stone", "stone", "GGGGG", 5);

    // A letter repeated in the guess that occurs once in the secret word.
    addCase("twice-once-out-of-place bread eekkk", 5, "bread", "eekkk", "YWWWW", 0);
    // Exact matches have to be settled before yellow ones. A single pass from the left would let
    // the first r use up the only r of bread as a yellow, and the exact one in column 2 would be
    // lost.
    addCase("all-one-letter-once-in-word bread rrrrr", 5, "bread", "rrrrr", "WGWWW", 1);
    addCase("all-one-letter-not-in-word bread zzzzz", 5, "bread", "zzzzz", "WWWWW", 0);

    // More copies of a letter in the guess than in the secret word.
    addCase("5 more-copies-all-in-place hello lllll", 5, "hello", "lllll", "WWGGW", 2);
    // Both l's of hello are taken by the exact matches in columns 3 and 4, so the l in column 1 is
    // white although the word contains that letter.
    addCase("5 extra-copy-out-of-place-stays-white hello lolly", 5, "hello", "lolly", "WYGGW", 2);
    // The l in column 4 is exact. The second l of spell goes to the leftmost l still waiting, in
    // column 1, so the one in column 3 is white.
    addCase("5 one-exact-one-yellow-one-white spell lulls", 5, "spell", "lulls", "YWWGY", 1);
    addCase("5 extra-copy-after-exact-and-yellow apple ppxxp", 5, "apple", "ppxxp", "YGWWW", 1);
    addCase("5 as-many-yellows-as-copies apple xxxpp", 5, "apple", "xxxpp", "WWWYY", 0);
    addCase("6 more-copies-all-out-of-place orange eerier", 6, "orange", "eerier", "YWYWWW", 0);
    addCase("6 more-copies-in-place letter tttttt", 6, "letter", "tttttt", "WWGGWW", 2);
    addCase("6 every-other-in-place banana aaaaaa", 6, "banana", "aaaaaa", "WGWGWG", 3);
    addCase("7 more-copies-in-place balance aaaaaaa", 7, "balance", "aaaaaaa", "WGWGWWW", 2);
    addCase("7 first-and-last-in-place example eeeeeee", 7, "example", "eeeeeee", "GWWWWWG", 2);
    addCase("7 extra-copies-in-and-out-of-place example aaxxppp", 7, "example", "aaxxppp",
            "YWYWGWW", 1);
    // Here p and x both occur once in the secret word and both have their exact match further
    // right than a misplaced copy. The first p must therefore be white, not yellow.
    addCase("7 exact-keeps-its-letter-from-an-earlier-yellow example pxxxpxx", 7, "example",
            "pxxxpxx", "WGWWGWW", 2);
}

void TestEvaluation::evaluationRule_data() {
    evaluationTable();
}

void TestEvaluation::evaluationRule() {
    QFETCH(int, wordLength);
    QFETCH(QString, secret);
    QFETCH(QString, guess);
    QFETCH(QString, verdicts);
    QFETCH(int, exactCount);

    // A bare state without a game: EvaluateGuess needs just the split letters of both words and
    // cleared marks, which the next calls prepare.
    GameState state;
    state.SecretWord = secret;
    SplitSecretWord(state, wordLength);
    state.GuessText = guess;
    SplitGuess(state, wordLength);
    ClearLetterMarks(state);

    const Evaluation evaluation = EvaluateGuess(state, wordLength);
    QCOMPARE(evaluation.Length, wordLength);
    QCOMPARE(verdictText(evaluation), verdicts);
    QCOMPARE(evaluation.ExactCount, exactCount);
    // Each letter of the secret word is used at most once, and only by a green or yellow.
    const int used = int(verdicts.count(u'G') + verdicts.count(u'Y'));
    // The marks stay set after EvaluateGuess and record which letters of the secret word were
    // used. For lever and eerie the verdicts YGYWW mean three marks; a letter counted twice would
    // break the equality.
    int marked = 0;
    for (int mark : state.LetterMarks)
        marked += mark;
    QCOMPARE(marked, used);
}

void TestEvaluation::guessIsWrittenIntoItsRow_data() {
    evaluationTable();
}

void TestEvaluation::guessIsWrittenIntoItsRow() {
    QFETCH(int, wordLength);
    QFETCH(QString, secret);
    QFETCH(QString, guess);
    QFETCH(QString, verdicts);

    const GameSettings settings = settingsFor(wordLength);
    Random random;
    GameState state = gameWithSecret(settings, random, secret);
    // A middle row, so the check below covers untouched rows both above and below it.
    const int row = 3;
    state.GuessRow = row;
    state.GuessText = guess;

    CheckGuess(settings, state, random);

    // The grid has seven columns whatever the word length, so a five-letter row reads like GYYYG--
    // with '-' for the two unused columns.
    QCOMPARE(rowVerdicts(state, row), verdicts + QString(GridColumns - wordLength, u'-'));
    QCOMPARE(rowLetters(state, row), guess);
    for (int column = wordLength + 1; column <= GridColumns; ++column)
        QVERIFY(state.gridCell(row, column).Letter.isEmpty());
    // The other rows must look as they do at the start of a game, which shows that the row written
    // comes from GuessRow and not from a count of guesses made.
    for (int other = 1; other <= GridRows; ++other) {
        if (other == row)
            continue;
        QCOMPARE(rowVerdicts(state, other), emptyRowVerdicts(wordLength));
        QCOMPARE(rowLetters(state, other), QString());
    }
    // This holds for the table's found word as well: the row moves on and the field is emptied
    // whether or not the guess was right.
    QCOMPARE(state.GuessRow, row + 1);
    QCOMPARE(state.GuessText, QString());
    // The marks are back to zero, so the next guess finds the letters of the secret word unused.
    QCOMPARE(state.LetterMarks, (std::array<std::int32_t, GridColumns>{}));
}

void TestEvaluation::writingARowEmptiesTheColumnsBeyondTheWord() {
    const GameSettings settings = settingsFor(5);
    Random random;
    GameState state = gameWithSecret(settings, random, QStringLiteral("bread"));
    // Never there in play; it shows that the row gets all seven texts, not just five.
    state.gridCell(1, 6).Letter = QStringLiteral("x");
    state.gridCell(1, 7).Letter = QStringLiteral("y");
    state.GuessText = QStringLiteral("beard");

    CheckGuess(settings, state, random);

    // The stray x and y would show up here as beardxy if the row were written just as far as the
    // word length.
    QCOMPARE(rowLetters(state, 1), QStringLiteral("beard"));
    QCOMPARE(rowVerdicts(state, 1), QStringLiteral("GYYYG--"));
}

void TestEvaluation::upperCaseGuessIsComparedLowerCase() {
    const GameSettings settings = settingsFor(5);
    Random random;
    GameState state = gameWithSecret(settings, random, QStringLiteral("bread"));
    // Mixed case goes first because a wrong guess leaves the word open; the second guess in
    // capitals must then be recognised as the word itself.
    state.GuessText = QStringLiteral("BeARD");

    QCOMPARE(CheckGuess(settings, state, random), GuessOutcome::Evaluated);
    QCOMPARE(rowVerdicts(state, 1), QStringLiteral("GYYYG--"));
    // The grid receives the split, lower-case letters and not the text as typed.
    QCOMPARE(rowLetters(state, 1), QStringLiteral("beard"));

    state.GuessText = QStringLiteral("BREAD");
    QCOMPARE(CheckGuess(settings, state, random), GuessOutcome::WordFound);
    QCOMPARE(rowVerdicts(state, 2), QStringLiteral("GGGGG--"));
    QCOMPARE(rowLetters(state, 2), QStringLiteral("bread"));
}

void TestEvaluation::punctuationIsAlwaysAMiss_data() {
    QTest::addColumn<QString>("guess");
    QTest::addColumn<QString>("colours");
    // The space costs its own column alone; the letters around it are still compared in their
    // places.
    QTest::newRow("space in the middle") << QStringLiteral("b ead") << QStringLiteral("GWGGG--");
    QTest::newRow("comma, hyphen, full stop")
        << QStringLiteral("br,-.") << QStringLiteral("GGWWW--");
    QTest::newRow("only full stops") << QStringLiteral(".....") << QStringLiteral("WWWWW--");
    // Spaces count towards the length and are not trimmed, so five of them make a full guess that
    // is evaluated and uses up a row.
    QTest::newRow("only spaces") << QStringLiteral("     ") << QStringLiteral("WWWWW--");
}

void TestEvaluation::punctuationIsAlwaysAMiss() {
    QFETCH(QString, guess);
    QFETCH(QString, colours);
    const GameSettings settings = settingsFor(5);
    Random random;
    GameState state = gameWithSecret(settings, random, QStringLiteral("bread"));
    state.GuessText = guess;

    QCOMPARE(CheckGuess(settings, state, random), GuessOutcome::Evaluated);
    QCOMPARE(rowVerdicts(state, 1), colours);
    QCOMPARE(rowLetters(state, 1), guess);
}

void TestEvaluation::splitLowerCasesOnlyAToZ_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("split");
    // The capital E with an acute accent must stay as it is. A lower-casing that follows Unicode
    // would change it, so the split has to be limited to the plain letters A to Z.
    QTest::newRow("accented capital kept")
        << QStringLiteral("\u00C9ClA-") << QStringLiteral("\u00C9cla-");
    // Both ends of the range, and the marks just outside it on either side.
    QTest::newRow("A and Z") << QStringLiteral("ZebrA") << QStringLiteral("zebra");
    // These four characters stand directly beside the letter ranges. A range one too wide, with
    // the usual offset of 32 between the cases, would turn @ into ` and [ into {.
    QTest::newRow("beside A and Z") << QStringLiteral("@[`{Z") << QStringLiteral("@[`{z");
}

void TestEvaluation::splitLowerCasesOnlyAToZ() {
    QFETCH(QString, typed);
    QFETCH(QString, split);
    GameState state;
    state.GuessText = typed;
    SplitGuess(state, 5);
    // The array starts out as seven empty strings and is compared whole, so the two entries beyond
    // the five letters must be empty as well.
    std::array<QString, GridColumns> letters{};
    for (qsizetype i = 0; i < split.size(); ++i)
        letters.at(std::size_t(i)) = split.at(i);
    QCOMPARE(state.GuessLetters, letters);
}

void TestEvaluation::splitLeavesLettersBeyondTheCountEmpty() {
    GameState state;
    // Old content in all seven entries shows that the split clears those it does not fill. The
    // text has six letters for a count of five, so its last S must be dropped too.
    state.GuessLetters.fill(QStringLiteral("x"));
    state.GuessText = QStringLiteral("STONES");
    SplitGuess(state, 5);
    const std::array<QString, GridColumns> letters{"s", "t", "o", "n", "e", "", ""};
    QCOMPARE(state.GuessLetters, letters);
}

// For each word length the table has the empty field and a guess one letter short, the longest
// text that still has to be refused.
void TestEvaluation::shortGuessGivesTheMessageAndChangesNothing_data() {
    QTest::addColumn<int>("wordLength");
    QTest::addColumn<QString>("guess");
    QTest::addColumn<QString>("message");
    QTest::newRow("5 empty") << 5 << QStringLiteral("")
                             << QStringLiteral("Please Enter a 5 Letter Word!");
    QTest::newRow("5 four letters")
        << 5 << QStringLiteral("brea") << QStringLiteral("Please Enter a 5 Letter Word!");
    QTest::newRow("6 empty") << 6 << QStringLiteral("")
                             << QStringLiteral("Please Enter a 6 Letter Word!");
    QTest::newRow("6 five letters")
        << 6 << QStringLiteral("lette") << QStringLiteral("Please Enter a 6 Letter Word!");
    QTest::newRow("7 empty") << 7 << QStringLiteral("")
                             << QStringLiteral("Please Enter a 7 Letter Word!");
    QTest::newRow("7 six letters")
        << 7 << QStringLiteral("balanc") << QStringLiteral("Please Enter a 7 Letter Word!");
    QTest::newRow("7 one letter") << 7 << QStringLiteral("b")
                                  << QStringLiteral("Please Enter a 7 Letter Word!");
}

void TestEvaluation::shortGuessGivesTheMessageAndChangesNothing() {
    QFETCH(int, wordLength);
    QFETCH(QString, guess);
    QFETCH(QString, message);
    const GameSettings settings = settingsFor(wordLength);
    Random random;
    GameState state = newGame(settings, random);
    // One guess already in the grid, so that "nothing changes" covers a used row too.
    state.GuessText = QString(wordLength, u'.');
    // The full stops satisfy the length but match no letter, so this guess is evaluated as wrong
    // whichever secret word newGame picked.
    QCOMPARE(CheckGuess(settings, state, random), GuessOutcome::Evaluated);
    state.GuessText = guess;
    // Copied after the short text is in the field, so a difference found below can only come from
    // the refused check.
    const GameState before = state;

    QCOMPARE(CheckGuess(settings, state, random), GuessOutcome::TooShort);
    QCOMPARE(shortGuessMessage(wordLength), message);
    QCOMPARE(state.GuessGrid, before.GuessGrid);
    // Row 2 is where the guess made of full stops left it; a refused guess uses up no row.
    QCOMPARE(state.GuessRow, 2);
    // The typed text stays in the field, whereas an evaluated guess empties it.
    QCOMPARE(state.GuessText, guess);
    QCOMPARE(state.GuessLetters, before.GuessLetters);
    QCOMPARE(state.LetterMarks, before.LetterMarks);
    QCOMPARE(state.DrawnNumbers, before.DrawnNumbers);
    QVERIFY(!state.PanelYesVisible);
    QVERIFY(!state.PanelSorryVisible);
}

void TestEvaluation::wrongGuessClearsTheFieldAndReadiesTheNextRow() {
    const GameSettings settings = settingsFor(5);
    Random random;
    GameState state = gameWithSecret(settings, random, QStringLiteral("bread"));
    // Stops after four wrong guesses because a fifth would end the word. In the last round row + 1
    // is 5, the final row, which must still be empty.
    for (int row = 1; row <= 4; ++row) {
        state.GuessText = QStringLiteral("beard");
        QCOMPARE(CheckGuess(settings, state, random), GuessOutcome::Evaluated);
        QCOMPARE(state.GuessRow, row + 1);
        QCOMPARE(state.GuessText, QString());
        QCOMPARE(rowVerdicts(state, row + 1), emptyRowVerdicts(5));
        QVERIFY(!state.PanelYesVisible);
        QVERIFY(!state.PanelSorryVisible);
    }
}

void TestEvaluation::wordFoundWithTheFirstGuessShowsTheSuccessPanel() {
    const GameSettings settings = settingsFor(6);
    Random random;
    GameState state = gameWithSecret(settings, random, QStringLiteral("letter"));
    state.GuessText = QStringLiteral("letter");

    QCOMPARE(CheckGuess(settings, state, random), GuessOutcome::WordFound);
    // GuessRow has already moved on to 2, and drawCount turns that into ten draws. All ten slots
    // are filled and 75 - 10 = 65 numbers remain.
    QCOMPARE(state.GuessRow, 2);
    QVERIFY(state.PanelYesVisible);
    QVERIFY(!state.PanelSorryVisible);
    for (std::int32_t number : state.DrawnNumbers)
        QVERIFY(number != NoNumber);
    QCOMPARE(state.pool(1).Remaining, 65);
}

void TestEvaluation::wordFoundWithTheFifthGuessShowsNoSorryPanel() {
    const GameSettings settings = settingsFor(5);
    Random random;
    GameState state = gameWithSecret(settings, random, QStringLiteral("stone"));
    for (int row = 1; row <= 4; ++row) {
        // An anagram of the secret word with no letter in its place: all five verdicts are yellow,
        // and the word still does not count as found.
        state.GuessText = QStringLiteral("tones");
        QCOMPARE(CheckGuess(settings, state, random), GuessOutcome::Evaluated);
    }
    state.GuessText = QStringLiteral("stone");

    QCOMPARE(CheckGuess(settings, state, random), GuessOutcome::WordFound);
    // A GuessRow of 6 is also what five wrong guesses leave behind. The found word has to be
    // recognised first, or the sorry panel would appear here as well.
    QCOMPARE(state.GuessRow, 6);
    QVERIFY(state.PanelYesVisible);
    QVERIFY(!state.PanelSorryVisible);
    // Row 6 earns three draws, so slots 0 to 2 hold numbers and the slots from 3 on are empty.
    for (int slot = 0; slot < DrawSlotCount; ++slot)
        QCOMPARE(state.DrawnNumbers.at(slot) == NoNumber, slot >= 3);
}

void TestEvaluation::fifthWrongGuessShowsTheWord() {
    const GameSettings settings = settingsFor(7);
    Random random;
    GameState state = gameWithSecret(settings, random, QStringLiteral("balance"));
    for (int row = 1; row <= 4; ++row) {
        state.GuessText = QStringLiteral("cabbage");
        QCOMPARE(CheckGuess(settings, state, random), GuessOutcome::Evaluated);
    }
    // The same wrong word in capitals, so the last row also shows that case makes no difference:
    // its verdicts below are those of cabbage.
    state.GuessText = QStringLiteral("CABBAGE");

    QCOMPARE(CheckGuess(settings, state, random), GuessOutcome::WordFailed);
    QCOMPARE(state.GuessRow, 6);
    QVERIFY(state.PanelSorryVisible);
    QVERIFY(!state.PanelYesVisible);
    QCOMPARE(state.LabelShowWord, QStringLiteral("balance"));
    QCOMPARE(rowVerdicts(state, 5), QStringLiteral("YGYWYWG"));
    // A failed word earns no draws.
    QVERIFY(noSlotFilled(state));
}

void TestEvaluation::failedStateTestsTheLengthFirst() {
    const GameSettings settings = settingsFor(5);
    Random random;
    GameState state = gameWithSecret(settings, random, QStringLiteral("stone"));
    for (int row = 1; row <= 5; ++row) {
        state.GuessText = QStringLiteral("tones");
        CheckGuess(settings, state, random);
    }
    QVERIFY(state.PanelSorryVisible);
    // Emptied by hand so that it works as a probe: if the short guess got as far as the
    // failed-word branch, the label would hold stone again.
    state.LabelShowWord.clear();
    state.GuessText = QStringLiteral("ston");

    // With all rows used, a four-letter text is still answered with TooShort, so the length is
    // tested before the used-up rows.
    QCOMPARE(CheckGuess(settings, state, random), GuessOutcome::TooShort);
    QCOMPARE(state.LabelShowWord, QString());
    QCOMPARE(state.GuessText, QStringLiteral("ston"));
    QCOMPARE(state.GuessRow, 6);
}

void TestEvaluation::failedStateShowsTheSorryPanelAgain() {
    const GameSettings settings = settingsFor(5);
    Random random;
    GameState state = gameWithSecret(settings, random, QStringLiteral("stone"));
    for (int row = 1; row <= 5; ++row) {
        state.GuessText = QStringLiteral("tones");
        CheckGuess(settings, state, random);
    }
    // Taken before the panel and label are reset, as it serves for comparing the grid and the
    // drawn numbers, which must not change.
    const GameState before = state;
    // With the panel hidden and the label empty, their return below must be the work of this
    // CheckGuess call and not a leftover of the fifth guess.
    state.PanelSorryVisible = false;
    state.LabelShowWord.clear();
    // Even the secret word itself is not evaluated once all five rows are used.
    state.GuessText = QStringLiteral("STONE");

    QCOMPARE(CheckGuess(settings, state, random), GuessOutcome::WordFailed);
    QVERIFY(state.PanelSorryVisible);
    QVERIFY(!state.PanelYesVisible);
    QCOMPARE(state.LabelShowWord, QStringLiteral("stone"));
    QCOMPARE(state.GuessGrid, before.GuessGrid);
    QCOMPARE(state.GuessRow, 6);
    // The field is not emptied on this path, unlike after a guess that was evaluated.
    QCOMPARE(state.GuessText, QStringLiteral("STONE"));
    // The guess is split before the rows are found to be used up: the letters are those of STONE
    // in lower case and no longer those of tones.
    const std::array<QString, GridColumns> letters{"s", "t", "o", "n", "e", "", ""};
    QCOMPARE(state.GuessLetters, letters);
    // No letter was compared, so no mark is set, and although the text is the secret word no
    // numbers are drawn for it.
    QCOMPARE(state.LetterMarks, (std::array<std::int32_t, GridColumns>{}));
    QCOMPARE(state.DrawnNumbers, before.DrawnNumbers);
}

// As the game rules run without widgets, a main with a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestEvaluation)
#include "tst_evaluation.moc"
