#include "windowlook.h"

#include "colour.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace plimso {

namespace {

// The light grey face of a standard light desktop.
constexpr QRgb ClassicButtonFace = qRgb(240, 240, 240);

// Relative luminance as the contrast rules of the web's accessibility guidelines define it.
double luminance(const QColor &colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// Black text keeps a contrast of at least 10 to 1 on such a face (silver and every lighter grey);
// on a dark desktop's face it falls below 2 to 1.
bool isLightFace(const QColor &face) {
    return luminance(face) >= 0.45;
}

} // namespace

QColor buttonFace() {
    const QColor desktop = QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
    return isLightFace(desktop) ? desktop : QColor(ClassicButtonFace);
}

void useButtonFace(QWidget *widget) {
    QPalette palette = widget->palette();
    const QColor face = buttonFace();
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::WindowText, toQColor(Colour::Black));
    // The panels' edges on a face of the game's own are shaded from it: a dark desktop's shades
    // would draw them the wrong way round, and a high-contrast one's not at all.
    if (face != QGuiApplication::palette().color(QPalette::Active, QPalette::Button)) {
        const QPalette shades(face);
        for (const auto role :
             {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
            palette.setColor(role, shades.color(QPalette::Active, role));
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void useDesktopButtonText(QWidget *control) {
    QPalette palette = control->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, palette.color(group, QPalette::ButtonText));
    control->setPalette(palette);
}

void centreOnScreen(QWidget *window) {
    if (const QScreen *screen = window->screen()) {
        QRect client = window->geometry();
        client.moveCenter(screen->availableGeometry().center());
        // move() places the frame, by the frame's size as last seen: none before the window was
        // first framed.
        window->move(window->pos() + client.topLeft() - window->geometry().topLeft());
    }
}

QPoint placedOnScreen(const QRect &frame, const QRect &available) {
    QRect placed = frame;
    placed.moveCenter(available.center());
    // A frame larger than the area goes off it at the right and bottom, never at the top-left.
    placed.moveLeft(std::max(std::min(placed.left(), available.right() - placed.width() + 1),
                             available.left()));
    placed.moveTop(std::max(std::min(placed.top(), available.bottom() - placed.height() + 1),
                            available.top()));
    return placed.topLeft();
}

void placeOnScreen(QWidget *window) {
    if (const QScreen *screen = window->screen())
        window->move(placedOnScreen(window->frameGeometry(), screen->availableGeometry()));
}

void keepFrameOnScreen(QWidget *window) {
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect frame = window->frameGeometry();
    const QRect available = screen->availableGeometry();
    if (frame.left() < available.left() || frame.top() < available.top())
        window->move(placedOnScreen(frame, available));
}

} // namespace plimso
