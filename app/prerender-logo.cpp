// Writes the three logo pictures as C++ source, so that the window shows them without drawing
// them: the script's antialiased strokes are the dearest thing the window draws, and the
// pictures take turns every second for the whole run. They come from the artwork's own code.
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
    QFile file(args.at(1));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        err << "could not write " << args.at(1) << "\n";
        return 1;
    }
    QTextStream out(&file);
    out << "// Written at build time by plimso_prerender_logo from logoPicture().\n"
        << "#include \"app/builtlogo.h\"\n\n"
        << "#include \"app/artwork.h\"\n\n"
        << "#include <iterator>\n\n"
        << "namespace plimso {\n\nnamespace {\n\n";
    QImage picture;
    for (int frame = 0; frame < plimso::LogoFrameCount; ++frame) {
        // In the form a pixmap on the screen keeps it, so that showing it converts nothing.
        picture = plimso::logoPicture(frame).convertToFormat(QImage::Format_RGB32);
        out << "alignas(4) const unsigned char frame" << frame << "[] = {";
        const uchar *bytes = picture.constBits();
        for (qsizetype i = 0; i < picture.sizeInBytes(); ++i)
            out << (i % 24 == 0 ? "\n    " : " ") << bytes[i] << ",";
        out << "\n};\n\n";
    }
    out << "} // namespace\n\n"
        << "QImage builtLogoPicture(int frame) {\n"
        << "    const unsigned char *frames[] = {";
    for (int frame = 0; frame < plimso::LogoFrameCount; ++frame)
        out << (frame == 0 ? "" : ", ") << "frame" << frame;
    out << "};\n"
        << "    static_assert(std::size(frames) == LogoFrameCount);\n"
        << "    const int wrapped = ((frame % LogoFrameCount) + LogoFrameCount) % LogoFrameCount;\n"
        << "    return QImage(frames[wrapped], " << picture.width() << ", " << picture.height()
        << ", " << picture.bytesPerLine() << ", QImage::Format_RGB32);\n"
        << "}\n\n} // namespace plimso\n";
    out.flush();
    return file.error() == QFileDevice::NoError ? 0 : 1;
}
