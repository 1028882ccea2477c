// The main window on screens of several sizes at the scale this run is given (QT_SCALE_FACTOR):
// where it stands when it first shows, and its panels' frames as the window system gets them.
// CTest runs it at each scale, offscreen with the screens of scaledscreens.json.
#include "app/frmMain.h"
#include "look/windowlook.h"
#include "windowfixture.h"

#include <QFrame>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace plimso;

namespace {

constexpr int FixedTime = 45'296'789;

QScreen *screenNamed(const QString &name) {
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// The main window as the player starts it, on the screen.
std::unique_ptr<TForm1> windowOn(QScreen *screen) {
    auto window = std::make_unique<TForm1>([] { return FixedTime; });
    // A window starts on the screen that its place lies on.
    window->move(screen->geometry().topLeft());
    window->setScreen(screen);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()) || !windowfixture::waitUntilStartedUp(*window))
        return nullptr;
    return window;
}

// The device pixels that show the logical pixels [from, from + length) at the scale: every
// pixel that any part of them falls on.
std::pair<int, int> devicePixels(int from, int length, qreal scale) {
    return {int(std::floor(from * scale)), int(std::ceil((from + length) * scale)) - 1};
}

// Whether some column (vertical) or row of device pixels in the band [first, last] is drawn in
// `colour` along the whole of the stretch [first, last] of the other direction.
bool lineInBand(const QImage &image, std::pair<int, int> band, std::pair<int, int> stretch,
                bool vertical, const QColor &colour) {
    for (int at = band.first; at <= band.second; ++at) {
        bool whole = true;
        for (int along = stretch.first; along <= stretch.second && whole; ++along) {
            const QPoint point = vertical ? QPoint(at, along) : QPoint(along, at);
            whole = image.valid(point) && image.pixel(point) == colour.rgb();
        }
        if (whole)
            return true;
    }
    return false;
}

} // namespace

class TestScaledScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void placedOnTheAvailableArea_data();
    void placedOnTheAvailableArea();
    void startsOnEveryScreen_data();
    void startsOnEveryScreen();
    void titleBarAboveTheScreenComesBack();
    void panelsKeepEveryEdge_data();
    void panelsKeepEveryEdge();

private:
    QTemporaryDir m_store;
};

void TestScaledScreens::initTestCase() {
    QVERIFY(windowfixture::useStoreIn(m_store));
    QVERIFY2(QGuiApplication::screens().size() > 1,
             "the screens of scaledscreens.json are missing");
}

void TestScaledScreens::placedOnTheAvailableArea_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");
    // The window at 100 % is 429 x 425 with a frame of 4 at the sides and 24 above.
    const QRect frame(0, 0, 437, 453);
    QTest::newRow("fits: centred") << frame << QRect(0, 0, 1024, 768) << QPoint(293, 157);
    QTest::newRow("fits beside a left panel: centred on the rest")
        << frame << QRect(48, 0, 976, 768) << QPoint(317, 157);
    QTest::newRow("fits exactly") << frame << QRect(10, 20, 437, 453) << QPoint(10, 20);
    // At 150 % on 800 x 600 the screen is 533 x 400 of the window's pixels.
    QTest::newRow("too low: top on the screen, centred across")
        << frame << QRect(0, 0, 533, 400) << QPoint(48, 0);
    QTest::newRow("too low under a top panel: top under the panel")
        << frame << QRect(0, 27, 533, 373) << QPoint(48, 27);
    // At 200 % on 640 x 480, 320 x 240.
    QTest::newRow("too small both ways: top-left corner at the area's")
        << frame << QRect(0, 0, 320, 240) << QPoint(0, 0);
    QTest::newRow("too small, a second screen to the right")
        << frame << QRect(1920, 0, 320, 240) << QPoint(1920, 0);
    QTest::newRow("too narrow beside a left panel: left edge at the panel")
        << frame << QRect(36, 0, 400, 768) << QPoint(36, 157);
}

void TestScaledScreens::placedOnTheAvailableArea() {
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    QCOMPARE(placedOnScreen(frame, available), placed);
    // Wherever the frame started, it lands in the same place.
    QCOMPARE(placedOnScreen(frame.translated(-3000, 700), available), placed);
}

