#include "widgets.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

namespace plimso {

QColor toQColor(Colour colour) {
    const Rgb value = rgb(colour);
    return QColor(value.red, value.green, value.blue);
}

QFont uiFont(int pixelHeight, bool bold) {
    // Liberation Sans keeps close to the widths the layout was drawn for.
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const char *wanted : {"MS Sans Serif", "Liberation Sans", "Arial"}) {
            if (families.contains(QLatin1String(wanted)))
                return QString::fromLatin1(wanted);
        }
        return QStringLiteral("Sans Serif");
    }();
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFrame *makePanel(QWidget *parent, const char *name, const QRect &geometry) {
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    // Panels are opaque, so that a result panel hides what lies beneath it.
    QPalette face = panel->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    panel->setPalette(face);
    panel->setAutoFillBackground(true);
    panel->setGeometry(geometry);
    return panel;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                  const QFont &font, Qt::Alignment alignment) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setAccessibleName(text);
    setLabelTextColour(label, Qt::black);
    // A caption a little wider than its rectangle in this font is narrowed, never clipped.
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    if (advance > geometry.width()) {
        QFont narrowed = font;
        const qreal excess = advance - geometry.width() + 1;
        narrowed.setLetterSpacing(QFont::AbsoluteSpacing, -excess / qreal(text.size()));
        label->setFont(narrowed);
    }
    return label;
}

void setLabelColours(QLabel *label, const QColor &background, const QColor &text) {
    QPalette palette = label->palette();
    if (label->autoFillBackground() && palette.color(QPalette::Window) == background &&
        palette.color(QPalette::WindowText) == text)
        return;
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

void setLabelTextColour(QLabel *label, const QColor &text) {
    QPalette palette = label->palette();
    if (palette.color(QPalette::WindowText) == text)
        return;
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
}

} // namespace plimso
