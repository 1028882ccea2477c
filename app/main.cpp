// Plimso: Word Bingo for one or two players at one computer.
#include "frmMain.h"
#include "heard/accessible.h"
#include "language.h"
#include "look/deferredicon.h"
#include "look/look.h"

#include <QApplication>

#include <malloc.h>

int main(int argc, char *argv[]) {
    // One heap for every thread: what Qt's own threads leave behind (the display's event
    // reader, the bus connection) then does not hold a heap of its own all run long.
    mallopt(M_ARENA_MAX, 1);
    plimso::stayReadableWhateverReaderStarts();
    QApplication app(argc, argv);
    QApplication::setApplicationName(plimso::ApplicationTitle);
    QApplication::setOrganizationName(QStringLiteral("Kestrane"));
    QApplication::setDesktopFileName(QStringLiteral("plimso"));
    plimso::useDesktopLanguage();
    plimso::deferUnseenIcons();
    plimso::useUiFontThroughout();

    // The window is shown before its controls are made: they are made while the window system
    // maps it, and it is drawn once, with all of them.
    plimso::TForm1 window(plimso::systemClock(), nullptr, plimso::TForm1::ControlsMade::AsShown);
    window.show();
    return QApplication::exec();
}
