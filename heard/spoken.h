// What a screen reader is told where the focus lands after a move: a guess's verdicts, the
// numbers a found word drew, what a Continue marked, and whose turn and which word it is.
// Qt tells a reader nothing of changes away from the focus, so these ride on the control
// that the focus lands on.
#pragma once

#include "game/gamesettings.h"
#include "game/gamestate.h"

#include <QString>

namespace plimso {

// "Guess 2: c no match, r exact, a in word, n no match, e no match", from the guess's row.
QString guessSpoken(const GameState &state, int guessNumber);

// The success panel's news, with the numbers drawn in slot order: "Found with guess 3.
// 7 numbers drawn: 12, 40, 3, 55, 61, 7, 19". Once a new game has begun beneath the panel,
// what its Continue now does (newGameUnderPanelSpoken).
QString foundWordSpoken(const GameSettings &settings, const GameState &state);

// The failure panel's news: the last guess's verdicts; the panel itself names the word.
// Once a new game has begun beneath the panel, what its Continue now does.
QString failedWordSpoken(const GameSettings &settings, const GameState &state);

// A new game leaves a result panel showing; its Continue then ends the new game's first
// word with nothing to mark: "New game: ... . Continue ends Player 1's turn, word 1, with
// nothing to mark".
QString newGameUnderPanelSpoken(const GameSettings &settings, const GameState &state);

// What marking `drawn` left on the player's card: "Marked on player 1's card: 12, 40",
// "None of the numbers is on player 1's card", or "No numbers to mark" where none was drawn.
QString markedSpoken(const GameState &state, int player, const DrawSlots &drawn);

// The head of the winner's news: what the winning Continue marked and the lines that won,
// "Marked on player 1's card: 12, 40. Player 1 wins with row 3 and column 5".
QString winSpoken(const GameSettings &settings, const GameState &state);

// After the success panel's Continue: what it marked, then whose turn it is and which word.
QString afterMarkingSpoken(const GameState &state, int player, const DrawSlots &drawn);

// "Player 2's turn, word 3".
QString turnSpoken(const GameState &state);

// What game is played: "6 letter words, Four Corners, 2 players", and the free squares set.
QString gameSpoken(const GameSettings &settings);

// "New game: 6 letter words, Four Corners, 2 players. Player 1's turn, word 1".
QString newGameSpoken(const GameSettings &settings, const GameState &state);

// The player's last move, which the guess field tells of once the focus is back in it.
enum class MoveKind {
    NewGame,
    Guess,    // a guess was evaluated
    Marked,   // the success panel's Continue marked the drawn numbers
    NextTurn, // the failure panel's Continue passed the turn on
};

struct Move {
    MoveKind Kind = MoveKind::NewGame;
    int GuessNumber = 0; // the guess's row
    int Player = 1;      // whose card the numbers were marked on
    DrawSlots Drawn{};   // the numbers marked
};

// What the guess field tells after the move, from the game as it stands after it: a new game,
// the guess's verdicts, what was marked and whose turn it is, or whose turn it is.
QString moveSpoken(const Move &move, const GameSettings &settings, const GameState &state);

} // namespace plimso
