// What the score dialogs share of their look: fonts, colours, the frame and fixed labels.
#pragma once

#include "look/look.h"
#include "look/windowlook.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QDialog;
class QLabel;
class QWidget;

namespace plimso {

// A fixed-size dialog with a title bar and only a close box, in the button-face colour, with
// the dialogs' 11-pixel font.
void setUpDialogFrame(QDialog *dialog, const QString &objectName, const QString &caption,
                      QSize clientSize);

// A label that keeps the given rectangle whatever its text. The accessible name is its text
// unless one is given.
QLabel *addLabel(QWidget *parent, const QString &objectName, const QRect &geometry,
                 const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// For a label that is not of fixed size: it grows to the right when a stand-in font draws its
// text wider than the face the rectangle was measured in.
void growToFitText(QLabel *label);

void setTextColour(QWidget *widget, Colour colour);

// Sets a label's text and what a screen reader speaks for it.
void setCaption(QLabel *label, const QString &text, const QString &accessibleName);

} // namespace plimso
