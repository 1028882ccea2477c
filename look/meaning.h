// How the game's meanings look and sound: cell colours, the texts shown, the words a screen
// reader speaks. The model says what a cell or a meter means; only this says how it shows.
#pragma once

#include "game/gamesettings.h"
#include "game/gamestate.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>

namespace plimso {

// A cell's ground and the colour its text is drawn in.
struct CellColours {
    QColor Background;
    QColor Text;
};

// White for an open cell or a letter that matches nothing, yellow in the word, green exact,
// grey for a column beyond the word length; always black text.
CellColours gridCellColours(LetterVerdict verdict);

// Black on white unmarked; white on the player's colour (red for player 1, blue for player 2)
// marked; a free square is its player's colour on the same colour, so its "0" does not show.
CellColours cardCellColours(int player, CardMark mark);

// A draw slot: black on white, whether or not it holds a number.
CellColours drawSlotColours();

// The card cell's number, or "0" on a free square: the dealt number is out of play there.
QString cardCellText(const CardCell &cell);

// A drawn number as decimal text; nothing for an empty slot.
QString numberText(std::int32_t number);

// "Player 1" or "Player 2".
QString playerCaption(int player);

// What the failure panel says above the word.
QString sorryCaption();

// The caption of a chosen pattern, or the window's start caption while none was chosen.
QString gameLabelCaption(std::optional<Pattern> pattern);

// "Please Enter a 5 Letter Word!" and so on.
QString shortGuessMessage(int wordLength);

// "exact", "in word", "no match" (a white cell, whether or not its letter is in the word) or
// "not used".
QString verdictWords(LetterVerdict verdict);

// The name of one of the game's colours, as a reader says what a picture shows: "green",
// "grey"; nothing for another colour.
QString colourName(const QColor &colour);

// The verdict a grid cell of that ground stands for, where one does.
std::optional<LetterVerdict> verdictShownBy(const QColor &background);

// What a screen reader speaks for each control that shows the game.
QString gridCellAccessibleName(int row, int column, const GridCell &cell);
QString cardCellAccessibleName(int player, int row, int column, const CardCell &cell);
// "Player 2 card row 1, column 5", for a cell of a card that is not shown.
QString cardCellPlaceName(int player, int row, int column);
QString drawSlotAccessibleName(int slot, std::int32_t number);
QString gameLabelAccessibleName(std::optional<Pattern> pattern);
// "Game: " and the game's title, in the main window and the winner dialog alike.
QString gameTitleSpoken(const QString &title);
QString playerLabelAccessibleName(int player);
QString shownWordAccessibleName(const QString &word);
QString sorryPanelAccessibleName(const QString &word);
// The meters say words, as the bars count them: "Current Score: word 3 of 25" (a full bar
// is 25 words), "Best Score: 25 words".
QString wordMeterAccessibleName(std::int32_t wordCount);
QString bestMeterAccessibleName(int percent);

} // namespace plimso
