// Every rule is checked here against an account of its own (the colours of a guess row, the
// counts of a card) rather than by calling the game's code, so that a fault in a rule shows
// up as a difference.
#include "invariants.h"

#include "game/words/wordlists.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

namespace plimso {

namespace {

// Judges whether a game's settings and state agree with each other while no action is under way.
// checkGameInvariants passes one Checker through the groups of rules, from the settings to each
// player's card, and then takes the report out of it. Expected values are worked out from the
// settings, the secret letters and the cards, and compared with what the state stores. A broken
// rule adds a text but stops nothing, so later groups must cope with values an earlier one has
// already reported. Rows, columns, players and draw slots count from 1, and their arrays from 0.
class Checker {
public:
    // `describe` runs only when the rule is broken, so that sound games cost no text.
    template <typename Describe> void expect(bool holds, Describe describe) {
        // Counted whether or not the rule holds, so the total tells how much was checked, not how
        // much failed.
        ++m_report.checked;
        if (!holds)
            m_report.failures << describe();
    }

    // Moves the report out and leaves the checker's own one emptied, so this comes last, after
    // every expect.
    InvariantReport take() { return std::move(m_report); }

private:
    InvariantReport m_report;
};

// The switch has no default, so a value outside the enum falls through to the last line and is
// reported by its number instead of being given a wrong name.
QString verdictName(LetterVerdict verdict) {
    switch (verdict) {
    case LetterVerdict::Exact:
        return QStringLiteral("exact");
    case LetterVerdict::InWord:
        return QStringLiteral("in word");
    case LetterVerdict::NoMatch:
        return QStringLiteral("no match");
    case LetterVerdict::UnusedColumn:
        return QStringLiteral("unused");
    }
    return QStringLiteral("verdict %1").arg(static_cast<int>(verdict));
}

QString lineName(int line) {
    // Indexed by the numeric value of Line, as the counters are, so the order here must follow the
    // enum. Initialising with fewer names than LineCount would still compile and leave null
    // pointers at the end.
    static const std::array<const char *, LineCount> names{
        "corners",  "total",    "row 1",         "row 2",        "row 3",
        "row 4",    "row 5",    "column 1",      "column 2",     "column 3",
        "column 4", "column 5", "main diagonal", "anti-diagonal"};
    return QLatin1String(names.at(line));
}

QString markName(CardMark mark) {
    switch (mark) {
    case CardMark::None:
        return QStringLiteral("unmarked");
    case CardMark::Marked:
        return QStringLiteral("marked");
    case CardMark::FreeSquare:
        return QStringLiteral("free square");
    }
    return QStringLiteral("mark %1").arg(static_cast<int>(mark));
}

// Tests the number behind the enum, since a corrupted setting can hold a value that no enumerator
// has. A pattern numbered outside 4 to 8 would be reported until these bounds are moved.
bool isKnownPattern(Pattern pattern) {
    return static_cast<int>(pattern) >= 4 && static_cast<int>(pattern) <= 8;
}

const QSet<QString> &wordsOfLength(int wordLength) {
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid and later checks cost only a lookup. Index 0 holds the 5-letter words,
    // index 2 the 7-letter ones.
    static const std::array<QSet<QString>, 3> lists = [] {
        std::array<QSet<QString>, 3> sets;
        for (int i = 0; i < 3; ++i) {
            for (std::string_view word : wordListFor(5 + i))
                sets.at(i).insert(QString::fromLatin1(word.data(), qsizetype(word.size())));
        }
        return sets;
    }();
    // A length out of range has already been reported by checkSettings; the clamp keeps the index
    // valid so that the remaining rules still run. A length of 9, for example, reads the 7-letter
    // list.
    return lists.at(std::clamp(wordLength, 5, 7) - 5);
}

// The verdict a guess letter must have: exact letters first, then each other letter takes one
// of the secret's letters that are still unmatched, from the left.
std::array<LetterVerdict, GridColumns>
expectedRowVerdicts(const std::array<QString, GridColumns> &guess,
                    const std::array<QString, GridColumns> &secret, int wordLength) {
    // Two passes are needed, because an exact match further right must claim its letter before a
    // misplaced one can. For the secret ALLEY and the guess LLAMA, the first pass makes the second
    // L exact and leaves A, L, E and Y unmatched. The second gives the first L and the first A "in
    // word"; M is not there and the last A finds none left, so both stay "no match". wordLength
    // must not exceed GridColumns, or at() throws.
    std::array<LetterVerdict, GridColumns> verdicts{};
    verdicts.fill(LetterVerdict::NoMatch);
    std::map<QString, int> unmatched;
    for (int k = 0; k < wordLength; ++k) {
        // The secret's letter is counted only where the guess missed it, so an exact letter cannot
        // also colour a second copy of it in the guess.
        if (guess.at(k) == secret.at(k))
            verdicts.at(k) = LetterVerdict::Exact;
        else
            ++unmatched[secret.at(k)];
    }
    for (int k = 0; k < wordLength; ++k) {
        if (verdicts.at(k) == LetterVerdict::Exact)
            continue;
        // The reference lets the decrement use up the letter in the map. A letter the secret lacks
        // is inserted with a count of 0 and so fails the test.
        if (int &left = unmatched[guess.at(k)]; left > 0) {
            --left;
            verdicts.at(k) = LetterVerdict::InWord;
        }
    }
    return verdicts;
}

// For a 5-letter word, columns 1 to 5 of an open row are "no match" and any column from 6 on is
// "unused".
LetterVerdict openCellVerdict(int column, int wordLength) {
    return column <= wordLength ? LetterVerdict::NoMatch : LetterVerdict::UnusedColumn;
}

void checkSettings(Checker &check, const GameSettings &settings) {
    check.expect(settings.PlayerCount == 1 || settings.PlayerCount == 2,
                 [&] { return QStringLiteral("PlayerCount is %1").arg(settings.PlayerCount); });
    check.expect(settings.WordLength >= 5 && settings.WordLength <= 7,
                 [&] { return QStringLiteral("WordLength is %1").arg(settings.WordLength); });
    check.expect(isKnownPattern(settings.GamePattern), [&] {
        return QStringLiteral("GamePattern is %1").arg(static_cast<int>(settings.GamePattern));
    });
    // Index 1 is player 2.
    check.expect(!settings.FreeSquare.at(1) || settings.PlayerCount == 2,
                 [] { return QStringLiteral("player 2's free square is set with one player"); });
}

void checkTurnAndScore(Checker &check, const GameSettings &settings, const GameState &state) {
    check.expect(state.CurrentPlayer >= 1 && state.CurrentPlayer <= settings.PlayerCount, [&] {
        return QStringLiteral("CurrentPlayer is %1 with %2 player(s)")
            .arg(state.CurrentPlayer)
            .arg(settings.PlayerCount);
    });
    check.expect(state.WordCount >= 1,
                 [&] { return QStringLiteral("WordCount is %1").arg(state.WordCount); });
    // The window opens naming no pattern; only a pattern command, which also sets the
    // pattern, has it name one.
    const auto named = state.LabelGamePattern;
    // A label that names nothing is accepted only with FiveInARow, the pattern in force before any
    // command has chosen one. In the message, 0 stands for no name; it cannot be mistaken for a
    // known pattern, as those are 4 to 8.
    check.expect(
        named ? *named == settings.GamePattern : settings.GamePattern == Pattern::FiveInARow, [&] {
            return QStringLiteral("LabelGame names pattern %1 for pattern %2")
                .arg(named ? static_cast<int>(*named) : 0)
                .arg(static_cast<int>(settings.GamePattern));
        });
}

void checkSecretWord(Checker &check, const GameSettings &settings, const GameState &state) {
    const int length = settings.WordLength;
    // The size is compared as well because the list may be the clamped one: with a WordLength of
    // 8, a 7-letter word would be found in the list but is still refused here.
    check.expect(
        state.SecretWord.size() == length && wordsOfLength(length).contains(state.SecretWord), [&] {
            return QStringLiteral("the secret word \"%1\" is not in the %2-letter list")
                .arg(state.SecretWord)
                .arg(length);
        });
    // Runs over every column, not just the word's length, so that letters left behind by a longer
    // word are caught: with 5 letters, the places from 6 on must be empty.
    for (int i = 0; i < GridColumns; ++i) {
        const QString letter = i < length ? state.SecretWord.mid(i, 1) : QString();
        check.expect(state.SecretLetters.at(i) == letter, [&] {
            return QStringLiteral("secret letter %1 is \"%2\" in \"%3\"")
                .arg(i + 1)
                .arg(state.SecretLetters.at(i), state.SecretWord);
        });
        check.expect(state.LetterMarks.at(i) == 0, [&] {
            return QStringLiteral("letter mark %1 is %2 between guesses")
                .arg(i + 1)
                .arg(state.LetterMarks.at(i));
        });
    }
    // Only the upper bound is a rule, since a guess may be half typed when the check runs.
    check.expect(state.GuessText.size() <= length, [&] {
        return QStringLiteral("the guess field holds \"%1\", longer than %2")
            .arg(state.GuessText)
            .arg(length);
    });
}

void checkGuessGrid(Checker &check, const GameSettings &settings, const GameState &state) {
    const int length = settings.WordLength;
    // GuessRow is the row the next guess will fill: at 1 the grid is empty, at 3 rows 1 and 2 are
    // used, and at GridRows + 1 no row is left.
    check.expect(state.GuessRow >= 1 && state.GuessRow <= GridRows + 1,
                 [&] { return QStringLiteral("GuessRow is %1").arg(state.GuessRow); });
    bool wordFound = false;
    for (int row = 1; row <= GridRows; ++row) {
        const bool used = row < state.GuessRow;
        std::array<QString, GridColumns> letters;
        for (int column = 1; column <= GridColumns; ++column)
            letters.at(column - 1) = state.gridCell(row, column).Letter;
        // For an unused row the zeroed array is only a placeholder: the cell loop continues before
        // comparing with it, and the test for a found word asks for a used row first.
        const auto expected = used ? expectedRowVerdicts(letters, state.SecretLetters, length)
                                   : std::array<LetterVerdict, GridColumns>{};
        for (int column = 1; column <= GridColumns; ++column) {
            const GridCell &cell = state.gridCell(row, column);
            const auto where = [&] { return QStringLiteral("L%1%2").arg(row).arg(column); };
            // Columns beyond the word stay open even in a used row, so both cases share the same
            // two rules.
            if (column > length || !used) {
                check.expect(cell.Letter.isEmpty(), [&] {
                    return QStringLiteral("%1 holds \"%2\" in an unused place (GuessRow %3)")
                        .arg(where(), cell.Letter)
                        .arg(state.GuessRow);
                });
                const LetterVerdict verdict = openCellVerdict(column, length);
                check.expect(cell.Verdict == verdict, [&] {
                    return QStringLiteral("%1 is %2, not %3 (GuessRow %4)")
                        .arg(where(), verdictName(cell.Verdict), verdictName(verdict))
                        .arg(state.GuessRow);
                });
                continue;
            }
            check.expect(cell.Letter.size() == 1, [&] {
                return QStringLiteral("%1 holds \"%2\" in a used row (GuessRow %3)")
                    .arg(where(), cell.Letter)
                    .arg(state.GuessRow);
            });
            check.expect(cell.Verdict == expected.at(column - 1), [&] {
                return QStringLiteral("%1 \"%2\" is %3, not %4, for the secret \"%5\"")
                    .arg(where(), cell.Letter, verdictName(cell.Verdict),
                         verdictName(expected.at(column - 1)), state.SecretWord);
            });
        }
        // Works from the expected verdicts, not the stored ones, so a found word is recognised
        // even if its cells were coloured wrongly. Only the first `length` columns count, as those
        // beyond never become exact.
        if (used && std::all_of(expected.begin(), expected.begin() + length,
                                [](LetterVerdict v) { return v == LetterVerdict::Exact; }))
            wordFound = true;
    }
    // Only a Continue hides a result panel, and it also clears the grid.
    check.expect(!wordFound || state.PanelYesVisible, [] {
        return QStringLiteral("a row holds the secret word but the success panel is hidden");
    });
    // The rule goes one way only: a word found in an earlier row shows the success panel while
    // rows are still free.
    check.expect(state.GuessRow <= GridRows || state.PanelYesVisible || state.PanelSorryVisible,
                 [] { return QStringLiteral("all five rows are used but no result panel shows"); });
    check.expect(!(state.PanelYesVisible && state.PanelSorryVisible),
                 [] { return QStringLiteral("both result panels show"); });
    // The label may keep a word while the panel is hidden; only a visible panel without one breaks
    // the rule.
    check.expect(!state.PanelSorryVisible || !state.LabelShowWord.isEmpty(),
                 [] { return QStringLiteral("the failure panel shows no word"); });
}

void checkPools(Checker &check, const GameSettings &settings, const GameState &state) {
    for (int player = 1; player <= 2; ++player) {
        const NumberPool &pool = state.pool(player);
        const auto flagsUp = std::count(pool.InPool.begin(), pool.InPool.end(), 1);
        const auto flagsDown = std::count(pool.InPool.begin(), pool.InPool.end(), 0);
        // A flag of 2, say, is counted neither as up nor as down, which leaves the sum one short
        // of HighestDrawnNumber.
        check.expect(flagsUp + flagsDown == HighestDrawnNumber, [&] {
            return QStringLiteral("player %1's pool has flags other than 0 and 1").arg(player);
        });
        check.expect(pool.Remaining == flagsUp, [&] {
            return QStringLiteral("player %1's pool counts %2 remaining but holds %3")
                .arg(player)
                .arg(pool.Remaining)
                .arg(flagsUp);
        });
    }
    // With one player nothing may be drawn from the second pool, so it must still be full.
    check.expect(settings.PlayerCount == 2 || state.pool(2).Remaining == HighestDrawnNumber, [&] {
        return QStringLiteral("player 2's pool is at %1 in a one-player game")
            .arg(state.pool(2).Remaining);
    });

    // A wrong CurrentPlayer has been reported by checkTurnAndScore but not corrected, so the pool
    // lookup below is made only for players 1 and 2.
    const bool knownPlayer = state.CurrentPlayer == 1 || state.CurrentPlayer == 2;
    QSet<int> seen;
    for (int slot = 1; slot <= DrawSlotCount; ++slot) {
        const std::int32_t number = state.DrawnNumbers.at(slot - 1);
        if (number == NoNumber)
            continue;
        const bool drawable = number >= 1 && number <= HighestDrawnNumber;
        check.expect(drawable,
                     [&] { return QStringLiteral("W%1 shows %2").arg(slot).arg(number); });
        // A number out of range has no place in a pool, so the rules on repeats and on the pool
        // are skipped for it.
        if (!drawable)
            continue;
        check.expect(!seen.contains(number), [&] {
            return QStringLiteral("W%1 shows %2 a second time").arg(slot).arg(number);
        });
        seen.insert(number);
        // The slots show the current player's draw, so the numbers must have left that player's
        // pool. The turn therefore cannot pass to the other player while the slots are still
        // filled.
        check.expect(knownPlayer && !state.pool(state.CurrentPlayer).contains(number), [&] {
            return QStringLiteral("W%1 shows %2, still in player %3's pool")
                .arg(slot)
                .arg(number)
                .arg(state.CurrentPlayer);
        });
    }
    // A visible success panel with empty slots is fine; numbers that outlast the panel are not.
    check.expect(seen.isEmpty() || state.PanelYesVisible, [] {
        return QStringLiteral("the draw slots hold numbers but the success panel is hidden");
    });
}

std::optional<std::pair<int, int>> freeSquarePlace(const GameSettings &settings, int player) {
    if (!settings.FreeSquare.at(player - 1))
        return std::nullopt;
    // The centre lies on none of the lines these two patterns need, so the free square would be
    // worth nothing there. The corner (1, 1) counts for both: as one of the four corners, and in
    // row 1 and column 1 of the box.
    if (settings.GamePattern == Pattern::FourCorners || settings.GamePattern == Pattern::BoxMeIn)
        return std::pair{1, 1};
    return std::pair{3, 3};
}

bool patternComplete(Pattern pattern, const LineCounters &counts) {
    // The counts include the free square, so a pattern can be complete with one mark fewer than it
    // has cells.
    const auto count = [&](Line line) { return counts.at(static_cast<int>(line)); };
    const auto full = [&](Line line) { return count(line) == CardSide; };
    switch (pattern) {
    case Pattern::FourCorners:
        return count(Line::Corners) == 4;
    case Pattern::FiveInARow:
        for (int n = 1; n <= CardSide; ++n) {
            if (full(rowLine(n)) || full(columnLine(n)))
                return true;
        }
        return full(Line::MainDiagonal) || full(Line::AntiDiagonal);
    case Pattern::Blackout:
        return count(Line::Total) == CardCellCount;
    case Pattern::XMarksTheSpot:
        // The diagonals share the centre cell, so 9 counted cells fill both although the two
        // counts add up to 10.
        return full(Line::MainDiagonal) && full(Line::AntiDiagonal);
    case Pattern::BoxMeIn:
        return full(Line::Row1) && full(Line::Row5) && full(Line::Column1) && full(Line::Column5);
    }
    // Reached only by a value outside the enum, which checkSettings has reported; no card can
    // complete it.
    return false;
}

void checkCard(Checker &check, const GameSettings &settings, const GameState &state, int player) {
    const auto &numbers = state.PlayerCard.at(player - 1);
    QSet<int> dealt;
    for (int k = 0; k < CardCellCount; ++k) {
        const int number = numbers.at(k);
        check.expect(number >= 1 && number <= HighestDealtNumber && !dealt.contains(number), [&] {
            return QStringLiteral("player %1's card deals %2 at place %3, out of range or twice")
                .arg(player)
                .arg(number)
                .arg(k + 1);
        });
        // Inserted even when the rule failed, so a number dealt three times is reported at its
        // second and its third place.
        dealt.insert(number);
    }

    const auto freePlace = freeSquarePlace(settings, player);
    LineCounters counts{};
    int marks = 0;
    for (int row = 1; row <= CardSide; ++row) {
        for (int column = 1; column <= CardSide; ++column) {
            const CardCell cell = state.cardCell(player, row, column);
            const auto where = [&] {
                return QStringLiteral("player %1's card cell (%2, %3), %4, %5")
                    .arg(player)
                    .arg(row)
                    .arg(column)
                    .arg(cell.Number)
                    .arg(markName(cell.Mark));
            };
            bool counted = false;
            // An empty optional equals no pair, so without a free square every cell takes the
            // ordinary branch.
            if (freePlace == std::pair{row, column}) {
                check.expect(cell.Mark == CardMark::FreeSquare,
                             [&] { return where() + QStringLiteral(" is not a free square"); });
                counted = true;
            } else {
                // Catches a free square left at the place of another pattern, such as one in the
                // centre when the pattern is FourCorners.
                check.expect(cell.Mark != CardMark::FreeSquare,
                             [&] { return where() + QStringLiteral(" is a stray free square"); });
                const bool marked = cell.Mark == CardMark::Marked;
                if (marked) {
                    // A number leaves the pool when it is drawn, so a marked one must be gone from
                    // it. The opposite is not asked: a drawn number may stand unmarked on the
                    // card.
                    check.expect(!state.pool(player).contains(cell.Number), [&] {
                        return where() + QStringLiteral(" is marked but was never drawn");
                    });
                    // Counts real marks only; a free square adds to the line counts but is no sign
                    // of a turn played.
                    ++marks;
                }
                counted = marked;
            }
            if (!counted)
                continue;
            // One cell can add to several lines, so the tests below are separate and not
            // alternatives. Cell (1, 5) counts for the total, row 1, column 5, the anti-diagonal
            // (1 + 5 = 6) and the corners; the centre (3, 3) counts for both diagonals.
            ++counts.at(static_cast<int>(Line::Total));
            ++counts.at(static_cast<int>(rowLine(row)));
            ++counts.at(static_cast<int>(columnLine(column)));
            if (row == column)
                ++counts.at(static_cast<int>(Line::MainDiagonal));
            if (row + column == CardSide + 1)
                ++counts.at(static_cast<int>(Line::AntiDiagonal));
            if ((row == 1 || row == CardSide) && (column == 1 || column == CardSide))
                ++counts.at(static_cast<int>(Line::Corners));
        }
    }
    // A card is marked only on its own player's turns.
    check.expect(settings.PlayerCount == 2 || player == 1 || marks == 0, [&] {
        return QStringLiteral("player 2's card has %1 marks in a one-player game").arg(marks);
    });
    // The game keeps its counters as stored values, so each is compared with the recount and any
    // drift shows, even on a line the chosen pattern does not use.
    for (int line = 0; line < LineCount; ++line) {
        check.expect(state.lineCounters(player).at(line) == counts.at(line), [&] {
            return QStringLiteral("player %1's %2 count is %3 but the card shows %4")
                .arg(player)
                .arg(lineName(line))
                .arg(state.lineCounters(player).at(line))
                .arg(counts.at(line));
        });
    }
    // The Continue that completes a pattern ends the game, so none stands between actions.
    check.expect(!patternComplete(settings.GamePattern, counts), [&] {
        return QStringLiteral("player %1's card shows the pattern complete").arg(player);
    });
}

} // namespace

// Call this only between actions: in the middle of a guess the letter marks need not be 0, and a
// pattern may just have been completed. An empty list of failures means that every rule held.
InvariantReport checkGameInvariants(const GameSettings &settings, const GameState &state) {
    Checker check;
    checkSettings(check, settings);
    checkTurnAndScore(check, settings, state);
    checkSecretWord(check, settings, state);
    checkGuessGrid(check, settings, state);
    checkPools(check, settings, state);
    // Player 2's card is checked in a one-player game too: it must still be a valid deal, without
    // marks.
    for (int player = 1; player <= 2; ++player)
        checkCard(check, settings, state, player);
    return check.take();
}

} // namespace plimso
