// Writes the window icon into a hicolor icon theme folder, one PNG per size, so that the desktop
// menu shows the very pictures the running game shows in its title bar; and the board of the
// largest size as the scalable icon, for what a desktop shows larger still.
#include "app/artwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTextStream>

#include <algorithm>

namespace {

// The board's rectangles at size x size as an SVG picture of that size, which scales to any.
bool writeScalableIcon(const QString &file, int size) {
    QFile svg(file);
    if (!QDir().mkpath(QFileInfo(file).path()) ||
        !svg.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %1 %1\">\n")
               .arg(size);
    for (const plimso::IconRect &rect : plimso::windowIconRects(size)) {
        out << QStringLiteral(
                   "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                   .arg(rect.rect.x())
                   .arg(rect.rect.y())
                   .arg(rect.rect.width())
                   .arg(rect.rect.height())
                   .arg(rect.colour.name(QColor::HexRgb));
    }
    out << "</svg>\n";
    out.flush();
    return out.status() == QTextStream::Ok && svg.flush();
}

} // namespace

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

    int largest = 0;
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
        largest = std::max(largest, size);
    }
    const QString scalable = themeDir + QStringLiteral("/scalable/apps/plimso.svg");
    if (!writeScalableIcon(scalable, largest)) {
        err << "could not write " << scalable << "\n";
        return 1;
    }
    return 0;
}
