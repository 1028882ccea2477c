#include "look.h"

#include <QApplication>
#include <QStringList>

namespace plimso {

QColor toQColor(Colour colour) {
    const Rgb value = rgb(colour);
    return QColor(value.red, value.green, value.blue);
}

QFont uiFont(int pixelHeight, QFont::Weight weight) {
    // The windows were laid out for MS Sans Serif; Liberation Sans and Arial keep closest to
    // its widths where it is missing. Qt takes the first of these that is installed when the
    // text is drawn, so nothing here has to list the system's fonts. Where none of them is,
    // the hint still asks for a sans-serif face: the system's plain default may be monospaced.
    static const QStringList families = {QStringLiteral("MS Sans Serif"),
                                         QStringLiteral("Liberation Sans"),
                                         QStringLiteral("Arial")};
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setWeight(weight);
    return font;
}

void useUiFontThroughout() {
    // QApplication's own setFont also drops the fonts that the desktop's theme gives single
    // kinds of widget, such as message boxes.
    QApplication::setFont(uiFont(11));
}

} // namespace plimso
