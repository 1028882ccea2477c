// Puts the application under a desktop palette for one test, as a desktop style would, and
// reads back the colours a window is drawn in.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

#include <algorithm>

namespace darkdesktop {

// The colours of a dark desktop style: grey faces, light text.
inline QPalette darkPalette() {
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    return dark;
}

// A mid-grey desktop: black text reads on its face, but with less contrast than the windows'
// colours were chosen for.
inline QPalette midGreyPalette() {
    return QPalette(QColor(128, 128, 128));
}

// A light desktop whose face is not Qt's own grey.
inline QPalette tintedLightPalette() {
    return QPalette(QColor(212, 208, 200));
}

// The application carries `palette` while this lives, then its palette from before.
class DesktopPalette {
public:
    explicit DesktopPalette(const QPalette &palette)
        : m_before(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~DesktopPalette() { QApplication::setPalette(m_before); }
    DesktopPalette(const DesktopPalette &) = delete;
    DesktopPalette &operator=(const DesktopPalette &) = delete;

private:
    QPalette m_before;
};

// How many pixels of `area` are black or nearly: a text drawn in black leaves some even where
// the font is smoothed, a text in a light colour none.
inline int blackPixels(const QImage &image, const QRect &area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            count += std::max({colour.red(), colour.green(), colour.blue()}) <= 64;
        }
    }
    return count;
}

// A face a black text reads on, as the windows' colours were chosen for.
inline bool isLightFace(const QColor &colour) {
    return qGray(colour.rgb()) >= 200;
}

} // namespace darkdesktop
