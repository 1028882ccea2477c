#include "artwork.h"

#include "look/colour.h"
#include "look/fittext.h"

#include <QFont>
#include <QIconEngine>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QTransform>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace plimso {

namespace {

const QColor LogoGround = toQColor(Colour::Silver);
const QColor LogoInk(54, 49, 192);

// The colours a square passes through, one frame after the other.
const std::array<QColor, 3> SquareCycle = {toQColor(Colour::Lime), toQColor(Colour::Red),
                                           toQColor(Colour::Yellow)};

struct LogoSquare {
    QPoint topLeft;
    int firstColour; // index into SquareCycle in frame 0
};

// Three squares near the top-left corner, three near the bottom-right; in frame 0 they are
// green, yellow, red, yellow, red, green.
const std::array<LogoSquare, 6> LogoSquares = {{
    {{20, 21}, 0},
    {{53, 14}, 2},
    {{40, 34}, 1},
    {{80, 110}, 2},
    {{117, 102}, 1},
    {{102, 123}, 0},
}};

constexpr int SquareWidth = 10;
constexpr int SquareHeight = 11;

// A smooth stroke through the given points (a Catmull-Rom spline turned into cubic Béziers),
// which is how the script's letters are written down: a few points per letter, as a pen
// would pass through them.
QPainterPath strokeThrough(std::initializer_list<QPointF> points) {
    const std::vector<QPointF> p(points);
    QPainterPath path(p.front());
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const QPointF before = i == 0 ? p[i] : p[i - 1];
        const QPointF after = i + 2 < p.size() ? p[i + 2] : p[i + 1];
        path.cubicTo(p[i] + (p[i + 1] - before) / 6.0, p[i + 1] - (after - p[i]) / 6.0, p[i + 1]);
    }
    return path;
}

// "Plimso" in a connected hand, in letter units: baseline at y = 0, small letters 14 high,
// capital and ascender about 34 high. Upright; the slant comes with the placing transform.
QPainterPath scriptName() {
    QPainterPath name;
    // P: the stem, ending in a little tail to the left below the baseline.
    name.addPath(strokeThrough({{11, -31}, {10, -16}, {8, -3}, {5, 3}, {1, 5}}));
    // P: the bowl, begun with a flourish from the left.
    name.addPath(strokeThrough(
        {{-2, -21}, {4, -29}, {14, -34}, {25, -33}, {29, -26}, {24, -18}, {14, -15}, {9, -17}}));
    // l, i, m and s in one stroke of the pen.
    name.addPath(
        strokeThrough({{17, -3}, {26, -10}, {33, -22}, {36, -32}, {33, -36}, {29, -30}, {27, -16},
                       {27, -4}, {30, 0},   {35, -5},  {39, -13}, {38, -6},  {38, -1},  {42, 0},
                       {46, -7}, {48, -13}, {47, -6},  {46, 0},   {47, -8},  {51, -14}, {55, -13},
                       {55, -6}, {54, 0},   {55, -8},  {59, -14}, {63, -13}, {63, -6},  {63, -1},
                       {67, 0},  {71, -6},  {74, -15}, {77, -9},  {77, -3},  {73, 0},   {68, -1}}));
    // The dot of the i.
    name.addPath(strokeThrough({{41, -21}, {42, -22}}));
    // o, closed, then a rising flourish that carries the whole word on.
    name.addPath(strokeThrough({{90, -12},
                                {86, -14},
                                {81, -11},
                                {80, -4},
                                {83, 0},
                                {88, -2},
                                {90, -8},
                                {90, -13},
                                {92, -11},
                                {98, -12},
                                {106, -18}}));
    return name;
}

// Draws a path as a broad-nib pen would: thin where the stroke runs along the nib, thick
// across it, which gives the script its hand-written look.
void drawWithNib(QPainter &painter, const QPainterPath &path, const QColor &ink) {
    constexpr int Passes = 7;
    const QPointF nib(1.4, -1.4); // half the nib, held at 45 degrees
    painter.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < Passes; ++i) {
        const qreal t = 2.0 * i / (Passes - 1) - 1.0;
        painter.drawPath(path.translated(nib * t));
    }
}

int wrappedFrame(int frame) {
    return ((frame % LogoFrameCount) + LogoFrameCount) % LogoFrameCount;
}

void paintSquares(QPainter &painter, int frame) {
    for (const LogoSquare &square : LogoSquares) {
        const QColor colour = SquareCycle[(square.firstColour + frame) % SquareCycle.size()];
        const QRect tile(square.topLeft, QSize(SquareWidth, SquareHeight));
        // A shadow on the lower right lifts the tile off the ground.
        painter.fillRect(tile.translated(1, 1), colour.darker(250));
        painter.fillRect(tile, colour);
    }
}

QImage drawLogo(int frame) {
    QImage image(LogoPictureSize, LogoPictureSize, QImage::Format_RGB32);
    image.fill(LogoGround);
    QPainter painter(&image);

    // The name rises from the lower left to the upper right, between the two groups of
    // squares.
    QTransform place;
    place.translate(26, 115);
    place.rotate(-33);
    place.scale(1.2, 1.2);
    place.shear(-0.25, 0);
    painter.setRenderHint(QPainter::Antialiasing);
    drawWithNib(painter, place.map(scriptName()), LogoInk);
    painter.setRenderHint(QPainter::Antialiasing, false);

    paintSquares(painter, frame);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

const QList<int> WindowIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};
const QColor WindowIconLines = toQColor(Colour::White);

QIcon iconOfEverySize() {
    QIcon icon;
    for (int size : WindowIconSizes) {
        icon.addPixmap(QPixmap::fromImage(boardIcon(size, WindowIconLines)));
    }
    return icon;
}

