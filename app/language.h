// The language the game speaks: its own translation and Qt's, for the desktop's language.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace plimso {

// The folder of the game's translations, share/plimso/translations beside the bin folder that
// holds the program, in the build tree as once installed. Tests pass the bin folder of the
// build.
QString translationsFolder(const QString &binDir = QCoreApplication::applicationDirPath());

// Installs in the application the game's translation into the first language the desktop
// asks for (LANGUAGE, else the locale of messages) that the game has one of, and beside it
// Qt's own for the same language, for the texts that Qt itself shows. In the C locale, or
// where English comes first, nothing is loaded: the code's texts are English. Returns the
// language loaded, or nothing.
QString useDesktopLanguage(const QString &folder = translationsFolder());

} // namespace plimso
