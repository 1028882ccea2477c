// Writes the first logo picture as C++ source, so that the window shows it at start-up without
// drawing it: the script's antialiased strokes are the dearest thing the window draws. The
// picture comes from the very code the window uses for every later one.
#include "app/artwork.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: plimso_prerender_logo <output.cpp>\n";
        return 2;
    }
    // In the form a pixmap on the screen keeps it, so that showing it converts nothing.
    const QImage picture = plimso::logoPicture(0).convertToFormat(QImage::Format_RGB32);
    QFile file(args.at(1));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        err << "could not write " << args.at(1) << "\n";
        return 1;
    }
    QTextStream out(&file);
    out << "// Written at build time by plimso_prerender_logo from logoPicture(0).\n"
        << "#include \"app/firstlogo.h\"\n\n"
        << "namespace plimso {\n\nnamespace {\n\n"
        << "alignas(4) const unsigned char pixels[] = {";
    const auto *bytes = picture.constBits();
    for (qsizetype i = 0; i < picture.sizeInBytes(); ++i)
        out << (i % 24 == 0 ? "\n    " : " ") << bytes[i] << ",";
    out << "\n};\n\n} // namespace\n\n"
        << "QImage firstLogoPicture() {\n"
        << "    return QImage(pixels, " << picture.width() << ", " << picture.height() << ", "
        << picture.bytesPerLine() << ", QImage::Format_RGB32);\n"
        << "}\n\n} // namespace plimso\n";
    out.flush();
    return file.error() == QFileDevice::NoError ? 0 : 1;
}
