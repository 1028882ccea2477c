// The game in German, as the desktop's language loads it (run under LANG=de_DE.UTF-8): the
// menus, the captions, the dialogs and what a screen reader is told, through a whole turn. Every
// text shown or told is looked for among the English texts that the German translation changes:
// one found there was not translated, or was translated in another context than it is shown in.
#include "app/about.h"
#include "app/frmMain.h"
#include "app/helpwindow.h"
#include "app/language.h"
#include "dialogs/best.h"
#include "dialogs/winner.h"
#include "game/gamesettings.h"
#include "game/gamestate.h"
#include "modal.h"
#include "store/bestscores.h"
#include "store/storemessages.h"
#include "widgettree.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

using namespace plimso;

namespace {

constexpr int FixedTime = 36'000'000;

// The English sources of the .ts file whose German differs, each as a pattern that the text
// shown matches once its numbered places (and %n) are filled. Sources that are little but
// places ("%1 %2", "%1 and %2") would match anything and are left out.
QList<QRegularExpression> changedEnglishTexts(const QString &tsPath) {
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QRegularExpression> patterns;
    QXmlStreamReader reader(&file);
    QString source;
    QString translation;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"source")
            source = reader.readElementText();
        else if (reader.isStartElement() &&
                 (reader.name() == u"translation" || reader.name() == u"numerusform"))
            translation = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (reader.isEndElement() && reader.name() == u"message") {
            const QString bare =
                QString(source).remove(QRegularExpression(QStringLiteral("%[0-9n]")));
            const bool worded = bare.count(QRegularExpression(QStringLiteral("[A-Za-z]"))) >= 4;
            if (worded && translation.trimmed() != source) {
                QString pattern = QRegularExpression::escape(source);
                pattern.replace(QRegularExpression(QStringLiteral("%[0-9n]")),
                                QStringLiteral(".*"));
                patterns << QRegularExpression(QRegularExpression::anchoredPattern(pattern));
            }
            source.clear();
            translation.clear();
        }
    }
    return patterns;
}

// Every text of the widget and its children that a player sees or a screen reader is told,
// with where it is.
QList<std::pair<QString, QString>> textsOf(QWidget *window) {
    QList<std::pair<QString, QString>> texts;
    const auto add = [&texts](const QObject *from, const QString &text) {
        if (!text.isEmpty())
            texts.append({widgettree::pathOf(from), text});
    };
    const auto told = [&add](QObject *object) {
        if (QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(object)) {
            add(object, reader->text(QAccessible::Name));
            add(object, reader->text(QAccessible::Description));
        }
    };
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        add(widget, widget->windowTitle());
        add(widget, widget->toolTip());
        told(widget);
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(widget, label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(widget, button->text());
        if (auto *box = qobject_cast<QMessageBox *>(widget))
            add(widget, box->text());
        if (auto *bar = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < bar->count(); ++i)
                add(widget, bar->tabText(i));
        }
        if (auto *table = qobject_cast<QTableWidget *>(widget)) {
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column = 0; column < table->columnCount(); ++column) {
                    if (const QTableWidgetItem *item = table->item(row, column))
                        add(widget, item->text());
                }
            }
        }
        if (auto *menu = qobject_cast<QMenu *>(widget)) {
            add(widget, menu->title());
            for (QAction *action : menu->actions()) {
                add(action, action->text());
                told(action);
            }
        }
    }
    return texts;
}

} // namespace

class TestGerman : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void qtsOwnTextsAreGerman();
    void mainWindowAndMenusAreGerman();
    void wholeTurnIsToldInGerman();
    void missedWordAndShortGuessAreGerman();
    void dialogsAreGerman();
    void storeMessagesAreGerman();

private:
    // Fails the test with every text of the window that is still English.
    void verifyAllGerman(QWidget *window);
    QLineEdit *guessField() const { return windowfixture::guessField(*m_window); }
    QString toldAtFocus() const { return QApplication::focusWidget()->accessibleDescription(); }

    QTemporaryDir m_store;
    QList<QRegularExpression> m_english;
    std::unique_ptr<TForm1> m_window;
};

