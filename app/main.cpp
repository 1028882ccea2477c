// Plimso: Word Bingo for one or two players at one computer.
#include "frmMain.h"
#include "look/look.h"
#include "startahead.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    plimso::StartUpAhead ahead;
    QApplication app(argc, argv);
    QApplication::setApplicationName(plimso::ApplicationTitle);
    QApplication::setOrganizationName(QStringLiteral("Kestrane"));
    QApplication::setDesktopFileName(QStringLiteral("plimso"));
    ahead.waitForFonts();
    plimso::useUiFontThroughout();

    plimso::TForm1 window;
    window.show();
    return QApplication::exec();
}
