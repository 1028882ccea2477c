#include "spoken.h"

#include "look/meaning.h"
#include "look/optionlook.h"
#include "look/texts.h"

#include <QStringList>

namespace plimso {

namespace {

QStringList numbersOf(const DrawSlots &drawn) {
    QStringList numbers;
    for (const std::int32_t number : drawn) {
        if (number != NoNumber)
            numbers << QString::number(number);
    }
    return numbers;
}

} // namespace

QString guessSpoken(const GameState &state, int guessNumber) {
    if (guessNumber < 1 || guessNumber > GridRows)
        return {};
    QStringList letters;
    for (int column = 1; column <= GridColumns; ++column) {
        const GridCell &cell = state.gridCell(guessNumber, column);
        if (cell.Verdict != LetterVerdict::UnusedColumn)
            //: A letter of a guess, then its verdict: "s no match", "t in word"
            letters << SpokenText::tr("%1 %2").arg(cell.Letter, verdictWords(cell.Verdict));
    }
    //: A guess's letters and their verdicts, told once it is checked; %1 is its number, 1 to 5
    return SpokenText::tr("Guess %1: %2").arg(guessNumber).arg(letters.join(QStringLiteral(", ")));
}

namespace {

// A result panel shows its own word's outcome until Continue; a new game begun beneath it
// is at its first guess, which no panel's word ever is.
bool newGameUnderPanel(const GameState &state) {
    return state.GuessRow <= 1;
}

QString listed(const QStringList &items) {
    if (items.size() < 2)
        return items.join(QString());
    //: The last of a list: %1 is the ones before it, parted by commas
    return SpokenText::tr("%1 and %2")
        .arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.last());
}

// What the win was made with: the pattern's own shape, or each line of the card that is
// complete, by row, column or diagonal.
QStringList winningLines(Pattern pattern, const LineCounters &counts) {
    const QString shape = wonWithSpoken(pattern);
    if (!shape.isEmpty())
        return {shape};
    const auto full = [&counts](Line line) {
        return counts.at(static_cast<std::size_t>(line)) == CardSide;
    };
    QStringList lines;
    for (int n = 1; n <= CardSide; ++n) {
        if (full(rowLine(n)))
            //: A complete row of the winning card, to a screen reader: "wins with row 3"
            lines << SpokenText::tr("row %1").arg(n);
    }
    for (int n = 1; n <= CardSide; ++n) {
        if (full(columnLine(n)))
            //: A complete column of the winning card: "wins with column 2"
            lines << SpokenText::tr("column %1").arg(n);
    }
    if (full(Line::MainDiagonal))
        //: A complete diagonal of the winning card: "wins with the diagonal from the top left"
        lines << SpokenText::tr("the diagonal from the top left");
    if (full(Line::AntiDiagonal))
        lines << SpokenText::tr("the diagonal from the top right");
    return lines;
}

} // namespace

QString newGameUnderPanelSpoken(const GameSettings &settings, const GameState &state) {
    //: A new game begun while a found or missed word still shows: %1 says the new game, and
    //: Continue then ends the new game's first turn, of player %2's word %3
    return SpokenText::tr("%1. Continue ends Player %2's turn, word %3, with nothing to mark")
        .arg(newGameSpoken(settings, state))
        .arg(state.CurrentPlayer)
        .arg(state.WordCount);
}

QString foundWordSpoken(const GameSettings &settings, const GameState &state) {
    if (newGameUnderPanel(state))
        return newGameUnderPanelSpoken(settings, state);
    const QStringList numbers = numbersOf(state.DrawnNumbers);
    const int guess = state.GuessRow - 1;
    if (numbers.isEmpty())
        //: A word found with guess %1 when the player's pool holds no number to draw
        return SpokenText::tr("Found with guess %1. No numbers drawn").arg(guess);
    const QString list = numbers.join(QStringLiteral(", "));
    // The English for one number is a sentence of its own: no translation is loaded for
    // English, so its plural forms are the code's.
    if (numbers.size() == 1)
        //: A word found with guess %1, and the one number drawn for it, %2
        return SpokenText::tr("Found with guess %1. 1 number drawn: %2").arg(guess).arg(list);
    //: A word found with guess %1, and the %n numbers drawn for it (2 to 10), listed in %2
    return SpokenText::tr("Found with guess %1. %n numbers drawn: %2", nullptr, int(numbers.size()))
        .arg(guess)
        .arg(list);
}

