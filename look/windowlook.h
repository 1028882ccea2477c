// The face every window and dialog of the game shows, and where a window stands on the screen.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QWidget;

namespace plimso {

// The desktop's button face where black text reads well on it; on a dark desktop the light
// grey face that the windows' colours were chosen for.
QColor buttonFace();

// Paints the widget's background in the button face and its text black, whatever the desktop's
// style. Buttons, fields and menus keep the desktop's own colours.
void useButtonFace(QWidget *widget);

// A control that the desktop's style draws in its button colour whatever the window's face (a
// page's tab) writes its text in the desktop's colour for that button colour, not in the
// window's own text colour.
void useDesktopButtonText(QWidget *control);

// Moves a top-level window so that its client area stands in the middle of its screen's
// available area (the screen without its panels and docks), whatever frame the window manager
// puts round it: the same place at every showing, although the frame's size is known only once
// the window has been framed.
void centreOnScreen(QWidget *window);

// Where a frame stands in the middle of the available area, moved no further than it must to
// keep as much of it on the area as fits: its top-left corner (title bar and menu bar) first,
// then its right and bottom edges.
QPoint placedOnScreen(const QRect &frame, const QRect &available);

// Moves the main window to that place on its screen.
void placeOnScreen(QWidget *window);

// Once the window is on the screen and the window system has told the size of its frame, puts
// a frame whose title bar went above or left of the available area back there.
void keepFrameOnScreen(QWidget *window);

} // namespace plimso
