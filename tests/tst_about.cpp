// The About box: its controls, its pictures and the three ways of closing it.
#include "app/about.h"
#include "app/artwork.h"
#include "darkdesktop.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace plimso;

namespace {

// What a player sees of the box: every control's name, place, visibility and text.
QStringList snapshot(const TAboutBox &box) {
    // The search below is recursive, so the controls inside Panel1 are listed as well as the box's
    // own. Two snapshots are equal only if title, size, order of controls and every line match.
    QStringList lines{box.windowTitle(),
                      QStringLiteral("%1x%2").arg(box.width()).arg(box.height())};
    for (const QWidget *child : box.findChildren<QWidget *>()) {
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(child)) {
            text = label->text();
            // A label showing a picture has no text, so the picture's size stands in for it. The
            // pixels are not covered here; showsTheSameContentEveryTime compares those through a
            // grab.
            if (!label->pixmap().isNull()) {
                text += QStringLiteral("picture %1x%2")
                            .arg(label->pixmap().width())
                            .arg(label->pixmap().height());
            }
        } else if (const auto *button = qobject_cast<const QPushButton *>(child)) {
            text = button->text();
        }
        // The place is relative to the control's parent, not to the box.
        const QRect r = child->geometry();
        lines << QStringLiteral("%1 %2,%3 %4x%5 %6 %7")
                     .arg(child->objectName())
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height())
                     .arg(child->isVisible())
                     .arg(text);
    }
    return lines;
}

} // namespace

// Qt Test runs init before and cleanup after each test function, and around each data row too, so
// no test sees a box that another has shown or closed.
class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsStandInTheirPlaces_data();
    void controlsStandInTheirPlaces();
    void boxIsAFixedDialog();
    void texts();
    void picturesAreDrawnUnscaledFromTheTopLeft();
    void panelIsWhite();
    void keepsItsFaceOnADarkDesktop();
    void closes_data();
    void closes();
    void showsTheSameContentEveryTime();

private:
    // Owned by the fixture: the box has no parent that would delete it.
    TAboutBox *m_box = nullptr;
};

void TestAbout::init() {
    m_box = new TAboutBox;
}

void TestAbout::cleanup() {
    // This also runs when a failed check has returned early from a test, so tests need not delete
    // the box themselves.
    delete m_box;
    m_box = nullptr;
}

// Each geometry is relative to the parent named in its row: Image1 at 12,18 inside Panel1 at 8,8
// stands at 20,26 in the box.
void TestAbout::controlsStandInTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Panel1") << "Panel1"
                            << "TAboutBox" << QRect(8, 8, 281, 209);
    QTest::newRow("Image1") << "Image1"
                            << "Panel1" << QRect(12, 18, 32, 32);
    QTest::newRow("Label1") << "Label1"
                            << "Panel1" << QRect(48, 12, 128, 37);
    QTest::newRow("Label7") << "Label7"
                            << "Panel1" << QRect(178, 22, 53, 13);
    QTest::newRow("Image2") << "Image2"
                            << "Panel1" << QRect(54, 54, 151, 67);
    QTest::newRow("OKButton") << "OKButton"
                              << "TAboutBox" << QRect(119, 224, 75, 33);
}

void TestAbout::controlsStandInTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    // findChild looks through all levels, so finding the control does not yet show where it hangs;
    // the parent is compared separately.
    const auto *control = m_box->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    QVERIFY(!control->accessibleName().isEmpty());
}

void TestAbout::boxIsAFixedDialog() {
    QCOMPARE(m_box->windowTitle(), QStringLiteral("About Plimso"));
    // Equal minimum and maximum sizes are what keep the box from being resized.
    QCOMPARE(m_box->minimumSize(), QSize(298, 264));
    QCOMPARE(m_box->maximumSize(), QSize(298, 264));
    const Qt::WindowFlags flags = m_box->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(m_box->palette().color(QPalette::Window), m_box->palette().color(QPalette::Button));

    // The position is read only once the window is on screen, and with its frame.
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
    const QPoint screenCentre = m_box->screen()->availableGeometry().center();
    // The distance is the sum of both offsets, so one pixel off each way passes, while two across
    // and one down fails. The slack covers the rounding of centres to whole pixels.
    QVERIFY((m_box->frameGeometry().center() - screenCentre).manhattanLength() <= 2);
}

