// The look every window of the game shares: its font and its named colours as Qt colours.
#pragma once

#include "look/colour.h"

#include <QColor>
#include <QFont>

namespace plimso {

QColor toQColor(Colour colour);

// "MS Sans Serif" where the system has it, else a plain sans-serif of similar widths
// (Liberation Sans, Arial), at a character height in pixels.
QFont uiFont(int pixelHeight, QFont::Weight weight = QFont::Normal);

} // namespace plimso
