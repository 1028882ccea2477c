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
    const Controls made = buildControls(aboutLayout(), this, AboutStyle);
    const AboutControls &control = AboutControl;
    setPicture(control.Image1.in(made), boardIcon(32, toQColor(AboutIconLines)));
    setPicture(control.Image2.in(made), publisherLogo());
    connect(control.OKButton.in(made), &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    // A screen reader reads the dialog's description as it opens; the box itself would read
    // only its OK button, and the name, version and publisher only to flat review.
    setAccessibleDescription(QStringLiteral("%1. %2. %3")
                                 .arg(control.Label1.in(made)->text(),
                                      control.Label7.in(made)->text(),
                                      control.Image2.in(made)->accessibleName()));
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
