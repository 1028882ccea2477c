// The look every window of the game shares: its font and its named colours as Qt colours.
#pragma once

#include "look/colour.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace plimso {

// Names the program in the task bar and captions its message boxes.
inline const QString ApplicationTitle = QStringLiteral("Plimso");

// "MS Sans Serif" where the system has it, else a plain sans-serif of similar widths
// (Liberation Sans, Arial, else the system's sans-serif), at a character height in pixels.
QFont uiFont(int pixelHeight, QFont::Weight weight = QFont::Normal);

// Makes uiFont(11) the font of the whole application, so that the windows that choose none
// of their own (message boxes, the help) match the game's windows and not the desktop's
// default, which may be monospaced. Called once, right after the application is made.
void useUiFontThroughout();

} // namespace plimso
