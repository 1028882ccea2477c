/*
 * Makes panels and labels at fixed pixel places and later changes their colours and spoken texts.
 * The setters first compare the new value with what the widget holds and return when nothing
 * differs, so a redraw may call them again without causing further updates. makeLabel takes its
 * first text colour through the same setter that later changes use.
 */
#include "widgets.h"

#include "look/fittext.h"
#include "look/windowlook.h"

#include <QFrame>
#include <QLabel>

namespace plimso {

QFrame *makePanel(QWidget *parent, const char *name, const QRect &geometry) {
    QFrame *panel = makeRaisedPanel(parent, QLatin1String(name), geometry);
    // Panels are opaque in their window's face, so that a result panel hides what lies beneath.
    panel->setAutoFillBackground(true);
    return panel;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                  const QFont &font, Qt::Alignment alignment) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    // A caption a little wider than its rectangle in this font is narrowed, never clipped.
    label->setFont(narrowedToWidth(font, text, geometry.width()));
    label->setAlignment(alignment);
    // Once set, this name is spoken instead of the label's text, so a later setText must be
    // matched by setSpokenName.
    label->setAccessibleName(text);
    setLabelTextColour(label, Qt::black);
    return label;
}

void setLabelColours(QLabel *label, const QColor &background, const QColor &text) {
    QPalette palette = label->palette();
    // Equal colours alone are not enough to return: a label that does not yet fill its background
    // would not show it.
    if (label->autoFillBackground() && palette.color(QPalette::Window) == background &&
        palette.color(QPalette::WindowText) == text)
        return;
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

void setSpokenName(QWidget *widget, const QString &name) {
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void setSpokenDescription(QWidget *widget, const QString &description) {
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

// The background colour and the fill flag stay as they were.
void setLabelTextColour(QLabel *label, const QColor &text) {
    QPalette palette = label->palette();
    if (palette.color(QPalette::WindowText) == text)
        return;
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
}

} // namespace plimso
