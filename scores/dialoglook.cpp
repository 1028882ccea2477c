#include "dialoglook.h"

#include <QDialog>
#include <QLabel>

#include <algorithm>

namespace plimso {

void setUpDialogFrame(QDialog *dialog, const QString &objectName, const QString &caption,
                      QSize clientSize) {
    dialog->setObjectName(objectName);
    dialog->setWindowTitle(caption);
    dialog->setAccessibleName(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    dialog->setFixedSize(clientSize);
    dialog->setFont(uiFont(11));
    useButtonFace(dialog);
}

QLabel *addLabel(QWidget *parent, const QString &objectName, const QRect &geometry,
                 const QString &text, Qt::Alignment alignment) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    // Names and scores come from the player and the store: shown as written, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleName(text);
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    return label;
}

void growToFitText(QLabel *label) {
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

void setTextColour(QWidget *widget, Colour colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    palette.setColor(QPalette::Text, toQColor(colour));
    widget->setPalette(palette);
}

void setCaption(QLabel *label, const QString &text, const QString &accessibleName) {
    label->setText(text);
    label->setAccessibleName(accessibleName);
}

} // namespace plimso
