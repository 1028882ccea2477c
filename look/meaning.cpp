#include "meaning.h"

#include "colour.h"
#include "look.h"

#include "game/facts.h"

#include <QObject>

namespace plimso {

namespace {

QColor colour(Colour named) {
    return toQColor(named);
}

QColor playerColour(int player) {
    return colour(player == 2 ? Colour::Blue : Colour::Red);
}

} // namespace

QString verdictWords(LetterVerdict verdict) {
    switch (verdict) {
    case LetterVerdict::Exact:
        return QObject::tr("exact");
    case LetterVerdict::InWord:
        return QObject::tr("in word");
    case LetterVerdict::UnusedColumn:
        return QObject::tr("not used");
    case LetterVerdict::NoMatch:
        break;
    }
    return QObject::tr("no match");
}

CellColours gridCellColours(LetterVerdict verdict) {
    const QColor black = colour(Colour::Black);
    switch (verdict) {
    case LetterVerdict::Exact:
        return {colour(Colour::Green), black};
    case LetterVerdict::InWord:
        return {colour(Colour::Yellow), black};
    case LetterVerdict::UnusedColumn:
        return {colour(Colour::Grey), black};
    case LetterVerdict::NoMatch:
        break;
    }
    return {colour(Colour::White), black};
}

CellColours cardCellColours(int player, CardMark mark) {
    switch (mark) {
    case CardMark::Marked:
        return {playerColour(player), colour(Colour::White)};
    case CardMark::FreeSquare:
        return {playerColour(player), playerColour(player)};
    case CardMark::None:
        break;
    }
    return {colour(Colour::White), colour(Colour::Black)};
}

QString cardCellText(const CardCell &cell) {
    return cell.Mark == CardMark::FreeSquare ? QStringLiteral("0") : QString::number(cell.Number);
}

QString numberText(std::int32_t number) {
    return number == NoNumber ? QString() : QString::number(number);
}

QString playerCaption(int player) {
    return QObject::tr("Player %1").arg(player);
}

QString gameLabelCaption(std::optional<Pattern> pattern) {
    const PatternFacts *facts = pattern ? patternFacts(*pattern) : nullptr;
    return QLatin1String(facts ? facts->LabelCaption : StartGameLabelCaption);
}

QString shortGuessMessage(int wordLength) {
    const WordLengthFacts *facts = wordLengthFacts(wordLength);
    return facts ? QLatin1String(facts->ShortGuessMessage) : QString();
}

QString guessGridAccessibleName() {
    return QObject::tr("Guess grid");
}

QString cardPanelAccessibleName(int player) {
    return QObject::tr("Player %1 card").arg(player);
}

QString logoAccessibleName() {
    return QObject::tr("Plimso logo");
}

QString guessEntryAccessibleName() {
    return QObject::tr("Guess entry");
}

QString guessFieldAccessibleName() {
    return QObject::tr("Enter Guess");
}

QString drawSlotsAccessibleName() {
    return QObject::tr("Numbers Drawn");
}

QString successPanelAccessibleName() {
    return QObject::tr("Congratulations! You found the word.");
}

QString gridCellAccessibleName(int row, int column, const GridCell &cell) {
    const QString place = QObject::tr("Guess grid row %1, column %2").arg(row).arg(column);
    if (cell.Verdict == LetterVerdict::UnusedColumn)
        return place + QObject::tr(": not used");
    if (cell.Letter.isEmpty())
        return place + QObject::tr(": empty");
    return place + QStringLiteral(": %1, %2").arg(cell.Letter, verdictWords(cell.Verdict));
}

QString cardCellAccessibleName(int player, int row, int column, const CardCell &cell) {
    const QString place =
        QObject::tr("Player %1 card row %2, column %3").arg(player).arg(row).arg(column);
    if (cell.Mark == CardMark::FreeSquare)
        return place + QObject::tr(": free square");
    const QString mark =
        cell.Mark == CardMark::Marked ? QObject::tr("marked") : QObject::tr("not marked");
    return place + QStringLiteral(": %1, %2").arg(cardCellText(cell), mark);
}

QString drawSlotAccessibleName(int slot, std::int32_t number) {
    return QObject::tr("Number drawn %1: %2")
        .arg(slot)
        .arg(number == NoNumber ? QObject::tr("empty") : numberText(number));
}

QString gameLabelAccessibleName(std::optional<Pattern> pattern) {
    return QObject::tr("Game: %1").arg(gameLabelCaption(pattern));
}

QString playerLabelAccessibleName(int player) {
    return QObject::tr("Turn: %1").arg(playerCaption(player));
}

QString shownWordAccessibleName(const QString &word) {
    return QObject::tr("The word was %1").arg(word);
}

QString sorryPanelAccessibleName(const QString &word) {
    return QObject::tr("Sorry, the word was %1").arg(word);
}

QString wordMeterAccessibleName(std::int32_t wordCount) {
    return QObject::tr("Current Score: %1 words").arg(wordCount);
}

QString bestMeterAccessibleName(int percent) {
    return QObject::tr("Best Score: %1 words").arg(percent / PercentPerWord);
}

} // namespace plimso
