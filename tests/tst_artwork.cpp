// The pictures the program draws: the logo frames, the board icon and the publisher's logo.
#include "app/artwork.h"
#include "app/builtlogo.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QTest>
#ifdef PLIMSO_HAVE_QT_SVG
#include <QSvgRenderer>
#endif

using namespace plimso;

namespace {

const QColor ground(192, 192, 192);
const QColor ink(54, 49, 192);
const QColor green(0, 255, 0);
const QColor yellow(255, 255, 0);
const QColor red(255, 0, 0);

// Top-left pixels of the six squares, in the order in which frame 0 colours them green,
// yellow, red, yellow, red, green.
const QList<QPoint> squareCorners = {{20, 21},  {53, 14},   {40, 34},
                                     {80, 110}, {117, 102}, {102, 123}};

// The colour of a square, or an invalid colour when its inside is not one colour.
QColor squareColour(const QImage &picture, QPoint topLeft) {
    // One pixel in from each edge, in case the tile is drawn a pixel smaller than 10 x 11.
    const QColor first = picture.pixelColor(topLeft + QPoint(1, 1));
    for (int y = 1; y < 10; ++y) {
        for (int x = 1; x < 9; ++x) {
            if (picture.pixelColor(topLeft + QPoint(x, y)) != first) {
                return {};
            }
        }
    }
    return first;
}

QColor nextColour(const QColor &colour) {
    if (colour == green) {
        return red;
    }
    if (colour == red) {
        return yellow;
    }
    if (colour == yellow) {
        return green;
    }
    return {};
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void logoIsOpaqueSilver_data();
    void logoIsOpaqueSilver();
    void logoSquares_data();
    void logoSquares();
    void squaresPassTheirColoursOn();
    void picturesDrawnAtBuildAreTheDrawnOnes();
    void nameRisesFromLowerLeftToUpperRight();
    void boardIcon_data();
    void boardIcon();
    void windowIconHoldsEverySize();
    void windowIconScalesAndGreysAsAPixmapIconWould();
    void scalableIconIsTheLargestBoard_data();
    void scalableIconIsTheLargestBoard();
    void publisherLogo();
};

void TestArtwork::logoIsOpaqueSilver_data() {
    QTest::addColumn<int>("frame");
    QTest::newRow("Image1") << 0;
    QTest::newRow("Image2") << 1;
    QTest::newRow("Image3") << 2;
}

void TestArtwork::logoIsOpaqueSilver() {
    QFETCH(int, frame);
    const QImage picture = logoPicture(frame);
    QCOMPARE(picture.size(), QSize(150, 150));
    QVERIFY(!picture.hasAlphaChannel());
    QCOMPARE(picture.depth(), 24);
    for (QPoint corner : {QPoint(0, 0), QPoint(149, 0), QPoint(0, 149), QPoint(149, 149)}) {
        QCOMPARE(picture.pixelColor(corner), ground);
    }
}

void TestArtwork::logoSquares_data() {
    QTest::addColumn<int>("frame");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QColor>("colour");
    const QList<QList<QColor>> frames = {
        {green, yellow, red, yellow, red, green},
        {red, green, yellow, green, yellow, red},
        {yellow, red, green, red, green, yellow},
    };
    for (int frame = 0; frame < 3; ++frame) {
        for (int square = 0; square < 6; ++square) {
            const QPoint corner = squareCorners[square];
            QTest::addRow("frame %d square at %d,%d", frame, corner.x(), corner.y())
                << frame << corner << frames[frame][square];
        }
    }
}

void TestArtwork::logoSquares() {
    QFETCH(int, frame);
    QFETCH(QPoint, topLeft);
    QFETCH(QColor, colour);
    QCOMPARE(squareColour(logoPicture(frame), topLeft), colour);
}

void TestArtwork::squaresPassTheirColoursOn() {
    // Frame 2 is followed by frame 0 again, so the rotation closes.
    for (int frame = 0; frame < 3; ++frame) {
        const QImage now = logoPicture(frame);
        const QImage next = logoPicture((frame + 1) % 3);
        for (QPoint corner : squareCorners) {
            const QColor before = squareColour(now, corner);
            QVERIFY2(before.isValid(), qPrintable(QStringLiteral("frame %1").arg(frame)));
            QCOMPARE(squareColour(next, corner), nextColour(before));
        }
    }
    // Apart from the squares, the three frames are the same picture.
    QImage first = logoPicture(0);
    QImage second = logoPicture(1);
    for (QPoint corner : squareCorners) {
        for (QImage *picture : {&first, &second}) {
            for (int y = -1; y < 13; ++y) {
                for (int x = -1; x < 12; ++x) {
                    picture->setPixelColor(corner + QPoint(x, y), Qt::black);
                }
            }
        }
    }
    QCOMPARE(first, second);
}

void TestArtwork::picturesDrawnAtBuildAreTheDrawnOnes() {
    for (int frame = 0; frame < LogoFrameCount; ++frame) {
        const QImage built = builtLogoPicture(frame);
        QCOMPARE(built.format(), QImage::Format_RGB32);
        QCOMPARE(built, logoPicture(frame).convertToFormat(QImage::Format_RGB32));
    }
    // Frames wrap round as logoPicture's do.
    QCOMPARE(builtLogoPicture(4), builtLogoPicture(1));
    QCOMPARE(builtLogoPicture(-1), builtLogoPicture(2));
}

void TestArtwork::nameRisesFromLowerLeftToUpperRight() {
    const QImage picture = logoPicture(0);
    // The ink's mean height in the left and in the right half of the picture.
    qint64 count[2] = {0, 0};
    qint64 sumY[2] = {0, 0};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) == ink) {
                const int half = x < picture.width() / 2 ? 0 : 1;
                ++count[half];
                sumY[half] += y;
            }
        }
    }
    QVERIFY2(count[0] > 150 && count[1] > 150, "the name is written in the logo's blue");
    const double leftMean = double(sumY[0]) / double(count[0]);
    const double rightMean = double(sumY[1]) / double(count[1]);
    QVERIFY2(leftMean > rightMean + 20,
             qPrintable(QStringLiteral("left %1, right %2").arg(leftMean).arg(rightMean)));
}

