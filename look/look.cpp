#include "look.h"

#include <QFontDatabase>

namespace plimso {

QColor toQColor(Colour colour) {
    const Rgb value = rgb(colour);
    return QColor(value.red, value.green, value.blue);
}

QFont uiFont(int pixelHeight, QFont::Weight weight) {
    // The windows were laid out for MS Sans Serif; Liberation Sans and Arial keep closest to
    // its widths where it is missing.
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
    font.setWeight(weight);
    return font;
}

} // namespace plimso
