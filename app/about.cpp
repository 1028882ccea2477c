#include "about.h"

#include "look/accessible.h"
#include "look/fittext.h"
#include "look/look.h"
#include "look/windowlook.h"

#include "artwork.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace plimso {

namespace {

QLabel *pictureLabel(QWidget *parent, const QString &name, const QString &accessibleName,
                     const QRect &geometry, const QImage &picture) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAccessibleName(accessibleName);
    label->setGeometry(geometry);
    // Drawn at the top-left corner and never scaled: a picture larger than its place is cut
    // off at the right and bottom.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setScaledContents(false);
    label->setPixmap(QPixmap::fromImage(picture));
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("About Plimso"));
    setAccessibleName(QStringLiteral("About Plimso"));
    setFixedSize(298, 264);
    setFont(uiFont(11));
    useButtonFace(this);

    // A groove: lowered outside, raised inside, round a white ground.
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setAccessibleName(QStringLiteral("About Plimso"));
    panel->setGeometry(8, 8, 281, 209);
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    presentAsGroup(panel);
    panel->setLineWidth(1);
    panel->setMidLineWidth(0);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);

    pictureLabel(panel, QStringLiteral("Image1"), QStringLiteral("Plimso icon"),
                 QRect(12, 18, 32, 32), boardIcon(32, Qt::black));

    auto *title = new QLabel(QStringLiteral("Plimso"), panel);
    title->setObjectName(QStringLiteral("Label1"));
    title->setAccessibleName(QStringLiteral("Plimso"));
    title->setGeometry(48, 12, 128, 37);
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = uiFont(32);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    title->setFont(titleFont);
    QPalette black = title->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    title->setPalette(black);

    auto *version = new QLabel(QStringLiteral("Version 2.1"), panel);
    version->setObjectName(QStringLiteral("Label7"));
    version->setAccessibleName(QStringLiteral("Version 2.1"));
    version->setGeometry(178, 22, 53, 13);
    // The text just fits its place in MS Sans Serif; a wider stand-in face is narrowed so
    // that the version number is not cut off.
    version->setFont(fitTextWidth(version->font(), version->text(), version->width(), 50, 100, 5,
                                  [](QFont &font, int stretch) { font.setStretch(stretch); }));

    pictureLabel(panel, QStringLiteral("Image2"), QStringLiteral("Kestrane logo"),
                 QRect(54, 54, 151, 67), publisherLogo());

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setAccessibleName(QStringLiteral("OK"));
    ok->setGeometry(119, 224, 75, 33);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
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