QString failedWordSpoken(const GameSettings &settings, const GameState &state) {
    if (newGameUnderPanel(state))
        return newGameUnderPanelSpoken(settings, state);
    return guessSpoken(state, GridRows);
}

QString markedSpoken(const GameState &state, int player, const DrawSlots &drawn) {
    if (numbersOf(drawn).isEmpty())
        //: Continue pressed for a missed word, or one that drew no numbers
        return SpokenText::tr("No numbers to mark");
    QStringList marked;
    for (const std::int32_t number : drawn) {
        for (int row = 1; row <= CardSide; ++row) {
            for (int column = 1; column <= CardSide; ++column) {
                const CardCell cell = state.cardCell(player, row, column);
                if (number != NoNumber && cell.Number == number && cell.Mark == CardMark::Marked)
                    marked << QString::number(number);
            }
        }
    }
    if (marked.isEmpty())
        return SpokenText::tr("None of the numbers is on player %1's card").arg(player);
    //: The numbers drawn that Continue marked on the card, listed in %2
    return SpokenText::tr("Marked on player %1's card: %2")
        .arg(player)
        .arg(marked.join(QStringLiteral(", ")));
}

QString afterMarkingSpoken(const GameState &state, int player, const DrawSlots &drawn) {
    return QStringLiteral("%1. %2").arg(markedSpoken(state, player, drawn), turnSpoken(state));
}

QString turnSpoken(const GameState &state) {
    //: Whose turn it is now, and the number of the word (the score so far)
    return SpokenText::tr("Player %1's turn, word %2")
        .arg(state.CurrentPlayer)
        .arg(state.WordCount);
}

QString winSpoken(const GameSettings &settings, const GameState &state) {
    const int player = state.CurrentPlayer;
    //: The win: %1 is what the last Continue marked, %3 the lines of the card that won, such as
    //: "row 3 and column 2" or "the four corners"
    return SpokenText::tr("%1. Player %2 wins with %3")
        .arg(markedSpoken(state, player, state.DrawnNumbers))
        .arg(player)
        .arg(listed(winningLines(settings.GamePattern, state.lineCounters(player))));
}

QString gameSpoken(const GameSettings &settings) {
    // As for the numbers drawn, English has its own sentence for one player.
    QStringList parts{//: A game's options, listed after "New game:"; %n is 5, 6 or 7
                      SpokenText::tr("%n letter words", nullptr, settings.WordLength),
                      gameLabelCaption(settings.GamePattern),
                      settings.PlayerCount == 1
                          ? SpokenText::tr("1 player")
                          : SpokenText::tr("%n players", nullptr, settings.PlayerCount)};
    for (int player = 1; player <= settings.PlayerCount; ++player) {
        if (settings.freeSquare(player))
            parts << SpokenText::tr("a free square on player %1's card").arg(player);
    }
    return parts.join(QStringLiteral(", "));
}

QString newGameSpoken(const GameSettings &settings, const GameState &state) {
    //: A new game begun: %1 lists its options, %2 says whose turn it is
    return SpokenText::tr("New game: %1. %2").arg(gameSpoken(settings), turnSpoken(state));
}

QString moveSpoken(const Move &move, const GameSettings &settings, const GameState &state) {
    switch (move.Kind) {
    case MoveKind::Guess:
        return guessSpoken(state, move.GuessNumber);
    case MoveKind::Marked:
        return afterMarkingSpoken(state, move.Player, move.Drawn);
    case MoveKind::NextTurn:
        return turnSpoken(state);
    case MoveKind::NewGame:
        break;
    }
    return newGameSpoken(settings, state);
}

} // namespace plimso
