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

QString colourName(const QColor &shown) {
    struct Named {
        Colour Value;
        const char *Name;
    };
    static constexpr Named Names[] = {
        {Colour::White, QT_TRANSLATE_NOOP("QObject", "white")},
        {Colour::Black, QT_TRANSLATE_NOOP("QObject", "black")},
        {Colour::Grey, QT_TRANSLATE_NOOP("QObject", "grey")},
        {Colour::Silver, QT_TRANSLATE_NOOP("QObject", "silver")},
        {Colour::Green, QT_TRANSLATE_NOOP("QObject", "green")},
        {Colour::Lime, QT_TRANSLATE_NOOP("QObject", "light green")},
        {Colour::Yellow, QT_TRANSLATE_NOOP("QObject", "yellow")},
        {Colour::Red, QT_TRANSLATE_NOOP("QObject", "red")},
        {Colour::Blue, QT_TRANSLATE_NOOP("QObject", "blue")},
        {Colour::Navy, QT_TRANSLATE_NOOP("QObject", "navy blue")},
    };
    for (const Named &named : Names) {
        if (colour(named.Value) == shown.toRgb())
            return QObject::tr(named.Name);
    }
    return {};
}

std::optional<LetterVerdict> verdictShownBy(const QColor &background) {
    for (const LetterVerdict verdict : {LetterVerdict::Exact, LetterVerdict::InWord,
                                        LetterVerdict::NoMatch, LetterVerdict::UnusedColumn}) {
        if (gridCellColours(verdict).Background == background.toRgb())
            return verdict;
    }
    return std::nullopt;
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

CellColours drawSlotColours() {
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

QString sorryCaption() {
    return QObject::tr("Sorry, the word was");
}

QString gameLabelCaption(std::optional<Pattern> pattern) {
    if (const PatternFacts *facts = pattern ? patternFacts(*pattern) : nullptr)
        return QObject::tr(facts->Name);
    // From start-up until a pattern command changes the pattern.
    return QObject::tr("5-in-a-Row");
}

QString shortGuessMessage(int wordLength) {
    if (!wordLengthFacts(wordLength))
        return {};
    return QObject::tr("Please Enter a %1 Letter Word!").arg(wordLength);
}

QString gridCellAccessibleName(int row, int column, const GridCell &cell) {
    // The numbers go in at one pass over the text, not one pass each.
    const QString place = QObject::tr("Guess grid row %1, column %2")
                              .arg(QString::number(row), QString::number(column));
    if (cell.Verdict == LetterVerdict::UnusedColumn)
        return place + QObject::tr(": not used");
    if (cell.Letter.isEmpty())
        return place + QObject::tr(": empty");
    return place + QStringLiteral(": %1, %2").arg(cell.Letter, verdictWords(cell.Verdict));
}

QString cardCellPlaceName(int player, int row, int column) {
    return QObject::tr("Player %1 card row %2, column %3")
        .arg(QString::number(player), QString::number(row), QString::number(column));
}

QString cardCellAccessibleName(int player, int row, int column, const CardCell &cell) {
    const QString place = cardCellPlaceName(player, row, column);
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

QString gameTitleSpoken(const QString &title) {
    return QObject::tr("Game: %1").arg(title);
}

QString gameLabelAccessibleName(std::optional<Pattern> pattern) {
    return gameTitleSpoken(gameLabelCaption(pattern));
}

QString playerLabelAccessibleName(int player) {
    return QObject::tr("Turn: %1").arg(playerCaption(player));
}

QString shownWordAccessibleName(const QString &word) {
    return QObject::tr("The word was %1").arg(word);
}

QString sorryPanelAccessibleName(const QString &word) {
    return QStringLiteral("%1 %2").arg(sorryCaption(), word);
}

QString wordMeterAccessibleName(std::int32_t wordCount) {
    constexpr int fullBar = DefaultBestScore;
    if (wordCount > fullBar)
        return QObject::tr("Current Score: word %1, past the full bar of %2")
            .arg(wordCount)
            .arg(fullBar);
    return QObject::tr("Current Score: word %1 of %2").arg(wordCount).arg(fullBar);
}

QString bestMeterAccessibleName(int percent) {
    return QObject::tr("Best Score: %1 words").arg(percent / PercentPerWord);
}

} // namespace plimso
