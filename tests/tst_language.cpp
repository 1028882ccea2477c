// Which languages the game looks for a translation of, from the locale of messages and the
// desktop's languages: none in the C locale or in English, whose texts are the code's own.
#include "app/language.h"

#include <QTest>

using namespace plimso;

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void languagesToTranslateInto_data();
    void languagesToTranslateInto();
};

void TestLanguage::languagesToTranslateInto_data() {
    QTest::addColumn<QString>("messagesLocale");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("expected");
    const QStringList none;
    QTest::newRow("no locale set") << "" << QStringList{"C"} << none;
    QTest::newRow("C") << "C" << QStringList{"C"} << none;
    QTest::newRow("C.UTF-8") << "C.UTF-8" << QStringList{"C"} << none;
    QTest::newRow("POSIX") << "POSIX" << QStringList{"C"} << none;
    // As gettext does, the C locale outweighs LANGUAGE.
    QTest::newRow("LANGUAGE=de under C") << "C.UTF-8" << QStringList{"de-DE"} << none;
    QTest::newRow("English") << "en_GB.UTF-8" << QStringList{"en-GB"} << none;
    QTest::newRow("English alone") << "en_US.UTF-8" << QStringList{"en"} << none;
    QTest::newRow("German") << "de_DE.UTF-8" << QStringList{"de-DE"} << QStringList{"de_DE"};
    QTest::newRow("Austrian German")
        << "de_AT.UTF-8" << QStringList{"de-AT", "de"} << QStringList{"de_AT", "de"};
    QTest::newRow("LANGUAGE=fr:de:en")
        << "fr_FR.UTF-8" << QStringList{"fr-FR", "de-DE", "en-US"} << QStringList{"fr_FR", "de_DE"};
    QTest::newRow("LANGUAGE=en:de") << "de_DE.UTF-8" << QStringList{"en-US", "de-DE"} << none;
}

void TestLanguage::languagesToTranslateInto() {
    QFETCH(QString, messagesLocale);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, expected);
    QCOMPARE(translationLanguages(messagesLocale, uiLanguages), expected);
}

QTEST_APPLESS_MAIN(TestLanguage)
#include "tst_language.moc"
