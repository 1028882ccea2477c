// How the main window looks: its caption, its size and the table of its controls.
#pragma once

#include "look/controls.h"

#include <QSize>
#include <QString>

#include <span>

class QLabel;
class QWidget;

namespace plimso {

QString mainWindowTitle();

// The client area under the menu bar.
inline constexpr QSize MainClientSize{429, 407};

// In the order the controls are made, which is the order a screen reader reviews them in and
// the order they are drawn in: the logo lies beneath player 2's card, and the result panels
// over the guess panel and its button.
std::span<const ControlRow> mainWindowLayout();

// The controls the window fills, shows and hides, or answers, besides its cells and guess field.
// Player 2's card is made apart from the rest, the first time it is needed.
struct MainWindowControls {
    Control<QLabel> LabelGame, LabelPlayer, LabelShowWord, Logo;
    Control<QFrame> PanelYes, PanelSorry, PanelPlayer2;
    Control<Meter> WordMeter, BestMeter;
    Control<QPushButton> EnterGuess, btnPanelYes, btnPanelSorry;
};
extern const MainWindowControls MainWindowControl;

// The window's labels, buttons and field: the 11-pixel face, black text, a caption a little
// wider than its place narrowed rather than clipped.
extern const TableStyle MainWindowStyle;

// The cells of a family stand 32 pixels apart from the family's first place.
QRect cellPlace(const QRect &first, int row, int column);
inline constexpr int SlotsPerRow = 5;

// A cell of the grid, a card or the draw slots: bold and centred. A render gives the grid's and
// the cards' cells their colours before the window shows; a slot is black on white.
QLabel *makeCell(QWidget *parent, const QString &name, const QRect &place);
QLabel *makeSlot(QWidget *parent, const QString &name, const QRect &place);

} // namespace plimso