void TestGerman::initTestCase() {
    QVERIFY(windowfixture::useStoreIn(m_store));
    QCOMPARE(useDesktopLanguage(translationsFolder(QStringLiteral(PLIMSO_BUILD_BINDIR))),
             QStringLiteral("de_DE"));
    m_english = changedEnglishTexts(QStringLiteral(PLIMSO_GERMAN_TS));
    // Most of the game's texts read differently in German.
    QVERIFY2(m_english.size() > 100, qPrintable(QString::number(m_english.size())));
}

void TestGerman::init() {
    QVERIFY(windowfixture::openWindow(m_window, FixedTime));
}

void TestGerman::cleanup() {
    m_window.reset();
}

void TestGerman::verifyAllGerman(QWidget *window) {
    QStringList english;
    for (const auto &[from, text] : textsOf(window)) {
        for (const QRegularExpression &pattern : std::as_const(m_english)) {
            if (pattern.match(text).hasMatch()) {
                english << QStringLiteral("%1: \"%2\"").arg(from, text);
                break;
            }
        }
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
}

// What Qt itself shows, such as a line edit's menu, comes from Qt's own German.
void TestGerman::qtsOwnTextsAreGerman() {
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Rückgängig"));
}

void TestGerman::mainWindowAndMenusAreGerman() {
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Plimso - Wort-Bingo"));
    QStringList titles;
    for (QAction *menu : m_window->menuBar()->actions())
        titles << menu->text();
    QCOMPARE(titles, QStringList({QStringLiteral("&Datei"), QStringLiteral("&Spieloptionen"),
                                  QStringLiteral("Spieler &1"), QStringLiteral("Spieler &2"),
                                  QStringLiteral("&Hilfe")}));
    QCOMPARE(m_window->findChild<QAction *>(QStringLiteral("NewGame"))->text(),
             QStringLiteral("&Neues Spiel"));
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("LabelGame"))->text(),
             QStringLiteral("5 in einer Reihe"));
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("LabelPlayer"))->accessibleName(),
             QStringLiteral("Am Zug: Spieler 1"));
    // The news of the game begun is told at the guess field.
    QCOMPARE(toldAtFocus(),
             QStringLiteral("Neues Spiel: Wörter mit 5 Buchstaben, Fünf in einer Reihe, 1 Spieler. "
                            "Spieler 1 ist am Zug, Wort 1"));
    verifyAllGerman(m_window.get());

    // Two players with a free square each: player 2's card and menu show, and the news says so.
    for (const char *item : {"N02", "FreeSquare1", "FreeSquare2", "XMarkstheSpot1"})
        m_window->findChild<QAction *>(QLatin1String(item))->trigger();
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("LabelGame"))->text(),
             QStringLiteral("Das große X"));
    QVERIFY(toldAtFocus().startsWith(
        QStringLiteral("Neues Spiel: Wörter mit 5 Buchstaben, Das große X, 2 Spieler, ein freies "
                       "Feld auf der Karte von Spieler 1, ein freies Feld auf der Karte von "
                       "Spieler 2.")));
    verifyAllGerman(m_window.get());
}

// A guess, a found word and Continue, each seen and told in German.
void TestGerman::wholeTurnIsToldInGerman() {
    windowfixture::typeGuess(*m_window, windowfixture::missingGuess(*m_window));
    const QString letter = m_window->findChild<QLabel *>(QStringLiteral("L11"))->text();
    QCOMPARE(toldAtFocus(), QStringLiteral("Tipp 1: %1 kein Treffer, %1 kein Treffer, %1 kein "
                                           "Treffer, %1 kein Treffer, %1 kein Treffer")
                                .arg(letter));
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("L11"))->accessibleName(),
             QStringLiteral("Buchstabenraster Zeile 1, Spalte 1: %1, kein Treffer").arg(letter));
    verifyAllGerman(m_window.get());

    windowfixture::typeGuess(*m_window, m_window->state().SecretWord);
    auto *continueButton = m_window->findChild<QPushButton *>(QStringLiteral("btnPanelYes"));
    QCOMPARE(QApplication::focusWidget(), continueButton);
    QCOMPARE(continueButton->text(), QStringLiteral("Weiter"));
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("Label5"))->text(),
             QStringLiteral("Glückwunsch!"));
    // Found with the second guess: nine numbers.
    QVERIFY2(toldAtFocus().startsWith(QStringLiteral("Gefunden mit Tipp 2. 9 Zahlen gezogen: ")),
             qPrintable(toldAtFocus()));
    verifyAllGerman(m_window.get());

    QTest::keyClick(continueButton, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), guessField());
    const QString told = toldAtFocus();
    QVERIFY2(
        told.startsWith(QStringLiteral("Markiert auf der Karte von Spieler 1: ")) ||
            told.startsWith(QStringLiteral("Keine der Zahlen steht auf der Karte von Spieler 1")),
        qPrintable(told));
    QVERIFY2(told.endsWith(QStringLiteral(". Spieler 1 ist am Zug, Wort 2")), qPrintable(told));
    verifyAllGerman(m_window.get());
}

