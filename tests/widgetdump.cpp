// Writes every window of the game, in a few fixed states, as a text dump of its whole widget tree
// (names, geometry, texts, fonts, palettes, spoken names and descriptions, menus, tables) and as
// a grabbed picture, into a folder. Two runs, before and after a change that should show
// nothing, are compared with `diff -r`: any difference is a change the player would see or hear.
// The windows speak the desktop's language, as the game does: under LANG=de_DE.UTF-8 German.
//
//     QT_QPA_PLATFORM=offscreen widgetdump OUTPUT_FOLDER
#include "app/about.h"
#include "app/frmMain.h"
#include "app/helpwindow.h"
#include "app/language.h"
#include "darkdesktop.h"
#include "dialogs/best.h"
#include "dialogs/winner.h"
#include "look/deferredicon.h"
#include "modal.h"
#include "store/bestscores.h"
#include "widgettree.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <memory>

using namespace plimso;

namespace {

// The window's tree, its focus chain and picture, under `name` in the folder.
void dump(const QDir &folder, const QString &name, QWidget *window) {
    QApplication::processEvents();
    QFile file(folder.filePath(name + QStringLiteral(".txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    QTextStream out(&file);
    out << "window flags=" << int(window->windowFlags()) << " size=" << window->width() << "x"
        << window->height() << " min=" << window->minimumWidth() << "x" << window->minimumHeight()
        << " max=" << window->maximumWidth() << "x" << window->maximumHeight() << "\n";
    out << "focus="
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString())
        << "\nchain:";
    QWidget *next = window;
    do {
        if (next->focusPolicy() & Qt::TabFocus)
            out << " " << next->objectName();
        next = next->nextInFocusChain();
    } while (next && next != window);
    out << "\n";
    widgettree::write(out, window);
    window->grab().save(folder.filePath(name + QStringLiteral(".png")));
}

void dumpMainWindow(const QDir &folder, const QString &prefix) {
    std::unique_ptr<TForm1> window;
    if (!windowfixture::openWindow(window, 1234567))
        qFatal("the main window did not become active");
    dump(folder, prefix + QStringLiteral("main-start"), window.get());

    windowfixture::typeGuess(*window, windowfixture::missingGuess(*window));
    dump(folder, prefix + QStringLiteral("main-guessed"), window.get());

    answerNextModal([&](QWidget *box) {
        dump(folder, prefix + QStringLiteral("messagebox-short"), box);
        static_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
    });
    windowfixture::typeGuess(*window, QStringLiteral("ab"));
    dump(folder, prefix + QStringLiteral("main-after-short"), window.get());

    windowfixture::typeGuess(*window, window->state().SecretWord);
    dump(folder, prefix + QStringLiteral("main-found"), window.get());
    window->findChild<QPushButton *>(QStringLiteral("btnPanelYes"))->click();
    dump(folder, prefix + QStringLiteral("main-continued"), window.get());

    for (int i = 0; i < 5; ++i)
        windowfixture::typeGuess(*window, windowfixture::missingGuess(*window));
    dump(folder, prefix + QStringLiteral("main-failed"), window.get());

    window->N02Click();
    window->N07Click();
    window->BoxMeIn1Click();
    window->FreeSquare2Click();
    window->Timer2Timer();
    dump(folder, prefix + QStringLiteral("main-two-players"), window.get());
}

void dumpDialogs(const QDir &folder, const QString &prefix, const QTemporaryDir &store) {
    BestScoreTable table(store.filePath(QStringLiteral("Plimso.conf")));
    table.LoadBestScores();
    GameSettings settings;
    settings.GamePattern = Pattern::Blackout;
    settings.WordLength = 6;
    GameState state;
    state.CurrentPlayer = 2;
    state.WordCount = 7;

    {
        TfrmWinner winner(table, settings, state);
        winner.show();
        dump(folder, prefix + QStringLiteral("winner-new-best"), &winner);
        winner.hide();
        state.WordCount = 30;
        winner.show();
        dump(folder, prefix + QStringLiteral("winner-no-best"), &winner);
    }
    {
        table.RecordBestScore(Pattern::XMarksTheSpot, 7, QStringLiteral("Ada"), 3);
        TfrmBestScores best(table);
        best.show();
        dump(folder, prefix + QStringLiteral("best-page1"), &best);
        best.findChild<QTabWidget *>()->setCurrentIndex(2);
        dump(folder, prefix + QStringLiteral("best-page3"), &best);
    }
    {
        TAboutBox about;
        about.show();
        dump(folder, prefix + QStringLiteral("about"), &about);
    }
    {
        HelpWindow help;
        help.showTopic(helpFilePath(QStringLiteral(PLIMSO_BUILD_BINDIR)),
                       QStringLiteral("Contents"));
        dump(folder, prefix + QStringLiteral("help"), &help);
        help.showTopic(QStringLiteral("/nonexistent/plimso.hlp"), QStringLiteral("Contents"));
        dump(folder, prefix + QStringLiteral("help-missing"), &help);
    }
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    useDesktopLanguage(translationsFolder(QStringLiteral(PLIMSO_BUILD_BINDIR)));
    deferUnseenIcons();
    useUiFontThroughout();
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: widgetdump OUTPUT_FOLDER\n";
        return 2;
    }
    QDir folder(args.at(1));
    folder.mkpath(QStringLiteral("."));
    QTemporaryDir store;
    if (!windowfixture::useStoreIn(store))
        return 1;
    dumpMainWindow(folder, QString());
    dumpDialogs(folder, QString(), store);
    {
        const darkdesktop::DesktopPalette dark(darkdesktop::darkPalette());
        QTemporaryDir darkStore;
        dumpDialogs(folder, QStringLiteral("dark-"), darkStore);
        dumpMainWindow(folder, QStringLiteral("dark-"));
    }
    return 0;
}
