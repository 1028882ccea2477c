// The language the game speaks: its own translation and Qt's, for the desktop's language.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace plimso {

// The folder of the game's translations, share/plimso/translations beside the bin folder that
// holds the program, in the build tree as once installed. Tests pass the bin folder of the
// build.
QString translationsFolder(const QString &binDir = QCoreApplication::applicationDirPath());

// The languages to look for a translation of, best first ("de_DE"), for the locale of messages
// (LC_ALL, LC_MESSAGES or LANG, the first one set) and the desktop's languages (as
// QLocale::uiLanguages gives them from LANGUAGE, "de-DE"): none in the C locale, and none from
// the first English one on, whose texts are the code's own.
QStringList translationLanguages(const QString &messagesLocale, const QStringList &uiLanguages);

// Installs in the application the game's translation into the first language the desktop
// asks for that the game has one of, and beside it Qt's own for the same language, for the texts
// that Qt itself shows; in English and the C locale nothing. Returns the language loaded, or
// nothing.
QString useDesktopLanguage(const QString &folder = translationsFolder());

} // namespace plimso
