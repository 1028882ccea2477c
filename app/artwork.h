// The pictures the program draws itself: the logo frames, the board icon and the publisher's logo.
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QRect>

namespace plimso {

// Size of one logo picture.
constexpr int LogoPictureSize = 150;
constexpr int LogoFrameCount = 3;
// The logo passes on to its next picture once a second.
constexpr int LogoTickMilliseconds = 1000;

// Size of the publisher's logo.
constexpr int PublisherLogoWidth = 153;
constexpr int PublisherLogoHeight = 67;

// One of the three logo pictures (frame 0, 1 or 2; other values wrap round), 150 x 150 in
// opaque 24-bit colour: the name in blue script on silver between two groups of coloured
// squares. Each frame passes every square's colour on: green to red, red to yellow, yellow
// to green.
QImage logoPicture(int frame);

// The program's icon at size x size: a small board of red, green, yellow and blue squares
// between grid lines of the given colour on a transparent ground. Drawn for each size on whole
// pixels, so it stays crisp from 16 to 256 px.
QImage boardIcon(int size, const QColor &gridLines);

// One filled rectangle of the board icon.
struct IconRect {
    QRect rect;
    QColor colour;
};

// The rectangles boardIcon() fills at size x size, in the order it fills them: the grid lines'
// square, then each cell over it; none where the size leaves no room for a cell.
QList<IconRect> boardIconRects(int size, const QColor &gridLines);

// The main window's icon: the board with white grid lines at every usual icon size.
// Needs a QGuiApplication. Inside a widget's member function write plimso::windowIcon(), or
// the call finds QWidget::windowIcon() instead.
QIcon windowIcon();

// The window icon's picture at size x size as rectangles, from which the scalable icon is written.
QList<IconRect> windowIconRects(int size);

// The publisher's logo, 153 x 67, opaque, on white.
QImage publisherLogo();

} // namespace plimso
