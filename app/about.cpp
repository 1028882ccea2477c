#include "about.h"

#include "look/controls.h"
#include "look/dialoglooks.h"
#include "look/look.h"
#include "look/windowlook.h"

#include "artwork.h"

#include <QLabel>
#include <QPushButton>

namespace plimso {

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent) {
    setUpDialogFrame(this, AboutFrame);
    const Controls made = buildControls(aboutLayout(), this, {});
    setPicture(static_cast<QLabel *>(made.at("Image1")), boardIcon(32, toQColor(AboutIconLines)));
    setPicture(static_cast<QLabel *>(made.at("Image2")), publisherLogo());
    connect(static_cast<QPushButton *>(made.at("OKButton")), &QPushButton::clicked, this,
            &TAboutBox::OKButtonClick);
    // A screen reader reads the dialog's description as it opens; the box itself would read
    // only its OK button, and the name, version and publisher only to flat review.
    setAccessibleDescription(QStringLiteral("%1. %2. %3")
                                 .arg(static_cast<QLabel *>(made.at("Label1"))->text(),
                                      static_cast<QLabel *>(made.at("Label7"))->text(),
                                      made.at("Image2")->accessibleName()));
}

void TAboutBox::OKButtonClick() {
    accept();
}

void TAboutBox::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Centred on the screen rather than over the main window.
    centreOnScreen(this);
}

} // namespace plimso
