#include "failurebox.h"

#include "look/messagebox.h"

#include <QApplication>
#include <QTimer>

namespace plimso {

namespace {

QString messageOf(const std::exception &error) {
    return QString::fromUtf8(error.what());
}

} // namespace

void reportFailure(QWidget *parent, const std::exception &error) {
    showMessageBox(parent, QMessageBox::Critical, messageOf(error));
}

void reportFailureLater(QWidget *parent, const std::exception &error) {
    const QString message = messageOf(error);
    // With the parent as the timer's context, the box is dropped if the parent goes first.
    QObject *context = parent ? static_cast<QObject *>(parent) : qApp;
    QTimer::singleShot(
        0, context, [parent, message] { showMessageBox(parent, QMessageBox::Critical, message); });
}

void showNotice(QWidget *parent, const QString &text) {
    showMessageBox(parent, QMessageBox::Information, text);
}

} // namespace plimso
