#include "look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <algorithm>

namespace plimso {

namespace {

// The windows were laid out for MS Sans Serif; Liberation Sans and Arial keep closest to its
// widths where it is missing. The first of these that is installed is the family, as a font
// naming all three would match it; where none of them is, the hint still asks for a sans-serif
// face: the system's plain default may be monospaced. The choice is made once and every font
// then names the one family chosen: a font naming several makes Qt work out the fallbacks of
// each of them again for every size and weight.
QString chosenFamily() {
    static const QString family = [] {
        const QStringList wanted{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("Arial")};
        // Found in the list of installed families, a name costs nothing more: asking for a font
        // that names them all would first work out the fallbacks of each one that is missing.
        const QStringList installed = QFontDatabase::families();
        for (const QString &name : wanted) {
            const auto found =
                std::find_if(installed.cbegin(), installed.cend(), [&](const QString &each) {
                    return each.compare(name, Qt::CaseInsensitive) == 0;
                });
            if (found != installed.cend())
                return *found;
        }
        QFont font;
        font.setFamilies(wanted);
        font.setStyleHint(QFont::SansSerif);
        // At the size the windows use most, so that the face loaded to answer is the one
        // they draw with.
        font.setPixelSize(11);
        return QFontInfo(font).family();
    }();
    return family;
}

} // namespace

QFont uiFont(int pixelHeight, QFont::Weight weight) {
    // Every font is a copy of one, so that the hundred-odd controls share a single list of
    // the family's name instead of holding one each.
    static const QFont family = [] {
        QFont font(chosenFamily());
        font.setStyleHint(QFont::SansSerif);
        return font;
    }();
    QFont font = family;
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
