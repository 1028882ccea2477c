#include "failurebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace plimso {

namespace {

void showBox(QWidget *parent, QMessageBox::Icon icon, const QString &text) {
    QMessageBox box(icon, QStringLiteral("Plimso"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("PlimsoMessage"));
    box.exec();
}

QString messageOf(const std::exception &error) {
    return QString::fromUtf8(error.what());
}

} // namespace

void reportFailure(QWidget *parent, const std::exception &error) {
    showBox(parent, QMessageBox::Critical, messageOf(error));
}

void reportFailureLater(QWidget *parent, const std::exception &error) {
    const QString message = messageOf(error);
    // With the parent as the timer's context, the box is dropped if the parent goes first.
    QObject *context = parent ? static_cast<QObject *>(parent) : qApp;
    QTimer::singleShot(0, context,
                       [parent, message] { showBox(parent, QMessageBox::Critical, message); });
}

void showNotice(QWidget *parent, const QString &text) {
    showBox(parent, QMessageBox::Information, text);
}

} // namespace plimso
