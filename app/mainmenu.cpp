// The menu bar and its commands: a new game, best scores, the game options, help.
#include "frmMain.h"

#include "about.h"
#include "guessfield.h"
#include "helpwindow.h"

#include "dialogs/best.h"
#include "game/facts.h"
#include "game/options.h"
#include "heard/accessible.h"
#include "heard/checkablemenuitem.h"
#include "look/checkmarkmenu.h"
#include "look/menulook.h"
#include "look/optionlook.h"
#include "look/texts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <utility>

namespace plimso {

namespace {

using Handler = void (TForm1::*)();

void addSeparator(QMenu *menu, const MenuRow &row) {
    menu->addSeparator()->setObjectName(QLatin1String(row.Name));
}

// The handlers of the patterns and the word lengths, by pattern and by length.
constexpr std::array<std::pair<Pattern, Handler>, 5> PatternHandlers{{
    {Pattern::FourCorners, &TForm1::FourCorners1Click},
    {Pattern::FiveInARow, &TForm1::FiveinaRow1Click},
    {Pattern::Blackout, &TForm1::BlackOut1Click},
    {Pattern::XMarksTheSpot, &TForm1::XMarkstheSpot1Click},
    {Pattern::BoxMeIn, &TForm1::BoxMeIn1Click},
}};

constexpr std::array<std::pair<int, Handler>, 3> WordLengthHandlers{{
    {5, &TForm1::N05Click},
    {6, &TForm1::N06Click},
    {7, &TForm1::N07Click},
}};

// What an option's item runs: its handler, looked up by pattern or by length. An option the
// tables gained after these has no handler of its own; its item chooses it as theirs do.
template <typename Key, std::size_t Size>
std::function<void()> commandFor(TForm1 *window,
                                 const std::array<std::pair<Key, Handler>, Size> &handlers, Key key,
                                 std::function<void()> choose) {
    for (const auto &[code, handler] : handlers)
        if (code == key)
            return [window, handler = handler] { (window->*handler)(); };
    return choose;
}

// Qt tries each key press on the shortcuts as it reads it from the window system, and hands the
// key events to the widgets later. When the game is busy while the player types Alt and a menu's
// letter, both presses are read at once: the letter opens its menu first, and the Alt press that
// arrives after it closes the menu again, or, where no menu opened, has the menu bar take the
// focus as Alt is released. Once a shortcut pressed with Alt has run, Alt is down, and a press of
// it before its release is that same press, late: it is dropped.
class LateAltPress : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::Shortcut: {
            const QKeySequence &keys = static_cast<QShortcutEvent *>(event)->key();
            if (!keys.isEmpty() && keys[0].keyboardModifiers().testFlag(Qt::AltModifier))
                m_altDown = true;
            break;
        }
        case QEvent::KeyPress:
            if (m_altDown && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt)
                return true;
            break;
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt)
                m_altDown = false;
            break;
        // Alt may have been released in another program: its next press is a new one.
        case QEvent::ApplicationStateChange:
            if (static_cast<QApplicationStateChangeEvent *>(event)->applicationState() !=
                Qt::ApplicationActive)
                m_altDown = false;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_altDown = false;
};

} // namespace

QAction *TForm1::addItem(QMenu *menu, const MenuRow &row, const std::function<void()> &command,
                         const QString &caption) {
    QAction *action = menu->addAction(caption.isEmpty() ? MainMenuText::tr(row.Caption) : caption);
    action->setObjectName(QLatin1String(row.Name));
    action->setShortcut(row.Shortcut ? QKeySequence(row.Shortcut) : QKeySequence());
    connect(action, &QAction::triggered, this, [this, command] {
        command();
        focusAfterMenu();
    });
    return action;
}

QAction *TForm1::addItem(QMenu *menu, const MenuRow &row, Handler handler) {
    return addItem(menu, row, [this, handler] { (this->*handler)(); });
}

QAction *TForm1::addOption(QMenu *menu, const MenuRow &row, const std::function<void()> &command,
                           const QString &caption) {
    QAction *action = addItem(menu, row, command, caption);
    action->setCheckable(true);
    presentCheckState(action);
    return action;
}

