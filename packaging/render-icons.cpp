// Writes the window icon into a hicolor icon theme folder, one PNG per size, so that the desktop
// menu shows the very pictures the running game shows in its title bar.
#include "app/artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTextStream>

int main(int argc, char *argv[]) {
    // The window icon is made of pixmaps, which need a GUI application; the offscreen platform
    // lets the build run without a display.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        err << "usage: plimso_icons <hicolor folder> <size>...\n";
        return 2;
    }
    const QString themeDir = args.at(1);
    const QIcon icon = plimso::windowIcon();

    for (qsizetype i = 2; i < args.size(); ++i) {
        bool ok = false;
        const int size = args.at(i).toInt(&ok);
        // A size the window icon was not drawn at would come out scaled from another one; the
        // build should fail instead, so that the theme and the window icon stay one set.
        if (!ok || !icon.availableSizes().contains(QSize(size, size))) {
            err << "the window icon has no picture of size " << args.at(i) << "\n";
            return 1;
        }
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(themeDir).arg(size);
        const QString file = folder + QStringLiteral("/plimso.png");
        if (image.size() != QSize(size, size) || !QDir().mkpath(folder) ||
            !image.save(file, "PNG")) {
            err << "could not write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
