// Plimso: Word Bingo for one or two players at one computer.
#include "frmMain.h"
#include "look/look.h"
#include "startahead.h"

#include <QApplication>

#include <clocale>
#include <malloc.h>
#include <optional>

int main(int argc, char *argv[]) {
    // One heap for every thread: what the start-up threads leave behind (the font
    // configuration, the bus connection) then does not hold a heap of its own all run long.
    mallopt(M_ARENA_MAX, 1);
    // The application sets the locale as it starts, which is unsafe while other threads read
    // it; set here, before any thread, the application's own call changes nothing.
    std::setlocale(LC_ALL, "");
    // Started from a desktop launcher, the application also takes its start-up id out of the
    // environment, which is unsafe while other threads read the environment; the slow steps
    // then wait until it is made.
    const bool launched = qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID");
    std::optional<plimso::StartUpAhead> ahead;
    if (!launched)
        ahead.emplace();
    QApplication app(argc, argv);
    if (launched)
        ahead.emplace();
    QApplication::setApplicationName(plimso::ApplicationTitle);
    QApplication::setOrganizationName(QStringLiteral("Kestrane"));
    QApplication::setDesktopFileName(QStringLiteral("plimso"));
    ahead->waitForFonts();
    plimso::useUiFontThroughout();

    plimso::TForm1 window;
    window.show();
    return QApplication::exec();
}
