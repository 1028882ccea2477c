// The game's message box: its face on any desktop, and what it leaves behind once closed.
#include "darkdesktop.h"
#include "look/messagebox.h"
#include "modal.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QTest>

#include <malloc.h>
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLIMSO_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PLIMSO_ASAN 1
#endif
#ifdef PLIMSO_ASAN
// The address sanitizer's own count of the bytes allocated and not yet freed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace plimso;

namespace {

// The process's private memory, from the kernel's summary of its mappings, once the allocator
// has handed back what it holds free. The sanitizer's allocator holds freed memory back for a
// while on purpose, so it tells something only without it.
qint64 privateKiB() {
    malloc_trim(0);
    QFile summary(QStringLiteral("/proc/self/smaps_rollup"));
    if (!summary.open(QIODevice::ReadOnly))
        return -1;
    qint64 total = 0;
    for (const QByteArray &line : summary.readAll().split('\n'))
        if (line.startsWith("Private_"))
            total += line.mid(line.indexOf(':') + 1).trimmed().split(' ').front().toLongLong();
    return total;
}

// What the program holds allocated on its heap at this moment.
qint64 heapBytes() {
#ifdef PLIMSO_ASAN
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return qint64(mallinfo2().uordblks);
#endif
}

// Shows a box as the game does and closes it with OK; the picture of the box and that of its
// icon are kept for the caller when it asks for them.
void showAndAnswer(QMessageBox::Icon icon, QImage *picture = nullptr,
                   QImage *iconPicture = nullptr) {
    bool answered = false;
    answerNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        if (picture)
            *picture = box->grab().toImage();
        if (iconPicture)
            *iconPicture = box->iconPixmap().toImage();
        box->button(QMessageBox::Ok)->click();
        answered = true;
    });
    showMessageBox(nullptr, icon, QStringLiteral("Please Enter a 5 Letter Word!"));
    QVERIFY(answered);
}

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void boxKeepsTheGamesFaceOnADarkDesktop();
    void boxShowsTheStylesIcon_data();
    void boxShowsTheStylesIcon();
    void closedBoxesLeaveNoMemoryBehind();
};

void TestMessageBox::boxKeepsTheGamesFaceOnADarkDesktop() {
    const darkdesktop::DesktopPalette scope(darkdesktop::darkPalette());
    QImage picture;
    showAndAnswer(QMessageBox::NoIcon, &picture);
    QVERIFY(!picture.isNull());
    const QColor face = picture.pixelColor(2, 2);
    QVERIFY2(darkdesktop::isLightFace(face), qPrintable(face.name()));
    // The message in black on that face: the upper half of the box holds it, the lower the
    // button.
    const QRect text(0, 0, picture.width(), picture.height() / 2);
    QVERIFY(darkdesktop::blackPixels(picture, text) > 20);
}

void TestMessageBox::boxShowsTheStylesIcon_data() {
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("critical") << QMessageBox::Critical;
    QTest::newRow("information") << QMessageBox::Information;
    QTest::newRow("warning") << QMessageBox::Warning;
}

// The icon is made once for every box, and looks as a plain box of the style shows it, the
// second box as the first.
void TestMessageBox::boxShowsTheStylesIcon() {
    QFETCH(QMessageBox::Icon, icon);
    const QMessageBox plain(icon, QStringLiteral("Plimso"), QStringLiteral("text"));
    const QImage expected = plain.iconPixmap().toImage();
    QVERIFY(!expected.isNull());
    for (int box = 0; box < 2; ++box) {
        QImage shown;
        showAndAnswer(icon, nullptr, &shown);
        QCOMPARE(shown, expected);
    }
}

// Each box used to give its button a palette of its own, and the style kept new button images
// for every one, for good; and with Qt 6.8 the style's icon for a box, made anew from its image
// files each time, left its scaled picture in the pixmap cache for every box.
void TestMessageBox::closedBoxesLeaveNoMemoryBehind() {
    constexpr QMessageBox::Icon Icons[] = {QMessageBox::NoIcon, QMessageBox::Critical,
                                           QMessageBox::Information};
    // The first boxes fill what the style and the fonts keep once for all.
    for (int i = 0; i < 30; ++i)
        showAndAnswer(Icons[i % 3]);
    const qint64 before = privateKiB();
    const qint64 heapBefore = heapBytes();
    QVERIFY(before > 0);
    constexpr int Boxes = 300;
    for (int i = 0; i < Boxes; ++i)
        showAndAnswer(Icons[i % 3]);
    const qint64 heapGrown = heapBytes() - heapBefore;
    // Before, the heap kept about 7,600 bytes a box, 2.3 MB over these (the icons about as much
    // again on Qt 6.8, up to the pixmap cache's 10 MB); now it keeps none under
    // the sanitizer, and glibc's count wobbles by some kilobytes.
    QVERIFY2(heapGrown < 64 * 1024, qPrintable(QString::number(heapGrown)));
#ifndef PLIMSO_ASAN
    const qint64 grown = privateKiB() - before;
    qInfo("over %d boxes: private memory %+lld KiB, heap %+lld bytes", Boxes, grown, heapGrown);
    QVERIFY2(grown < 512, qPrintable(QString::number(grown)));
#else
    qInfo("over %d boxes: heap %+lld bytes", Boxes, heapGrown);
#endif
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