// The window icon draws each of its sizes when it is asked for it and keeps none: the window
// system reads every size once, when the window is made, and holding them all for the whole
// run would cost more memory than the rest of the window's pictures together. Any other size
// or look is what an icon holding every size gives.
class BoardIconEngine : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        iconOfEverySize().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return iconOfEverySize().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        if (mode == QIcon::Normal && size.width() == size.height() &&
            WindowIconSizes.contains(size.width()))
            return QPixmap::fromImage(boardIcon(size.width(), WindowIconLines));
        return iconOfEverySize().pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (mode != QIcon::Normal || state != QIcon::Off)
            return {};
        QList<QSize> sizes;
        for (int size : WindowIconSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }
    bool isNull() override { return false; }
    QIconEngine *clone() const override { return new BoardIconEngine; }
    QString key() const override { return QStringLiteral("plimso-board"); }
};

} // namespace

QImage logoPicture(int frame) {
    return drawLogo(wrappedFrame(frame));
}

QList<IconRect> boardIconRects(int size, const QColor &gridLines) {
    const QColor red = toQColor(Colour::Red), green = toQColor(Colour::Green),
                 yellow = toQColor(Colour::Yellow), blue = toQColor(Colour::Blue);
    // Below 22 px four cells a side would leave no room for colour; three still read as a
    // board and keep all four colours.
    const bool small = size < 22;
    const int cells = small ? 3 : 4;
    const std::array<std::array<QColor, 4>, 4> pattern = {{
        {red, green, yellow, blue},
        {yellow, blue, red, green},
        {green, red, blue, yellow},
        {blue, yellow, green, red},
    }};
    const std::array<std::array<QColor, 3>, 3> smallPattern = {{
        {red, green, yellow},
        {blue, red, green},
        {yellow, blue, red},
    }};

    // Whole pixels only: margin, line width and cell size are integers, and the board is
    // centred in the square with what is left over. The margin keeps some transparent ground
    // round the board at every size.
    const int margin = std::max(1, size / 16);
    const int line = std::max(1, (size + 16) / 32);
    const int cell = (size - 2 * margin - (cells + 1) * line) / cells;
    if (cell < 1) {
        return {};
    }
    const int extent = cells * cell + (cells + 1) * line;
    const int origin = (size - extent) / 2;

    QList<IconRect> rects = {{QRect(origin, origin, extent, extent), gridLines}};
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const QColor colour = small ? smallPattern[row][column] : pattern[row][column];
            rects.append({QRect(origin + line + column * (cell + line),
                                origin + line + row * (cell + line), cell, cell),
                          colour});
        }
    }
    return rects;
}

QList<IconRect> windowIconRects(int size) {
    return boardIconRects(size, WindowIconLines);
}

QImage boardIcon(int size, const QColor &gridLines) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const IconRect &rect : boardIconRects(size, gridLines)) {
        painter.fillRect(rect.rect, rect.colour);
    }
    return image;
}

QIcon windowIcon() {
    return QIcon(new BoardIconEngine);
}

QImage publisherLogo() {
    QImage image(PublisherLogoWidth, PublisherLogoHeight, QImage::Format_RGB32);
    image.fill(toQColor(Colour::White));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor slate(38, 52, 84);
    const QColor rust(196, 92, 38);

    // A kestrel hovering, seen from below: long pointed wings held out level, a fanned tail
    // with the dark band at its end.
    QPainterPath wings;
    wings.moveTo(29, 19);
    wings.cubicTo(20, 13, 9, 14, 2, 25);   // left wing, leading edge out to the tip
    wings.cubicTo(11, 24, 19, 27, 25, 33); // trailing edge back to the body
    wings.lineTo(35, 33);
    wings.cubicTo(41, 27, 49, 24, 58, 25); // right wing, trailing edge out to the tip
    wings.cubicTo(51, 14, 40, 13, 31, 19); // leading edge back to the shoulder
    wings.closeSubpath();
    QPainterPath body;
    body.addEllipse(QPointF(30, 28), 5.5, 11);
    QPainterPath tail;
    tail.moveTo(26, 36);
    tail.lineTo(23, 52);
    tail.quadTo(30, 56, 37, 52);
    tail.lineTo(34, 36);
    tail.closeSubpath();

    QLinearGradient plumage(0, 12, 0, 56);
    plumage.setColorAt(0, rust.lighter(115));
    plumage.setColorAt(1, rust.darker(135));
    painter.setPen(Qt::NoPen);
    painter.setBrush(plumage);
    painter.drawPath(wings.united(body).united(tail));
    painter.setBrush(slate);
    QPainterPath tailEnd;
    tailEnd.addRect(QRectF(0, 49, 60, 10));
    painter.drawPath(tail.intersected(tailEnd));
    painter.drawEllipse(QPointF(30, 17), 3.6, 4.0);

    // The name, at the largest size that fits beside the bird, and a rule beneath it. Liberation
    // Serif comes with the fonts the game depends on; where it is missing, whatever serif face
    // the system offers is fitted the same way.
    const QRect nameBox(62, 16, 86, 26);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setPixelSize(22);
    painter.setFont(fitTextWidth(font, QStringLiteral("Kestrane"), nameBox.width(), 9, 22, 1,
                                 [](QFont &face, int pixels) { face.setPixelSize(pixels); }));
    painter.setPen(slate);
    painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kestrane"));
    painter.fillRect(QRectF(nameBox.left(), 45, nameBox.width(), 1.5), rust);
    return image;
}

} // namespace plimso
