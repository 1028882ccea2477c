// Plimso: Word Bingo for one or two players at one computer.
#include "frmMain.h"
#include "look/look.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(plimso::ApplicationTitle);
    QApplication::setOrganizationName(QStringLiteral("Kestrane"));
    QApplication::setDesktopFileName(QStringLiteral("plimso"));
    plimso::useUiFontThroughout();

    plimso::TForm1 window;
    window.show();
    return QApplication::exec();
}
