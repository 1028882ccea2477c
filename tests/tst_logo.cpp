// The logo's animation on a clock of the test's own: the picture in turn, the rest while nobody
// can see the logo, and the picture and the beat it resumes with.
#include "app/artwork.h"
#include "app/builtlogo.h"
#include "app/logoanimation.h"

#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <memory>

using namespace plimso;
using namespace std::chrono_literals;

namespace {

enum class Away { Minimised, Hidden, Covered };

// Where the window's picture lies, and the label that holds it: taller than the picture, which
// it shows in the middle of its height.
const QRect picturePlace(10, 14, LogoPictureSize, LogoPictureSize);
const QRect labelPlace(10, 10, LogoPictureSize + 2, LogoPictureSize + 8);

QImage solid(const QSize &size, Qt::GlobalColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A window that holds nothing but the logo, shown, with the animation on a clock that moves
// only when the test says so.
struct LogoWindow {
    std::chrono::milliseconds now{500'000};
    QWidget window;
    QLabel *picture = new QLabel(&window);
    std::unique_ptr<LogoAnimation> logo;

    LogoWindow() {
        window.resize(200, 200);
        paintSolid(&window, Qt::darkCyan);
        picture->setGeometry(labelPlace);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        logo = std::make_unique<LogoAnimation>(picture, [this] { return now; });
        QObject::connect(logo->timer(), &QTimer::timeout, logo.get(), &LogoAnimation::step);
    }
    bool show() {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        logo->watchWindow(window.windowHandle());
        return !logo->isResting();
    }
    void putOutOfSight(Away away, bool out) {
        switch (away) {
        case Away::Minimised:
            out ? window.showMinimized() : window.showNormal();
            break;
        case Away::Hidden:
            window.setVisible(!out);
            break;
        case Away::Covered:
            logo->setCovered(out);
            break;
        }
    }
    // Steps only when the test calls for one, whatever time passes meanwhile.
    void stepOnlyWhenTold() { QObject::disconnect(logo->timer(), nullptr, logo.get(), nullptr); }
    static void paintSolid(QWidget *widget, Qt::GlobalColor colour) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
    // What the display shows of a part of the window, once the repaints asked for are done.
    QImage onScreen(const QRect &area) const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        return window.screen()
            ->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The picture is on show, and the label's strips beside it show the window beneath.
    bool showsFrame(int frame) const {
        return logo->frame() == frame && onScreen(picturePlace) == builtLogoPicture(frame) &&
               onScreen(QRect(labelPlace.topLeft(), QSize(labelPlace.width(), 4))) ==
                   solid({labelPlace.width(), 4}, Qt::darkCyan) &&
               onScreen(
                   QRect(picturePlace.right() + 1, labelPlace.top(), 2, labelPlace.height())) ==
                   solid({2, labelPlace.height()}, Qt::darkCyan);
    }
};

} // namespace

class TestLogo : public QObject {
    Q_OBJECT

private slots:
    void picturesFollowInTurn();
    void restsUnseenAndResumesOnTheUninterruptedBeat_data();
    void restsUnseenAndResumesOnTheUninterruptedBeat();
    void everyMissedStepIsMadeUpFor();
    void aControlOverThePictureStaysOnTop();
    void aWindowThatLayOverThePictureLeavesTheFrameOfTheMoment();
};

void TestLogo::picturesFollowInTurn() {
    LogoWindow shown;
    shown.stepOnlyWhenTold();
    QVERIFY(shown.show());
    QVERIFY(shown.showsFrame(0));
    for (int tick = 1; tick <= LogoFrameCount; ++tick) {
        shown.now += 1s;
        shown.logo->step();
        QVERIFY2(shown.showsFrame(tick % LogoFrameCount), qPrintable(QString::number(tick)));
    }
    QCOMPARE(shown.logo->steps(), LogoFrameCount);
    QVERIFY(shown.picture->isVisible());
}

void TestLogo::restsUnseenAndResumesOnTheUninterruptedBeat_data() {
    QTest::addColumn<Away>("away");
    // When the last tick came, after the start (none when negative), when the logo went out of
    // sight, and when it came back.
    QTest::addColumn<int>("tickAt");
    QTest::addColumn<int>("goneAt");
    QTest::addColumn<int>("backAt");
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("untilNextTick");

    QTest::newRow("minimised, back before the first tick")
        << Away::Minimised << -1 << 200 << 700 << 0 << 300;
    QTest::newRow("minimised, one tick missed") << Away::Minimised << -1 << 200 << 1500 << 1 << 500;
    QTest::newRow("minimised for three ticks: the first picture again")
        << Away::Minimised << -1 << 100 << 3250 << 0 << 750;
    QTest::newRow("minimised for an hour") << Away::Minimised << -1 << 100 << 3'601'400 << 1 << 600;
    // The beat is the real ticks' own: a tick that came late moves the ticks after it.
    QTest::newRow("minimised after a late tick")
        << Away::Minimised << 1040 << 1500 << 3100 << 0 << 940;
    QTest::newRow("minimised on a tick's time")
        << Away::Minimised << -1 << 900 << 2000 << 2 << 1000;
    QTest::newRow("hidden") << Away::Hidden << -1 << 300 << 2400 << 2 << 600;
    QTest::newRow("covered") << Away::Covered << 1000 << 1200 << 5900 << 2 << 100;
}

void TestLogo::restsUnseenAndResumesOnTheUninterruptedBeat() {
    QFETCH(Away, away);
    QFETCH(int, tickAt);
    QFETCH(int, goneAt);
    QFETCH(int, backAt);
    QFETCH(int, frame);
    QFETCH(int, untilNextTick);

    LogoWindow shown;
    QVERIFY(shown.show());
    const auto start = shown.now;
    if (tickAt >= 0) {
        shown.now = start + std::chrono::milliseconds(tickAt);
        shown.logo->step();
    }

    shown.now = start + std::chrono::milliseconds(goneAt);
    shown.putOutOfSight(away, true);
    QTRY_VERIFY(shown.logo->isResting());

    shown.now = start + std::chrono::milliseconds(backAt);
    shown.putOutOfSight(away, false);
    QTRY_VERIFY(!shown.logo->isResting());
    QVERIFY(shown.showsFrame(frame));
    // The next tick comes when the timer that never rested would have ticked...
    QCOMPARE(shown.logo->timer()->interval(), untilNextTick);

    // ... and from there on a whole second apart.
    shown.now += std::chrono::milliseconds(untilNextTick);
    shown.logo->step();
    QVERIFY(shown.showsFrame((frame + 1) % LogoFrameCount));
    QCOMPARE(shown.logo->timer()->interval(), LogoTickMilliseconds);
    QVERIFY(shown.logo->timer()->isActive());
}

void TestLogo::everyMissedStepIsMadeUpFor() {
    // A window that is not shown yet counts as seen until it is watched; once watched and out
    // of sight the ticks stop, and every one it missed is made up for on its return.
    LogoWindow shown;
    QVERIFY(!shown.logo->isResting());
    QVERIFY(shown.show());
    shown.logo->setCovered(true);
    QVERIFY(shown.logo->isResting());
    shown.now += 10s;
    shown.logo->setCovered(false);
    QCOMPARE(shown.logo->steps(), 10);
    QVERIFY(shown.showsFrame(10 % LogoFrameCount));
}

void TestLogo::aControlOverThePictureStaysOnTop() {
    // A step draws only the part of the picture that can be seen.
    LogoWindow shown;
    shown.stepOnlyWhenTold();
    auto *over = new QWidget(&shown.window);
    LogoWindow::paintSolid(over, Qt::red);
    const QRect overPlace(picturePlace.center().x(), 0, 100, picturePlace.bottom() + 1);
    over->setGeometry(overPlace);
    QVERIFY(shown.show());
    shown.now += 1s;
    shown.logo->step();
    const QRect open(picturePlace.topLeft(), QPoint(overPlace.left() - 1, picturePlace.bottom()));
    QCOMPARE(shown.onScreen(open),
             builtLogoPicture(1).copy(open.translated(-picturePlace.topLeft())));
    QCOMPARE(shown.onScreen(overPlace & picturePlace),
             solid((overPlace & picturePlace).size(), Qt::red));
}

void TestLogo::aWindowThatLayOverThePictureLeavesTheFrameOfTheMoment() {
    // Once another window no longer lies over the logo, the part that was under it shows the
    // picture on show, not the one of an earlier step.
    LogoWindow shown;
    shown.stepOnlyWhenTold();
    QVERIFY(shown.show());
    QWidget cover(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    LogoWindow::paintSolid(&cover, Qt::red);
    cover.setGeometry(QRect(shown.window.mapToGlobal(picturePlace.topLeft()), picturePlace.size()));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    for (int tick = 1; tick <= 2; ++tick) {
        shown.now += 1s;
        shown.logo->step();
    }
    cover.hide();
    QTRY_VERIFY(shown.showsFrame(2));
}

QTEST_MAIN(TestLogo)
#include "tst_logo.moc"
