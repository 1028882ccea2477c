#include "language.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace plimso {

namespace {

// The locale that messages are shown in, as the C library takes it from the environment.
QString messagesLocale() {
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const QString value = qEnvironmentVariable(name); !value.isEmpty())
            return value;
    }
    return {};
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

QStringList translationLanguages(const QString &messagesLocale, const QStringList &uiLanguages) {
    // gettext ignores LANGUAGE in the C locale, and so does the game.
    if (messagesLocale.isEmpty() || messagesLocale == u"C" ||
        messagesLocale.startsWith(QLatin1String("C.")) || messagesLocale == u"POSIX")
        return {};
    QStringList languages;
    for (QString language : uiLanguages) {
        language.replace(u'-', u'_');
        if (language == u"C" || language == u"en" || language.startsWith(QLatin1String("en_")))
            break;
        languages << language;
    }
    return languages;
}

QString useDesktopLanguage(const QString &folder) {
    const QStringList languages =
        translationLanguages(messagesLocale(), QLocale::system().uiLanguages());
    for (const QString &language : languages) {
        if (const QTranslator *game = installed(QStringLiteral("plimso_") + language, folder)) {
            installed(QStringLiteral("qtbase_") + game->language(),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return game->language();
        }
    }
    return {};
}

} // namespace plimso
