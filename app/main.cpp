// Plimso: Word Bingo for one or two players at one computer.
#include "frmMain.h"
#include "look/deferredicon.h"
#include "look/look.h"
#include "startahead.h"

#include <QApplication>

#include <clocale>
#include <malloc.h>

int main(int argc, char *argv[]) {
    // One heap for every thread: what the start-up threads leave behind (the font
    // configuration, the bus connection) then does not hold a heap of its own all run long.
    mallopt(M_ARENA_MAX, 1);
    // The application sets the locale as it starts, which is unsafe while other threads read
    // it; set here, before any thread, the application's own call changes nothing.
    std::setlocale(LC_ALL, "");
    // A desktop launcher's start-up id is taken out of the environment as the application
    // connects to the display, while the start-up threads may read the environment.
    plimso::putLauncherVariablesLast();
    plimso::StartUpAhead ahead;
    QApplication app(argc, argv);
    QApplication::setApplicationName(plimso::ApplicationTitle);
    QApplication::setOrganizationName(QStringLiteral("Kestrane"));
    QApplication::setDesktopFileName(QStringLiteral("plimso"));
    ahead.waitForFonts();
    plimso::deferUnseenIcons();
    plimso::useUiFontThroughout();

    plimso::TForm1 window;
    window.show();
    return QApplication::exec();
}
