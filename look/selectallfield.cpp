#include "selectallfield.h"

#include <QFocusEvent>
#include <QTimer>

namespace plimso {

void SelectAllLineEdit::focusInEvent(QFocusEvent *event) {
    QLineEdit::focusInEvent(event);
    selectAll();
    // The click that gave the focus places the cursor afterwards; select again once it has.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

} // namespace plimso
