#include "language.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace plimso {

namespace {

// The locale that messages are shown in, as the C library takes it from the environment.
// gettext ignores LANGUAGE in the C locale, and so does the game.
bool messagesInCLocale() {
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (value.isEmpty())
            continue;
        return value == "C" || value.startsWith("C.") || value == "POSIX";
    }
    return true;
}

// The translation of the file (with the fall-backs QTranslator::load takes: "plimso_de_AT"
// finds "plimso_de"), installed in the application; nothing where there is none.
const QTranslator *installed(const QString &file, const QString &folder) {
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QString translationsFolder(const QString &binDir) {
    return QDir::cleanPath(binDir + QStringLiteral("/../share/plimso/translations"));
}

QString useDesktopLanguage(const QString &folder) {
    if (messagesInCLocale())
        return {};
    for (QString language : QLocale::system().uiLanguages()) {
        language.replace(u'-', u'_');
        if (language == u"C" || language == u"en" || language.startsWith(QLatin1String("en_")))
            return {};
        if (const QTranslator *game = installed(QStringLiteral("plimso_") + language, folder)) {
            installed(QStringLiteral("qtbase_") + game->language(),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return game->language();
        }
    }
    return {};
}

} // namespace plimso