void TestScaledScreens::startsOnEveryScreen_data() {
    QTest::addColumn<QString>("screen");
    for (const char *name : {"desktop", "laptop", "netbook", "small", "tiny"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestScaledScreens::startsOnEveryScreen() {
    QFETCH(QString, screen);
    QScreen *on = screenNamed(screen);
    QVERIFY(on);
    const auto window = windowOn(on);
    QVERIFY(window);
    QCOMPARE(window->screen(), on);
    const QRect available = on->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QRect menuBar(window->menuBar()->mapToGlobal(QPoint(0, 0)), window->menuBar()->size());
    if (available.width() >= frame.width() && available.height() >= frame.height()) {
        // Where the window fits, it stands in the middle of the screen, as it always did.
        QRect centred = frame;
        centred.moveCenter(available.center());
        QCOMPARE(frame.topLeft(), centred.topLeft());
        return;
    }
    // The title bar and the top-left corner, with the menu bar's first menus, are on the screen.
    QVERIFY2(available.contains(frame.topLeft()),
             qPrintable(QStringLiteral("frame at %1, %2 on a screen at %3, %4")
                            .arg(frame.left())
                            .arg(frame.top())
                            .arg(available.left())
                            .arg(available.top())));
    QVERIFY(available.contains(menuBar.topLeft()));
    QVERIFY(available.contains(menuBar.bottomLeft()));
    // As much of the window as the screen holds shows on it: a side that fits is whole.
    if (available.width() >= frame.width())
        QVERIFY(available.left() <= frame.left() && frame.right() <= available.right());
    if (available.height() >= frame.height())
        QVERIFY(available.top() <= frame.top() && frame.bottom() <= available.bottom());
}

// A window system that tells the frame's size only once the window shows leaves the title bar
// of a window placed too high above the screen, until the window is drawn.
void TestScaledScreens::titleBarAboveTheScreenComesBack() {
    QScreen *small = screenNamed(QStringLiteral("small"));
    const auto window = windowOn(small);
    QVERIFY(window);
    const QRect available = small->availableGeometry();
    const QPoint placed = window->frameGeometry().topLeft();
    keepFrameOnScreen(window.get());
    QCOMPARE(window->frameGeometry().topLeft(), placed);
    window->move(placed.x(), available.top() - 30);
    QVERIFY(window->frameGeometry().top() < available.top());
    keepFrameOnScreen(window.get());
    QCOMPARE(window->frameGeometry().topLeft(), placedOnScreen(window->frameGeometry(), available));
    QVERIFY(available.contains(window->frameGeometry().topLeft()));
}

void TestScaledScreens::panelsKeepEveryEdge_data() {
    QTest::addColumn<QString>("panel");
    for (const char *name :
         {"Panel7", "PanelPlayer1", "PanelPlayer2", "GuessPanel", "PanelNumbers"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestScaledScreens::panelsKeepEveryEdge() {
    QFETCH(QString, panel);
    const auto window = windowOn(screenNamed(QStringLiteral("desktop")));
    QVERIFY(window);
    // Player 2's card shows only while two play.
    if (panel == QLatin1String("PanelPlayer2"))
        window->N02Click();
    auto *frame = window->findChild<QFrame *>(panel);
    QVERIFY(frame);
    QVERIFY(frame->isVisible());
    QCoreApplication::processEvents();
    // The window as it is drawn for the window system, in device pixels.
    const QImage image = window->grab().toImage();
    const qreal scale = window->devicePixelRatio();
    QCOMPARE(image.width(), qRound(window->width() * scale));
    const QRect place(frame->mapTo(window.get(), QPoint(0, 0)), frame->size());
    const QColor light = frame->palette().color(QPalette::Light);
    const QColor dark = frame->palette().color(QPalette::Dark);
    // Each edge is one logical pixel wide; its line runs the length of the panel, less the
    // corners, where the light and dark edges meet.
    const auto across = devicePixels(place.left() + 2, place.width() - 4, scale);
    const auto down = devicePixels(place.top() + 2, place.height() - 4, scale);
    const std::pair<int, int> acrossInside{across.first + 1, across.second - 1};
    const std::pair<int, int> downInside{down.first + 1, down.second - 1};
    QVERIFY2(lineInBand(image, devicePixels(place.left(), 1, scale), downInside, true, light),
             "left edge");
    QVERIFY2(lineInBand(image, devicePixels(place.top(), 1, scale), acrossInside, false, light),
             "top edge");
    QVERIFY2(lineInBand(image, devicePixels(place.right(), 1, scale), downInside, true, dark),
             "right edge");
    QVERIFY2(lineInBand(image, devicePixels(place.bottom(), 1, scale), acrossInside, false, dark),
             "bottom edge");
}

QTEST_MAIN(TestScaledScreens)
#include "tst_scaledscreens.moc"