void TestGerman::missedWordAndShortGuessAreGerman() {
    QString message;
    answerNextModal([&](QWidget *modal) {
        verifyAllGerman(modal);
        message = qobject_cast<QMessageBox *>(modal)->text();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    windowfixture::typeGuess(*m_window, QStringLiteral("ab"));
    QCOMPARE(message, QStringLiteral("Bitte gib ein Wort mit 5 Buchstaben ein!"));

    const QString wrong = windowfixture::missingGuess(*m_window);
    for (int row = 1; row <= 5; ++row)
        windowfixture::typeGuess(*m_window, wrong);
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("Label6"))->text(),
             QStringLiteral("Schade, das Wort war"));
    QCOMPARE(m_window->findChild<QWidget *>(QStringLiteral("PanelSorry"))->accessibleName(),
             QStringLiteral("Schade, das Wort war %1").arg(m_window->state().SecretWord));
    verifyAllGerman(m_window.get());
}

void TestGerman::dialogsAreGerman() {
    BestScoreTable table(m_store.filePath(QStringLiteral("dialogs.conf")));
    table.LoadBestScores();
    GameSettings settings;
    settings.PlayerCount = 2;
    settings.GamePattern = Pattern::Blackout;
    GameState state;
    state.CurrentPlayer = 2;
    state.WordCount = 9;
    TfrmWinner winner(table, settings, state);
    winner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&winner));
    QCOMPARE(winner.windowTitle(), QStringLiteral("Wir haben einen Gewinner"));
    QCOMPARE(winner.findChild<QLabel *>(QStringLiteral("GameName"))->text(),
             QStringLiteral("Volle Karte"));
    verifyAllGerman(&winner);
    winner.close();

    TfrmBestScores best(table);
    best.show();
    QVERIFY(QTest::qWaitForWindowExposed(&best));
    QCOMPARE(best.windowTitle(), QStringLiteral("Plimso-Bestwerte"));
    auto *reset = best.findChild<QPushButton *>(QStringLiteral("btnReset"));
    QTest::keyClick(reset, Qt::Key_Space);
    QCOMPARE(reset->accessibleDescription(),
             QStringLiteral("Bestwerte zurückgesetzt: Name Kestrane, Bestwert 25 für jedes Spiel"));
    verifyAllGerman(&best);
    best.close();

    TAboutBox about;
    about.show();
    QCOMPARE(about.windowTitle(), QStringLiteral("Über Plimso"));
    verifyAllGerman(&about);
    about.close();

    // The help page itself is English; its window is not.
    HelpWindow help;
    help.showTopic(helpFilePath(QStringLiteral(PLIMSO_BUILD_BINDIR)), QStringLiteral("Contents"));
    QCOMPARE(help.windowTitle(), QStringLiteral("Plimso-Hilfe"));
    QCOMPARE(help.findChild<QWidget *>(QStringLiteral("helpBrowser"))->accessibleName(),
             QStringLiteral("Hilfetext"));
}

// The store's messages are whole German sentences, with the pattern named as the game names it.
void TestGerman::storeMessagesAreGerman() {
    QCOMPARE(StoreMessages::notRecorded(9, Pattern::Blackout, 6, 7, QStringLiteral("Anna")),
             QStringLiteral("Dein Ergebnis von 9 wurde nicht eingetragen: Inzwischen hat ein "
                            "anderes Plimso ein besseres Ergebnis für Volle Karte mit Wörtern aus "
                            "6 Buchstaben gespeichert. Der Bestwert bleibt 7, von \"Anna\"."));
}

QTEST_MAIN(TestGerman)
#include "tst_german.moc"
