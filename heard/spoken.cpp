#include "spoken.h"

#include "look/meaning.h"
#include "look/optionlook.h"

#include <QObject>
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
            letters << QStringLiteral("%1 %2").arg(cell.Letter, verdictWords(cell.Verdict));
    }
    return QObject::tr("Guess %1: %2").arg(guessNumber).arg(letters.join(QStringLiteral(", ")));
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
    return QObject::tr("%1 and %2")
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
            lines << QObject::tr("row %1").arg(n);
    }
    for (int n = 1; n <= CardSide; ++n) {
        if (full(columnLine(n)))
            lines << QObject::tr("column %1").arg(n);
    }
    if (full(Line::MainDiagonal))
        lines << QObject::tr("the diagonal from the top left");
    if (full(Line::AntiDiagonal))
        lines << QObject::tr("the diagonal from the top right");
    return lines;
}

} // namespace

QString newGameUnderPanelSpoken(const GameSettings &settings, const GameState &state) {
    return QObject::tr("%1. Continue ends %2, with nothing to mark")
        .arg(newGameSpoken(settings, state), turnSpoken(state));
}

QString foundWordSpoken(const GameSettings &settings, const GameState &state) {
    if (newGameUnderPanel(state))
        return newGameUnderPanelSpoken(settings, state);
    const QStringList numbers = numbersOf(state.DrawnNumbers);
    const QString found = QObject::tr("Found with guess %1.").arg(state.GuessRow - 1);
    if (numbers.isEmpty())
        return found + QObject::tr(" No numbers drawn");
    const QString list = numbers.join(QStringLiteral(", "));
    if (numbers.size() == 1)
        return found + QObject::tr(" 1 number drawn: %1").arg(list);
    return found + QObject::tr(" %1 numbers drawn: %2").arg(numbers.size()).arg(list);
}

QString failedWordSpoken(const GameSettings &settings, const GameState &state) {
    if (newGameUnderPanel(state))
        return newGameUnderPanelSpoken(settings, state);
    return guessSpoken(state, GridRows);
}

QString markedSpoken(const GameState &state, int player, const DrawSlots &drawn) {
    if (numbersOf(drawn).isEmpty())
        return QObject::tr("No numbers to mark");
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
        return QObject::tr("None of the numbers is on player %1's card").arg(player);
    return QObject::tr("Marked on player %1's card: %2")
        .arg(player)
        .arg(marked.join(QStringLiteral(", ")));
}

QString afterMarkingSpoken(const GameState &state, int player, const DrawSlots &drawn) {
    return QStringLiteral("%1. %2").arg(markedSpoken(state, player, drawn), turnSpoken(state));
}

QString turnSpoken(const GameState &state) {
    return QObject::tr("Player %1's turn, word %2").arg(state.CurrentPlayer).arg(state.WordCount);
}

QString winSpoken(const GameSettings &settings, const GameState &state) {
    const int player = state.CurrentPlayer;
    return QObject::tr("%1. Player %2 wins with %3")
        .arg(markedSpoken(state, player, state.DrawnNumbers))
        .arg(player)
        .arg(listed(winningLines(settings.GamePattern, state.lineCounters(player))));
}

QString gameSpoken(const GameSettings &settings) {
    QStringList parts{QObject::tr("%1 letter words").arg(settings.WordLength),
                      gameLabelCaption(settings.GamePattern),
                      settings.PlayerCount == 1
                          ? QObject::tr("1 player")
                          : QObject::tr("%1 players").arg(settings.PlayerCount)};
    for (int player = 1; player <= settings.PlayerCount; ++player) {
        if (settings.freeSquare(player))
            parts << QObject::tr("a free square on player %1's card").arg(player);
    }
    return parts.join(QStringLiteral(", "));
}

QString newGameSpoken(const GameSettings &settings, const GameState &state) {
    return QObject::tr("New game: %1. %2").arg(gameSpoken(settings), turnSpoken(state));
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
