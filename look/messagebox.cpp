#include "messagebox.h"

#include "framehints.h"
#include "look.h"
#include "windowlook.h"

#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QStyle>

namespace plimso {

namespace {

// A message box lays itself out only as it is shown, so it is placed once its size is known.
// It paints the game's face itself instead of carrying it in a palette of its own: that palette
// would pass to its button, and the style caches a button's images for each palette it meets,
// so every box would leave new images behind for good.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override {
        QMessageBox::showEvent(event);
        if (!event->spontaneous())
            centreOnScreen(this);
    }

    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), buttonFace()); }
};

QStyle::StandardPixmap standardPixmapOf(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Information:
        return QStyle::SP_MessageBoxInformation;
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question:
    case QMessageBox::NoIcon:
        break;
    }
    return QStyle::SP_MessageBoxQuestion;
}

// The picture of an icon as the box would make it, from one icon of each kind for the run. The
// style makes a new icon at every call (Qt 6.8's from three image files read anew, each with a
// new key), and an icon keeps its scaled picture in the pixmap cache under the key of the one it
// read: every box would leave some 11 KB there, up to the cache's 10 MB.
QPixmap iconPicture(QMessageBox::Icon icon, const QMessageBox &box) {
    static QHash<QMessageBox::Icon, QIcon> kept;
    // Emptied with the application, whose pictures they are.
    [[maybe_unused]] static const bool emptied = (qAddPostRoutine([] { kept.clear(); }), true);
    auto found = kept.find(icon);
    if (found == kept.end())
        found = kept.insert(icon, box.style()->standardIcon(standardPixmapOf(icon), nullptr, &box));
    const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    return found->pixmap(QSize(side, side), box.devicePixelRatio());
}

} // namespace

void showMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &text) {
    CentredMessageBox box(QMessageBox::NoIcon, ApplicationTitle, text, QMessageBox::Ok, parent);
    if (icon != QMessageBox::NoIcon)
        box.setIconPixmap(iconPicture(icon, box));
    box.setObjectName(QStringLiteral("PlimsoMessage"));
    // A message may quote a name or a stored value: it is shown as written, never as markup.
    box.setTextFormat(Qt::PlainText);
    // Qt gives the box a fixed size.
    keepFrameFixed(&box);
    // The text in black on the face, whatever the desktop's colours; the button keeps them.
    for (QLabel *label : box.findChildren<QLabel *>()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, toQColor(Colour::Black));
        label->setPalette(palette);
    }
    box.exec();
}

} // namespace plimso