void TestAbout::texts() {
    const auto *title = m_box->findChild<QLabel *>(QStringLiteral("Label1"));
    QCOMPARE(title->text(), QStringLiteral("Plimso"));
    QCOMPARE(title->alignment(), Qt::AlignCenter);
    QVERIFY(title->font().bold());
    QVERIFY(title->font().italic());
    // pixelSize gives -1 for a font set in points, so this also requires the size to be set in
    // pixels.
    QCOMPARE(title->font().pixelSize(), 32);
    const auto *version = m_box->findChild<QLabel *>(QStringLiteral("Label7"));
    QCOMPARE(version->text(), QStringLiteral("Version 2.1"));
    // Whatever face stands in for MS Sans Serif, the version is not cut off.
    QVERIFY(QFontMetrics(version->font()).horizontalAdvance(version->text()) <= version->width());
    const auto *ok = m_box->findChild<QPushButton *>(QStringLiteral("OKButton"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // The "Enter" row of closes depends on this: the key goes to the box, which passes it on to
    // its default button.
    QVERIFY(ok->isDefault());
    // What a screen reader reads as the box opens: the name, the version and the publisher.
    QCOMPARE(m_box->accessibleDescription(), QStringLiteral("Plimso. Version 2.1. Kestrane logo"));
}

void TestAbout::picturesAreDrawnUnscaledFromTheTopLeft() {
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));

    const auto *icon = m_box->findChild<QLabel *>(QStringLiteral("Image1"));
    // Images of different formats compare as unequal, hence the conversion before the comparison.
    QCOMPARE(icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             boardIcon(32, Qt::black));

    // The logo is two pixels wider than its place: what shows is its left 151 columns, pixel
    // for pixel.
    auto *logo = m_box->findChild<QLabel *>(QStringLiteral("Image2"));
    QCOMPARE(logo->pixmap().size(), QSize(153, 67));
    // Grabbing the label gives what is painted within its 151x67 area, not the whole pixmap. Both
    // sides are turned into RGB32 so that neither format nor alpha can make them differ.
    const QImage shown = logo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(151, 67));
    const QImage expected =
        publisherLogo().copy(0, 0, 151, 67).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, expected);
}

void TestAbout::panelIsWhite() {
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
    auto *panel = m_box->findChild<QFrame *>(QStringLiteral("Panel1"));
    QCOMPARE(panel->frameShape(), QFrame::Box);
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);
    const QImage image = panel->grab().toImage();
    // Below the logo, inside the bevel.
    QCOMPARE(image.pixelColor(140, 180), QColor(Qt::white));
    // Four pixels in from the left edge and below all the panel's controls, so a thicker bevel or
    // a tinted margin would show here.
    QCOMPARE(image.pixelColor(4, 200), QColor(Qt::white));
}

void TestAbout::keepsItsFaceOnADarkDesktop() {
    // The palette is set before a box of the test's own is built, since init has already made
    // m_box without it. The object needs a name to last until the end of the test.
    const darkdesktop::DesktopPalette scope(darkdesktop::darkPalette());
    TAboutBox box;
    const QImage image = box.grab().toImage();
    // Panel1 starts at 8,8, so this pixel belongs to the box's own face.
    QVERIFY(darkdesktop::isLightFace(image.pixelColor(2, 2)));
    // The version is written in the window text colour on the white panel.
    const auto *version = box.findChild<QLabel *>(QStringLiteral("Label7"));
    // The label's origin is carried through the panel into the box's coordinates, which the
    // grabbed image uses: 178,22 in a panel at 8,8 becomes 186,30.
    const QRect place(version->mapTo(&box, QPoint(0, 0)), version->size());
    QVERIFY(darkdesktop::blackPixels(image, place) > 5);
}

void TestAbout::closes_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("OK clicked") << "click" << int(QDialog::Accepted);
    QTest::newRow("Enter") << "enter" << int(QDialog::Accepted);
    QTest::newRow("close box") << "close" << int(QDialog::Rejected);
    QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
}

void TestAbout::closes() {
    QFETCH(QString, how);
    QFETCH(int, result);
    // A new dialog's result is already 0, the same as Rejected. Starting from -1 shows that the
    // closing itself set the result.
    m_box->setResult(-1);
    m_box->show();
    // Being exposed is not enough here: without an active window there may be no focus widget to
    // receive Escape.
    QVERIFY(QTest::qWaitForWindowActive(m_box));

    if (how == QLatin1String("click")) {
        QTest::mouseClick(m_box->findChild<QPushButton *>(QStringLiteral("OKButton")),
                          Qt::LeftButton);
    } else if (how == QLatin1String("enter")) {
        QTest::keyClick(m_box, Qt::Key_Return);
    } else if (how == QLatin1String("escape")) {
        // Sent to the control that has the focus, as a real key press would be; it has to travel
        // up from there to the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        // What the window system's close box does.
        QVERIFY(m_box->close());
    }
    QVERIFY(!m_box->isVisible());
    QCOMPARE(m_box->result(), result);
}

void TestAbout::showsTheSameContentEveryTime() {
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
    const QStringList first = snapshot(*m_box);
    // The picture catches changes that the snapshot leaves out, such as colours and fonts.
    const QImage firstLook = m_box->grab().toImage();
    QTest::keyClick(m_box, Qt::Key_Return);
    QVERIFY(!m_box->isVisible());

    // Once after "OK", once after the close box.
    for (int showing = 2; showing <= 3; ++showing) {
        // The same object is shown again, so closing must only hide the box; one that deleted
        // itself would leave m_box dangling here and in cleanup.
        m_box->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_box));
        QCOMPARE(snapshot(*m_box), first);
        QCOMPARE(m_box->grab().toImage(), firstLook);
        QVERIFY(m_box->close());
    }
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
