// Test-only stand-in for the game in an installed tree: copied next to the installed plimso, it
// loads the translations for the desktop's language and looks for the help file exactly as the
// game does, and opens it in the game's own help window. It prints the path it used and the help
// window's title; it fails when the help window could not show the contents.
#include "app/helpwindow.h"
#include "app/language.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    plimso::useDesktopLanguage();
    const QString path = plimso::helpFilePath();
    QTextStream(stdout) << path << "\n";

    plimso::HelpWindow window;
    QTextStream(stdout) << window.windowTitle() << "\n";
    window.showTopic(path, QStringLiteral("Contents"));
    if (window.currentFile() != path) {
        QTextStream(stderr) << "the help window could not show the contents of " << path << "\n";
        return 1;
    }
    return 0;
}
