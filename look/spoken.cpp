#include "spoken.h"

#include "meaning.h"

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

QString foundWordSpoken(const GameState &state) {
    const QStringList numbers = numbersOf(state.DrawnNumbers);
    const QString found = QObject::tr("Found with guess %1.").arg(state.GuessRow - 1);
    if (numbers.isEmpty())
        return found + QObject::tr(" No numbers drawn");
    const QString list = numbers.join(QStringLiteral(", "));
    if (numbers.size() == 1)
        return found + QObject::tr(" 1 number drawn: %1").arg(list);
    return found + QObject::tr(" %1 numbers drawn: %2").arg(numbers.size()).arg(list);
}

QString failedWordSpoken(const GameState &state) {
    return guessSpoken(state, GridRows);
}

QString markedSpoken(const GameState &state, int player, const DrawSlots &drawn) {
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

QString newGameSpoken(const GameState &state) {
    return QObject::tr("New game. %1").arg(turnSpoken(state));
}

} // namespace plimso
