// The style that leaves the menu bar's extension picture unmade: nothing is read while the
// button stays hidden, and once shown it looks exactly as the base style would draw it; every
// other answer, the palette first, stays the base style's.
#include "look/deferredicon.h"

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace plimso;

Q_DECLARE_METATYPE(QIcon::Mode)
Q_DECLARE_METATYPE(QIcon::State)

namespace {

// The desktop's own style, counting how often it is asked for the extension picture.
class CountingStyle : public QProxyStyle {
public:
    CountingStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton)
            ++made;
        return QProxyStyle::standardIcon(which, option, widget);
    }

    mutable int made = 0;
};

// A menu bar with more menus than fit in a narrow window.
std::unique_ptr<QWidget> windowWithMenus() {
    auto window = std::make_unique<QWidget>();
    window->resize(400, 100);
    auto *bar = new QMenuBar(window.get());
    for (const char *caption : {"&File", "&Game Options", "&Help", "&Window"})
        bar->addMenu(QString::fromLatin1(caption))->addAction(QStringLiteral("Item"));
    bar->setGeometry(0, 0, 400, bar->sizeHint().height());
    return window;
}

QToolButton *extensionButton(const QWidget &window) {
    return window.findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
}

QImage narrowed(QWidget &window, int width) {
    auto *bar = window.findChild<QMenuBar *>();
    bar->resize(width, bar->height());
    return bar->grab().toImage();
}

} // namespace

class TestDeferredIcon : public QObject {
    Q_OBJECT

private slots:
    void applicationKeepsItsStyleAndPalette();
    void hiddenButtonReadsNothing();
    void shownButtonLooksAsTheBaseStyleDrawsIt();
    void iconAnswersAsTheRealOne_data();
    void iconAnswersAsTheRealOne();
    void emptyIconStaysEmpty();

private:
    CountingStyle &base();

    QPointer<CountingStyle> m_base;
};

// The application's style from here on: deferred over a counting base.
CountingStyle &TestDeferredIcon::base() {
    if (!m_base) {
        m_base = new CountingStyle;
        QApplication::setStyle(new DeferredIconStyle(m_base));
    }
    return *m_base;
}

void TestDeferredIcon::applicationKeepsItsStyleAndPalette() {
    // The style and palette the application chose for this platform by itself.
    QStyle *const before = QApplication::style();
    const QPalette palette = QApplication::palette();

    deferUnseenIcons();
    const auto *style = dynamic_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(style);
    QCOMPARE(style->baseStyle(), before);
    QCOMPARE(QApplication::palette(), palette);
    // Any other picture is the base style's own.
    QCOMPARE(style->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage(),
             before->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage());
}

void TestDeferredIcon::hiddenButtonReadsNothing() {
    base().made = 0;
    const auto window = windowWithMenus();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->grab();
    QVERIFY(!extensionButton(*window)->isVisible());
    QCOMPARE(base().made, 0);

    // Shown, the picture is made once, however often it is drawn.
    narrowed(*window, 120);
    QVERIFY(extensionButton(*window)->isVisible());
    narrowed(*window, 110);
    QCOMPARE(base().made, 1);
}

void TestDeferredIcon::shownButtonLooksAsTheBaseStyleDrawsIt() {
    const auto deferred = windowWithMenus();
    const auto real = windowWithMenus();
    const auto none = windowWithMenus();
    extensionButton(*real)->setIcon(base().baseStyle()->standardIcon(
        QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, real->findChild<QMenuBar *>()));
    extensionButton(*none)->setIcon(QIcon());
    for (QWidget *window : {deferred.get(), real.get(), none.get()}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    const QImage shown = narrowed(*deferred, 120);
    QVERIFY(extensionButton(*deferred)->isVisible());
    QCOMPARE(shown, narrowed(*real, 120));
    // The comparison sees the picture: without one the bar looks otherwise.
    QVERIFY(shown != narrowed(*none, 120));
}

void TestDeferredIcon::iconAnswersAsTheRealOne_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::addColumn<QIcon::State>("state");
    QTest::newRow("button-size") << 16 << 1.0 << QIcon::Normal << QIcon::Off;
    QTest::newRow("between-sizes") << 12 << 1.0 << QIcon::Normal << QIcon::Off;
    QTest::newRow("larger-than-any") << 48 << 1.0 << QIcon::Active << QIcon::On;
    QTest::newRow("disabled") << 16 << 1.0 << QIcon::Disabled << QIcon::Off;
    QTest::newRow("selected") << 16 << 1.0 << QIcon::Selected << QIcon::On;
    QTest::newRow("high-density") << 16 << 2.0 << QIcon::Normal << QIcon::Off;
    QTest::newRow("high-density-disabled") << 24 << 1.5 << QIcon::Disabled << QIcon::Off;
}

void TestDeferredIcon::iconAnswersAsTheRealOne() {
    QFETCH(int, side);
    QFETCH(qreal, ratio);
    QFETCH(QIcon::Mode, mode);
    QFETCH(QIcon::State, state);
    const auto make = [this] {
        return base().baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    };
    const QIcon real = make();
    const QIcon deferred = deferredIcon(make);
    const QSize size(side, side);

    QCOMPARE(deferred.isNull(), real.isNull());
    QCOMPARE(deferred.actualSize(size, mode, state), real.actualSize(size, mode, state));
    QCOMPARE(deferred.availableSizes(mode, state), real.availableSizes(mode, state));
    const QPixmap expected = real.pixmap(size, ratio, mode, state);
    const QPixmap picture = deferred.pixmap(size, ratio, mode, state);
    QVERIFY(!expected.isNull());
    QCOMPARE(picture.devicePixelRatio(), expected.devicePixelRatio());
    QCOMPARE(picture.toImage(), expected.toImage());

    // Painted into a larger square, the picture sits where the real one does.
    const auto painting = [&](const QIcon &icon) {
        QImage image(QSize(64, 64) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        icon.paint(&painter, QRect(QPoint(3, 5), size * 2), Qt::AlignCenter, mode, state);
        return image;
    };
    QCOMPARE(painting(deferred), painting(real));
}

void TestDeferredIcon::emptyIconStaysEmpty() {
    const QIcon deferred = deferredIcon([] { return QIcon(); });
    QVERIFY(deferred.isNull());
    QVERIFY(deferred.pixmap(16).isNull());
    QVERIFY(deferred.availableSizes().isEmpty());
}

QTEST_MAIN(TestDeferredIcon)
#include "tst_deferredicon.moc"
