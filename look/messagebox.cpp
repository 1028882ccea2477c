#include "messagebox.h"

#include "framehints.h"
#include "look.h"
#include "windowlook.h"

#include <QLabel>
#include <QPainter>
#include <QShowEvent>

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

} // namespace

void showMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &text) {
    CentredMessageBox box(icon, ApplicationTitle, text, QMessageBox::Ok, parent);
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