void TestArtwork::boardIcon_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("lines");
    QTest::newRow("About box, 32 px, black") << 32 << QColor(Qt::black);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QTest::addRow("window icon, %d px, white", size) << size << QColor(Qt::white);
    }
}

void TestArtwork::boardIcon() {
    QFETCH(int, size);
    QFETCH(QColor, lines);
    const QImage icon = plimso::boardIcon(size, lines);
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(icon.pixelColor(size - 1, size - 1).alpha(), 0);

    // Crisp: every pixel is either ground or one of the board's five colours, never a blend.
    const QSet<QRgb> allowed = {QColor(255, 0, 0).rgb(), QColor(0, 128, 0).rgb(),
                                QColor(255, 255, 0).rgb(), QColor(0, 0, 255).rgb(), lines.rgb()};
    QSet<QRgb> seen;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QColor pixel = icon.pixelColor(x, y);
            if (pixel.alpha() == 0) {
                continue;
            }
            QCOMPARE(pixel.alpha(), 255);
            QVERIFY2(allowed.contains(pixel.rgb()), qPrintable(pixel.name()));
            seen.insert(pixel.rgb());
        }
    }
    QCOMPARE(seen, allowed);
}

void TestArtwork::windowIconHoldsEverySize() {
    const QIcon icon = windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }
    // The window's icon has white grid lines.
    QCOMPARE(icon.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32),
             plimso::boardIcon(48, Qt::white));
}

void TestArtwork::windowIconScalesAndGreysAsAPixmapIconWould() {
    QIcon pixmaps;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        pixmaps.addPixmap(QPixmap::fromImage(plimso::boardIcon(size, Qt::white)));
    const QIcon icon = windowIcon();
    for (int size : {16, 256})
        QCOMPARE(icon.pixmap(QSize(size, size)).toImage(),
                 pixmaps.pixmap(QSize(size, size)).toImage());
    // A size between those drawn, and the disabled look.
    QCOMPARE(icon.pixmap(QSize(20, 20)).toImage(), pixmaps.pixmap(QSize(20, 20)).toImage());
    QCOMPARE(icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage(),
             pixmaps.pixmap(QSize(32, 32), QIcon::Disabled).toImage());
    QCOMPARE(icon.actualSize(QSize(40, 40)), pixmaps.actualSize(QSize(40, 40)));
}

void TestArtwork::scalableIconIsTheLargestBoard_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("as drawn, 256 px") << 1;
    QTest::newRow("twice, 512 px") << 2;
    QTest::newRow("four times, 1024 px") << 4;
}

// The scalable icon the build writes for the menu, drawn as a desktop draws it (Qt's SVG
// renderer, which its SVG image plugin and icon engine draw with: Debian 13 ships the plugin
// apart, in qt6-svg-plugins, which Debian 12 does not have), is the 256 px window icon at any
// whole multiple of its size, pixel for pixel.
void TestArtwork::scalableIconIsTheLargestBoard() {
#ifndef PLIMSO_HAVE_QT_SVG
    QSKIP("built without Qt's SVG module (qt6-svg-dev, in debian-packages-check.txt)");
#else
    QFETCH(int, scale);
    constexpr int Drawn = 256;
    QSvgRenderer renderer(QStringLiteral(PLIMSO_SCALABLE_ICON));
    QVERIFY2(renderer.isValid(), PLIMSO_SCALABLE_ICON);
    QCOMPARE(renderer.defaultSize(), QSize(Drawn, Drawn));
    QImage read(QSize(Drawn, Drawn) * scale, QImage::Format_ARGB32_Premultiplied);
    read.fill(Qt::transparent);
    {
        QPainter painter(&read);
        renderer.render(&painter);
    }
    read = read.convertToFormat(QImage::Format_ARGB32);
    const QImage drawn =
        plimso::boardIcon(Drawn, Qt::white)
            .scaled(QSize(Drawn, Drawn) * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QCOMPARE(read, drawn);
#endif
}

void TestArtwork::publisherLogo() {
    const QImage logo = plimso::publisherLogo();
    QCOMPARE(logo.size(), QSize(153, 67));
    QVERIFY(!logo.hasAlphaChannel());
    // The About box shows only the first 151 columns: the two that are cut off hold nothing.
    for (int y = 0; y < logo.height(); ++y) {
        QCOMPARE(logo.pixelColor(151, y), QColor(Qt::white));
        QCOMPARE(logo.pixelColor(152, y), QColor(Qt::white));
    }
    // Something is drawn both in the picture's left part (the bird) and in its right part
    // (the name).
    int leftInk = 0, rightInk = 0;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < 151; ++x) {
            if (logo.pixelColor(x, y) != QColor(Qt::white)) {
                ++(x < 60 ? leftInk : rightInk);
            }
        }
    }
    QVERIFY(leftInk > 200);
    QVERIFY(rightInk > 200);
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
