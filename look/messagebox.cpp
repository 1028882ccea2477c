#include "messagebox.h"

#include "look.h"
#include "windowlook.h"

#include <QShowEvent>

namespace plimso {

namespace {

// A message box lays itself out only as it is shown, so it is placed once its size is known.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override {
        QMessageBox::showEvent(event);
        if (!event->spontaneous())
            centreOnScreen(this);
    }
};

} // namespace

void showMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &text) {
    CentredMessageBox box(icon, ApplicationTitle, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("PlimsoMessage"));
    useButtonFace(&box);
    box.exec();
}

} // namespace plimso
