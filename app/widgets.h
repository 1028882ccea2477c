// Small helpers for placing the window's controls by pixel and giving them their looks.
#pragma once

#include "look/look.h"

#include <QColor>
#include <QFont>
#include <QRect>

class QFrame;
class QLabel;
class QWidget;

namespace plimso {

// A raised panel with an empty caption.
QFrame *makePanel(QWidget *parent, const char *name, const QRect &geometry);

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                  const QFont &font, Qt::Alignment alignment);

// Paints the label's background in `background` and its text in `text`, where they differ.
void setLabelColours(QLabel *label, const QColor &background, const QColor &text);
void setLabelTextColour(QLabel *label, const QColor &text);

// Sets what a screen reader speaks for the widget. Every change is announced to the reader,
// so an unchanged name is left alone.
void setSpokenName(QWidget *widget, const QString &name);

} // namespace plimso