QAction *TForm1::addOption(QMenu *menu, const MenuRow &row, Handler handler) {
    return addOption(menu, row, [this, handler] { (this->*handler)(); });
}

QMenu *TForm1::addMenu(QMenuBar *bar, const MenuRow &row) {
    auto *menu = new CheckMarkMenu(MainMenuText::tr(row.Caption), bar);
    bar->addMenu(menu);
    menu->setObjectName(QLatin1String(row.Name));
    connect(menu, &QMenu::aboutToShow, this, [this] {
        m_menuOpened = true;
        forgetHeardNews();
    });
    return menu;
}

void TForm1::focusAfterMenu() {
    // After "Exit" the window is closed and nothing is told any more.
    if (!std::exchange(m_menuOpened, false) || !isVisible())
        return;
    // Qt leaves the focus on the menu bar when a menu was opened from it after another was
    // closed with Escape, and typed letters would go nowhere.
    if (QApplication::focusWidget() == menuBar()) {
        if (m_focusBeforeMenu && m_focusBeforeMenu->isVisible() && m_focusBeforeMenu->isEnabled())
            m_focusBeforeMenu->setFocus(Qt::MenuBarFocusReason);
        else
            focusGuessField();
    }
    // A screen reader may still be on the menu's last item.
    retellFocus(QApplication::focusWidget());
}

void TForm1::buildMenu() {
    QMenuBar *bar = menuBar();
    bar->setObjectName(QLatin1String(MenuBarRow.Name));
    qApp->installEventFilter(new LateAltPress(this));
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *before, QWidget *now) {
            if (now == menuBar() && before && before != menuBar() && before->window() == this)
                m_focusBeforeMenu = before;
            newsFocusMoved(before, now);
        });

    QMenu *file = addMenu(bar, FileMenuRow);
    addItem(file, NewGameRow, &TForm1::NewGameClick);
    addItem(file, BestScoresRow, &TForm1::BestScores1Click);
    addSeparator(file, FileSeparatorRow);
    addItem(file, ExitRow, &TForm1::Exit1Click);

    QMenu *options = addMenu(bar, OptionsMenuRow);
    m_n01 = addOption(options, OnePlayerRow, &TForm1::N01Click);
    m_n02 = addOption(options, TwoPlayersRow, &TForm1::N02Click);
    addSeparator(options, PlayersSeparatorRow);
    for (const WordLengthLook &look : WordLengthMenu) {
        const int length = look.Length;
        QAction *item = addOption(options, {look.MenuItem, "", look.Shortcut},
                                  commandFor(this, WordLengthHandlers, length,
                                             [this, length] { selectWordLength(length); }),
                                  wordLengthMenuCaption(length));
        m_wordLengthItems.push_back({length, item});
    }
    addSeparator(options, WordLengthsSeparatorRow);
    for (const PatternLook &look : PatternMenu) {
        const Pattern pattern = look.Code;
        QAction *item = addOption(
            options, {look.MenuItem, ""},
            commandFor(this, PatternHandlers, pattern, [this, pattern] { selectPattern(pattern); }),
            patternMenuCaption(pattern));
        m_patternItems.push_back({pattern, item});
    }

    QMenu *player1 = addMenu(bar, Player1MenuRow);
    m_freeSquare1 = addOption(player1, FreeSquare1Row, &TForm1::FreeSquare1Click);
    m_player2Options = addMenu(bar, Player2MenuRow);
    m_freeSquare2 = addOption(m_player2Options, FreeSquare2Row, &TForm1::FreeSquare2Click);
    // Qt ignores the access key of a disabled menu, and a screen reader would say only the key
    // pressed: while the menu is disabled, its key says the menu's name and that it is
    // unavailable.
    m_player2Unavailable = new QShortcut(QKeySequence::mnemonic(m_player2Options->title()), this);
    const auto sayUnavailable = [this] {
        tellInPassing(QApplication::focusWidget(),
                      unavailableMenuSpoken(m_player2Options->title()));
    };
    connect(m_player2Unavailable, &QShortcut::activated, this, sayUnavailable);
    connect(m_player2Unavailable, &QShortcut::activatedAmbiguously, this, sayUnavailable);

    QMenu *help = addMenu(bar, HelpMenuRow);
    addItem(help, ContentsRow, &TForm1::ContentsClick);
    addItem(help, AboutRow, &TForm1::AboutClick);
}

