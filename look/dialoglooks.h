// How the dialogs look and sound: the winner dialog, the Best Scores dialog, the About box and
// the help window; their frames, their layout tables and the texts they are filled with.
#pragma once

#include "look/controls.h"

#include "game/facts.h"
#include "game/gamesettings.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

class QTableWidget;
class QWidget;

namespace plimso {

// A caption and what a screen reader speaks for it.
struct Caption {
    QString Text;
    QString Spoken;
};

extern const DialogFrame WinnerFrame;
// Its table's texts are among the dialog's own.
extern const TableStyle WinnerStyle;
std::span<const ControlRow> winnerLayout();

// The winner dialog's controls that it fills or reads.
struct WinnerControls {
    Control<QLabel> Label1, LPlayer, GameName, GameLength, BestScoreName, BestScore, LScore,
        Label11;
    Control<QFrame> PanelScore;
    Control<QLineEdit> edtScoreName;
    Control<QPushButton> OKButton;
};
extern const WinnerControls WinnerControl;

// What the winner dialog shows for a game: the winner, the game and word length, the best
// score's holder and score as the store holds them, and the winner's own score. A player,
// pattern or word length outside the game's tables shows nothing.
struct WinnerCaptions {
    QString Congratulations; // what the label "Congratulations" is spoken as
    std::optional<Caption> Player = std::nullopt;
    std::optional<Caption> Game = std::nullopt;
    std::optional<Caption> Length = std::nullopt;
    Caption BestName = {};
    Caption BestScore = {};
    Caption OwnScore = {};
};
WinnerCaptions winnerCaptions(int player, const GameSettings &settings, const QString &bestName,
                              const QString &bestScore, int ownScore);

extern const DialogFrame BestScoresFrame;
// Its table's texts are among the dialog's own.
extern const TableStyle BestScoresStyle;
std::span<const ControlRow> bestScoresLayout();

struct BestScoresControls {
    Control<QPushButton> OKButton, btnReset;
    Control<QTabWidget> PageControl1;
};
extern const BestScoresControls BestScoresControl;

// A page of the Best Scores dialog, for one word length, holding its read-only table.
QWidget *makeBestScoresPage(int page, int wordLength);
QTableWidget *makeBestScoresGrid(QWidget *page, int pageNumber, int wordLength);
// A header row, then one row for each pattern.
inline constexpr int BestScoresGridRows = 1 + int(PatternTable.size());
inline constexpr int BestScoresGridColumns = 3;

// The table's first row, which names its columns.
QStringList bestScoresHeader();

// Sets a cell's text; the cells carry their colours themselves, so that the disabled table
// reads as plainly as an enabled one instead of greying its text, in the dialog's face on any
// desktop.
void setGridCell(QTableWidget *grid, int row, int column, const QString &text);

extern const DialogFrame AboutFrame;
// Its table's texts are among the dialog's own.
extern const TableStyle AboutStyle;
std::span<const ControlRow> aboutLayout();

struct AboutControls {
    Control<QLabel> Image1, Label1, Label7, Image2;
    Control<QPushButton> OKButton;
};
extern const AboutControls AboutControl;
// The colour of the grid lines of the About box's icon, drawn on white.
inline constexpr Colour AboutIconLines = Colour::Black;

QString helpWindowTitle();
QString helpTextSpoken();

} // namespace plimso
