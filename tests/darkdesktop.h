// Puts the application under a desktop palette for one test, as a desktop style would, and
// reads back the colours a window is drawn in.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <map>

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

// A high-contrast desktop: black faces, white text.
inline QPalette highContrastPalette() {
    QPalette contrast(QColor(Qt::white), QColor(Qt::black), QColor(Qt::white), QColor(Qt::white),
                      QColor(128, 128, 128), QColor(Qt::white), QColor(Qt::white),
                      QColor(Qt::black), QColor(Qt::black));
    contrast.setColor(QPalette::Highlight, QColor(Qt::white));
    contrast.setColor(QPalette::HighlightedText, QColor(Qt::black));
    return contrast;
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

// The contrast of two colours, 1 to 21, as the web's accessibility guidelines reckon it.
inline double contrastRatio(const QColor &one, const QColor &other) {
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// How a text in `area` stands out from its ground: the ground is the commonest colour there,
// and the text's colour the one that differs most from it.
inline double textContrast(const QImage &image, const QRect &area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    if (counts.empty())
        return 1;
    const QColor ground(std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                            return a.second < b.second;
                        })->first);
    double most = 1;
    for (const auto &[rgb, count] : counts)
        most = std::max(most, contrastRatio(ground, QColor(rgb)));
    return most;
}

// A face a black text reads on, as the windows' colours were chosen for.
inline bool isLightFace(const QColor &colour) {
    return qGray(colour.rgb()) >= 200;
}

} // namespace darkdesktop