// The options live in the settings; the check marks and the enabled menu only show them.
void TForm1::renderMenu() {
    m_n01->setChecked(m_settings.PlayerCount == 1);
    m_n02->setChecked(m_settings.PlayerCount == 2);
    for (const auto &[length, item] : m_wordLengthItems)
        item->setChecked(m_settings.WordLength == length);
    for (const auto &[pattern, item] : m_patternItems)
        item->setChecked(m_settings.GamePattern == pattern);
    m_freeSquare1->setChecked(m_settings.freeSquare(1));
    m_freeSquare2->setChecked(m_settings.freeSquare(2));
    m_player2Options->setEnabled(m_settings.PlayerCount == 2);
    m_player2Unavailable->setEnabled(!m_player2Options->isEnabled());
}

// An option command: the rule changes the settings, and a change starts a new game. A command
// whose item already carried its check mark only puts the mark back that the click took off.
bool TForm1::applyOption(OptionChange change) {
    if (change == OptionChange::None) {
        renderMenu();
        return false;
    }
    // The focus stays where it was; the new game is told there.
    guarded([this] { startNewGame(); });
    return true;
}

void TForm1::NewGameClick() {
    guarded([this] { startNewGame(); });
    focusGuessField();
}

void TForm1::Exit1Click() {
    close();
}

void TForm1::N01Click() {
    applyOption(choosePlayerCount(m_settings, 1));
}

void TForm1::N02Click() {
    applyOption(choosePlayerCount(m_settings, 2));
}

void TForm1::N05Click() {
    selectWordLength(5);
}

void TForm1::N06Click() {
    selectWordLength(6);
}

void TForm1::N07Click() {
    selectWordLength(7);
}

void TForm1::selectWordLength(int length) {
    applyOption(chooseWordLength(m_settings, length));
}

void TForm1::selectPattern(Pattern pattern) {
    if (applyOption(choosePattern(m_settings, m_state, pattern)))
        focusGuessField();
}

void TForm1::FourCorners1Click() {
    selectPattern(Pattern::FourCorners);
}

void TForm1::FiveinaRow1Click() {
    selectPattern(Pattern::FiveInARow);
}

void TForm1::BlackOut1Click() {
    selectPattern(Pattern::Blackout);
}

void TForm1::XMarkstheSpot1Click() {
    selectPattern(Pattern::XMarksTheSpot);
}

void TForm1::BoxMeIn1Click() {
    selectPattern(Pattern::BoxMeIn);
}

void TForm1::FreeSquare1Click() {
    applyOption(toggleFreeSquare(m_settings, 1));
}

void TForm1::FreeSquare2Click() {
    applyOption(toggleFreeSquare(m_settings, 2));
}

void TForm1::BestScores1Click() {
    // The dialog's reset saves, and a save must follow the store's first load.
    finishStartUp();
    if (!m_frmBestScores)
        m_frmBestScores = new TfrmBestScores(m_bestScores, this);
    // A second press that arrives while the dialog shows must not open it inside itself.
    if (m_frmBestScores->isVisible())
        return;
    // "OK" brings the best meter up to date, whether or not the table changed; the close box
    // leaves it.
    if (m_frmBestScores->exec() == QDialog::Accepted)
        guarded([this] { m_bestScores.UpdateBestMeter(m_settings, m_state); });
    else
        render();
}

void TForm1::ContentsClick() {
    // One help window for the run, kept open beside the game until the player closes it.
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(this);
    m_helpWindow->showTopic(helpFilePath(), QStringLiteral("Contents"));
}

void TForm1::AboutClick() {
    if (!m_aboutBox)
        m_aboutBox = new TAboutBox(this);
    if (m_aboutBox->isVisible())
        return;
    m_aboutBox->exec();
}

} // namespace plimso
