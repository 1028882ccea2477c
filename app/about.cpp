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
