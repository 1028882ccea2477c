// What a screen reader is told where the focus lands after a move: a guess's verdicts, the
// numbers a found word drew, what a Continue marked, and whose turn and which word it is.
// Qt tells a reader nothing of changes away from the focus, so these ride on the control
// that the focus lands on.
#pragma once

#include "game/gamestate.h"

#include <QString>

namespace plimso {

// "Guess 2: c no match, r exact, a in word, n no match, e no match", from the guess's row.
QString guessSpoken(const GameState &state, int guessNumber);

// The success panel's news, with the numbers drawn in slot order: "Found with guess 3.
// 7 numbers drawn: 12, 40, 3, 55, 61, 7, 19".
QString foundWordSpoken(const GameState &state);

// The failure panel's news: the last guess's verdicts; the panel itself names the word.
QString failedWordSpoken(const GameState &state);

// What marking `drawn` left on the player's card: "Marked on player 1's card: 12, 40" or
// "None of the numbers is on player 1's card".
QString markedSpoken(const GameState &state, int player, const DrawSlots &drawn);

// After the success panel's Continue: what it marked, then whose turn it is and which word.
QString afterMarkingSpoken(const GameState &state, int player, const DrawSlots &drawn);

// "Player 2's turn, word 3".
QString turnSpoken(const GameState &state);

// "New game. Player 1's turn, word 1".
QString newGameSpoken(const GameState &state);

} // namespace plimso
