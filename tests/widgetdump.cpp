// Writes every window of the game, in a few fixed states, as a text dump of its whole widget tree
// (names, geometry, texts, fonts, palettes, spoken names and descriptions, menus, tables) and as
// a grabbed picture, into a folder. Two runs, before and after a change that should show
// nothing, are compared with `diff -r`: any difference is a change the player would see or hear.
//
//     QT_QPA_PLATFORM=offscreen widgetdump OUTPUT_FOLDER
#include "app/about.h"
#include "app/frmMain.h"
#include "app/helpwindow.h"
#include "darkdesktop.h"
#include "look/deferredicon.h"
#include "modal.h"
#include "scores/best.h"
#include "scores/bestscores.h"
#include "scores/winner.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextStream>

#include <memory>

using namespace plimso;

namespace {

QString rectText(const QRect &rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

QString paletteText(const QPalette &palette) {
    QStringList roles;
    for (const auto role : {QPalette::Window, QPalette::WindowText, QPalette::Button,
                            QPalette::ButtonText, QPalette::Base, QPalette::Text}) {
        roles << palette.color(QPalette::Active, role).name() +
                     palette.color(QPalette::Disabled, role).name();
    }
    return roles.join(QLatin1Char(' '));
}

void dumpActions(QTextStream &out, const QList<QAction *> &actions, int depth) {
    for (const QAction *action : actions) {
        out << QString(depth * 2, u' ') << "action " << action->objectName() << " \""
            << action->text() << "\" key=" << action->shortcut().toString()
            << " checkable=" << action->isCheckable() << " checked=" << action->isChecked()
            << " enabled=" << action->isEnabled() << " separator=" << action->isSeparator()
            << " visible=" << action->isVisible() << "\n";
        if (QMenu *menu = action->menu()) {
            out << QString(depth * 2 + 2, u' ') << "menu " << menu->objectName()
                << " enabled=" << menu->isEnabled() << "\n";
            dumpActions(out, menu->actions(), depth + 2);
        }
    }
}

void dumpContents(QTextStream &out, const QWidget *widget, const QString &indent) {
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        out << indent << "  text=\"" << label->text() << "\" align=" << int(label->alignment())
            << " pixmap=" << !label->pixmap().isNull()
            << " buddy=" << (label->buddy() ? label->buddy()->objectName() : QString()) << "\n";
    }
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        out << indent << "  text=\"" << button->text() << "\" default=" << button->isDefault()
            << " autoDefault=" << button->autoDefault() << "\n";
    }
    if (const auto *field = qobject_cast<const QLineEdit *>(widget)) {
        out << indent << "  text=\"" << field->text() << "\" maxLength=" << field->maxLength()
            << "\n";
    }
    if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            out << indent << "  tab " << i << " \"" << tabs->tabText(i) << "\" spoken=\""
                << tabs->tabBar()->accessibleTabName(i) << "\"\n";
        out << indent << "  current=" << tabs->currentIndex() << "\n";
    }
    if (const auto *table = qobject_cast<const QTableWidget *>(widget)) {
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem *item = table->item(row, column);
                if (!item)
                    continue;
                out << indent << "  cell " << row << "," << column << " \"" << item->text() << "\" "
                    << item->background().color().name() << " " << item->foreground().color().name()
                    << " flags=" << int(item->flags()) << "\n";
            }
        }
    }
    if (const auto *browser = qobject_cast<const QTextBrowser *>(widget))
        out << indent << "  plain=" << browser->toPlainText().size() << " chars\n";
}

void dumpWidget(QTextStream &out, const QWidget *widget, int depth) {
    const QString indent(depth * 2, u' ');
    out << indent << widget->metaObject()->className() << " " << widget->objectName() << " "
        << rectText(widget->geometry()) << " visible=" << widget->isVisible()
        << " hidden=" << widget->isHidden() << " enabled=" << widget->isEnabled() << "\n";
    out << indent << "  font=" << widget->font().toString() << " px=" << widget->font().pixelSize()
        << " spacing=" << widget->font().letterSpacing() << "\n";
    out << indent << "  palette=" << paletteText(widget->palette())
        << " set=" << widget->palette().resolveMask()
        << " autoFill=" << widget->autoFillBackground() << "\n";
    out << indent << "  name=\"" << widget->accessibleName() << "\" description=\""
        << widget->accessibleDescription() << "\" tip=\"" << widget->toolTip()
        << "\" focus=" << int(widget->focusPolicy()) << " title=\"" << widget->windowTitle()
        << "\"\n";
    if (const auto *frame = qobject_cast<const QFrame *>(widget))
        out << indent << "  frame=" << frame->frameStyle() << " line=" << frame->lineWidth()
            << " mid=" << frame->midLineWidth() << "\n";
    dumpContents(out, widget, indent);
    if (const auto *bar = qobject_cast<const QMenuBar *>(widget))
        dumpActions(out, bar->actions(), depth + 1);
    for (const QObject *child : widget->children()) {
        if (child->isWidgetType() && !static_cast<const QWidget *>(child)->isWindow())
            dumpWidget(out, static_cast<const QWidget *>(child), depth + 1);
    }
}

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
    dumpWidget(out, window, 0);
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
