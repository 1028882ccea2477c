#include "meaning.h"

#include "colour.h"
#include "look.h"
#include "texts.h"

#include "game/facts.h"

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
    //: A letter of a guess: in its right place (green)
    case LetterVerdict::Exact:
        return MeaningText::tr("exact");
    //: A letter of a guess: elsewhere in the word (yellow)
    case LetterVerdict::InWord:
        return MeaningText::tr("in word");
    //: A column of the guess grid beyond the word's length (grey)
    case LetterVerdict::UnusedColumn:
        return MeaningText::tr("not used");
    case LetterVerdict::NoMatch:
        break;
    }
    //: A letter of a guess that is not in the word (white)
    return MeaningText::tr("no match");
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
    //: The colours' names, read out for the help's colour key and pictures
    static constexpr Named Names[] = {
        {Colour::White, QT_TRANSLATE_NOOP("Meaning", "white")},
        {Colour::Black, QT_TRANSLATE_NOOP("Meaning", "black")},
        {Colour::Grey, QT_TRANSLATE_NOOP("Meaning", "grey")},
        {Colour::Silver, QT_TRANSLATE_NOOP("Meaning", "silver")},
        {Colour::Green, QT_TRANSLATE_NOOP("Meaning", "green")},
        {Colour::Lime, QT_TRANSLATE_NOOP("Meaning", "light green")},
        {Colour::Yellow, QT_TRANSLATE_NOOP("Meaning", "yellow")},
        {Colour::Red, QT_TRANSLATE_NOOP("Meaning", "red")},
        {Colour::Blue, QT_TRANSLATE_NOOP("Meaning", "blue")},
        {Colour::Navy, QT_TRANSLATE_NOOP("Meaning", "navy blue")},
    };
    for (const Named &named : Names) {
        if (colour(named.Value) == shown.toRgb())
            return MeaningText::tr(named.Name);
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
    //: The player whose turn it is, and the winner; %1 is 1 or 2
    return MeaningText::tr("Player %1").arg(player);
}

QString sorryCaption() {
    //: Over the word a player did not find, which shows beneath it
    return MainWindowText::tr("Sorry, the word was");
}

QString gameLabelCaption(std::optional<Pattern> pattern) {
    if (const PatternFacts *facts = pattern ? patternFacts(*pattern) : nullptr)
        return QCoreApplication::translate(PatternsContext, facts->Name);
    // From start-up until a pattern command changes the pattern.
    //: The game's pattern, above the board, from start-up until a pattern is chosen
    return MainWindowText::tr("5-in-a-Row");
}

QString shortGuessMessage(int wordLength) {
    if (!wordLengthFacts(wordLength))
        return {};
    //: A message box after a guess shorter than the word; %n is 5, 6 or 7
    return MainWindowText::tr("Please Enter a %n Letter Word!", nullptr, wordLength);
}

QString gridCellAccessibleName(int row, int column, const GridCell &cell) {
    // The numbers go in at one pass over the text, not one pass each.
    const QString rowText = QString::number(row);
    const QString columnText = QString::number(column);
    if (cell.Verdict == LetterVerdict::UnusedColumn)
        //: A cell of the guess grid to a screen reader, in a column beyond the word's length
        return MeaningText::tr("Guess grid row %1, column %2: not used").arg(rowText, columnText);
    if (cell.Letter.isEmpty())
        return MeaningText::tr("Guess grid row %1, column %2: empty").arg(rowText, columnText);
    //: A cell of the guess grid to a screen reader: %3 is its letter, %4 its verdict (exact, in
    //: word, no match)
    return MeaningText::tr("Guess grid row %1, column %2: %3, %4")
        .arg(rowText, columnText, cell.Letter, verdictWords(cell.Verdict));
}

QString cardCellPlaceName(int player, int row, int column) {
    //: A cell of a player's bingo card to a screen reader, before its number shows
    return MeaningText::tr("Player %1 card row %2, column %3")
        .arg(QString::number(player), QString::number(row), QString::number(column));
}

QString cardCellAccessibleName(int player, int row, int column, const CardCell &cell) {
    const QString playerText = QString::number(player);
    const QString rowText = QString::number(row);
    const QString columnText = QString::number(column);
    if (cell.Mark == CardMark::FreeSquare)
        //: The cell of a bingo card that is marked from the start (a free square)
        return MeaningText::tr("Player %1 card row %2, column %3: free square")
            .arg(playerText, rowText, columnText);
    if (cell.Mark == CardMark::Marked)
        //: A cell of a bingo card, %4 its number, marked as drawn
        return MeaningText::tr("Player %1 card row %2, column %3: %4, marked")
            .arg(playerText, rowText, columnText, cardCellText(cell));
    return MeaningText::tr("Player %1 card row %2, column %3: %4, not marked")
        .arg(playerText, rowText, columnText, cardCellText(cell));
}

QString drawSlotAccessibleName(int slot, std::int32_t number) {
    if (number == NoNumber)
        //: One of the ten places of the numbers drawn for a found word, %1 its place
        return MeaningText::tr("Number drawn %1: empty").arg(slot);
    return MeaningText::tr("Number drawn %1: %2").arg(slot).arg(numberText(number));
}

QString gameTitleSpoken(const QString &title) {
    //: The game's pattern to a screen reader
    return MeaningText::tr("Game: %1").arg(title);
}

QString gameLabelAccessibleName(std::optional<Pattern> pattern) {
    return gameTitleSpoken(gameLabelCaption(pattern));
}

QString playerLabelAccessibleName(int player) {
    //: The player label to a screen reader; %1 is "Player 1" or "Player 2"
    return MainWindowText::tr("Turn: %1").arg(playerCaption(player));
}

QString shownWordAccessibleName(const QString &word) {
    return MainWindowText::tr("The word was %1").arg(word);
}

QString sorryPanelAccessibleName(const QString &word) {
    //: The panel of a word not found, to a screen reader: its caption and the word
    return MainWindowText::tr("Sorry, the word was %1").arg(word);
}

QString wordMeterAccessibleName(std::int32_t wordCount) {
    constexpr int fullBar = DefaultBestScore;
    if (wordCount > fullBar)
        //: The current-score meter to a screen reader, past its full bar of %2 words
        return MainWindowText::tr("Current Score: word %1, past the full bar of %2")
            .arg(wordCount)
            .arg(fullBar);
    //: The current-score meter to a screen reader: the word played, of the %2 of a full bar
    return MainWindowText::tr("Current Score: word %1 of %2").arg(wordCount).arg(fullBar);
}

QString bestMeterAccessibleName(int percent) {
    //: The best-score meter to a screen reader: how many words the best score took
    return MainWindowText::tr("Best Score: %n words", nullptr, percent / PercentPerWord);
}

} // namespace plimso
