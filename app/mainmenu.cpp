// The menu bar and its commands: a new game, best scores, the game options, help.
#include "frmMain.h"

#include "about.h"
#include "guessfield.h"
#include "helpwindow.h"

#include "scores/best.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace plimso {

namespace {

QAction *addItem(QMenu *menu, const char *name, const QString &caption,
                 const QKeySequence &shortcut = {}) {
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

QAction *addOption(QMenu *menu, const char *name, const QString &caption,
                   const QKeySequence &shortcut = {}) {
    QAction *action = addItem(menu, name, caption, shortcut);
    action->setCheckable(true);
    return action;
}

QMenu *addMenu(QMenuBar *bar, const char *name, const QString &caption) {
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

} // namespace

void TForm1::buildMenu() {
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu *file = addMenu(bar, "File1", tr("&File"));
    connect(addItem(file, "NewGame", tr("&New Game"), Qt::Key_F2), &QAction::triggered, this,
            &TForm1::NewGameClick);
    connect(addItem(file, "BestScores1", tr("Best Sco&res"), Qt::Key_F3), &QAction::triggered, this,
            &TForm1::BestScores1Click);
    file->addSeparator()->setObjectName(QStringLiteral("N3"));
    connect(addItem(file, "Exit1", tr("E&xit")), &QAction::triggered, this, &TForm1::Exit1Click);

    QMenu *options = addMenu(bar, "Format1", tr("&Game Options"));
    m_n01 = addOption(options, "N01", tr("&1  Player"));
    m_n02 = addOption(options, "N02", tr("&2  Players"));
    options->addSeparator()->setObjectName(QStringLiteral("N0001"));
    m_wordLengthItems = {addOption(options, "N05", tr("&5  Letter Words"), Qt::Key_F5),
                         addOption(options, "N06", tr("&6  Letter Words"), Qt::Key_F6),
                         addOption(options, "N07", tr("&7  Letter Words"), Qt::Key_F7)};
    options->addSeparator()->setObjectName(QStringLiteral("N1"));
    m_patternItems = {{
        {Pattern::FourCorners, addOption(options, "FourCorners1", tr("&4 Corners"))},
        {Pattern::FiveInARow, addOption(options, "FiveinaRow1", tr("5 in a Ro&w"))},
        {Pattern::Blackout, addOption(options, "BlackOut1", tr("Blac&k Out"))},
        {Pattern::BoxMeIn, addOption(options, "BoxMeIn1", tr("Box Me &In"))},
        {Pattern::XMarksTheSpot, addOption(options, "XMarkstheSpot1", tr("X &Marks the Spot"))},
    }};
    connect(m_n01, &QAction::triggered, this, &TForm1::N01Click);
    connect(m_n02, &QAction::triggered, this, &TForm1::N02Click);
    connect(m_wordLengthItems[0], &QAction::triggered, this, &TForm1::N05Click);
    connect(m_wordLengthItems[1], &QAction::triggered, this, &TForm1::N06Click);
    connect(m_wordLengthItems[2], &QAction::triggered, this, &TForm1::N07Click);
    connect(m_patternItems[0].second, &QAction::triggered, this, &TForm1::FourCorners1Click);
    connect(m_patternItems[1].second, &QAction::triggered, this, &TForm1::FiveinaRow1Click);
    connect(m_patternItems[2].second, &QAction::triggered, this, &TForm1::BlackOut1Click);
    connect(m_patternItems[3].second, &QAction::triggered, this, &TForm1::BoxMeIn1Click);
    connect(m_patternItems[4].second, &QAction::triggered, this, &TForm1::XMarkstheSpot1Click);

    QMenu *player1 = addMenu(bar, "Player1Options1", tr("Player 1 O&ptions"));
    m_freeSquare1 = addOption(player1, "FreeSquare1", tr("Free &Square"));
    connect(m_freeSquare1, &QAction::triggered, this, &TForm1::FreeSquare1Click);
    m_player2Options = addMenu(bar, "Player2Options1", tr("Pla&yer 2 Options"));
    m_freeSquare2 = addOption(m_player2Options, "FreeSquare2", tr("Free S&quare"));
    connect(m_freeSquare2, &QAction::triggered, this, &TForm1::FreeSquare2Click);

    QMenu *help = addMenu(bar, "Help", tr("&Help"));
    connect(addItem(help, "Contents", tr("&Contents"), Qt::Key_F1), &QAction::triggered, this,
            &TForm1::ContentsClick);
    connect(addItem(help, "About", tr("&About Plimso")), &QAction::triggered, this,
            &TForm1::AboutClick);
}

// The options live in the settings; the check marks and the enabled menu only show them.
void TForm1::renderMenu() {
    m_n01->setChecked(m_settings.PlayerCount == 1);
    m_n02->setChecked(m_settings.PlayerCount == 2);
    for (int i = 0; i < 3; ++i)
        m_wordLengthItems.at(i)->setChecked(m_settings.WordLength == AllWordLengths.at(i));
    for (const auto &[pattern, item] : m_patternItems)
        item->setChecked(m_settings.GamePattern == pattern);
    m_freeSquare1->setChecked(m_settings.freeSquare(1));
    m_freeSquare2->setChecked(m_settings.freeSquare(2));
    m_player2Options->setEnabled(m_settings.PlayerCount == 2);
}

void TForm1::NewGameClick() {
    guarded([this] { startNewGame(); });
    m_edtGuess->setFocus();
}

void TForm1::Exit1Click() {
    close();
}

void TForm1::N01Click() {
    if (m_settings.PlayerCount == 1) {
        renderMenu();
        return;
    }
    m_settings.PlayerCount = 1;
    // Player 2's free square goes with player 2, so it cannot be set while one plays.
    m_settings.FreeSquare.at(1) = false;
    guarded([this] { startNewGame(); });
}

void TForm1::N02Click() {
    if (m_settings.PlayerCount == 2) {
        renderMenu();
        return;
    }
    m_settings.PlayerCount = 2;
    guarded([this] { startNewGame(); });
}

void TForm1::setWordLength(int length) {
    if (m_settings.WordLength == length) {
        renderMenu();
        return;
    }
    m_settings.WordLength = length;
    guarded([this] { startNewGame(); });
}

void TForm1::N05Click() {
    setWordLength(5);
}

void TForm1::N06Click() {
    setWordLength(6);
}

void TForm1::N07Click() {
    setWordLength(7);
}

void TForm1::setPattern(Pattern pattern, const QString &caption) {
    if (m_settings.GamePattern == pattern) {
        renderMenu();
        return;
    }
    m_state.LabelGame = caption;
    m_settings.GamePattern = pattern;
    guarded([this] { startNewGame(); });
    m_edtGuess->setFocus();
}

void TForm1::FourCorners1Click() {
    setPattern(Pattern::FourCorners, tr("Four Corners"));
}

void TForm1::FiveinaRow1Click() {
    setPattern(Pattern::FiveInARow, tr("Five in a Row"));
}

void TForm1::BlackOut1Click() {
    setPattern(Pattern::Blackout, tr("Blackout"));
}

void TForm1::XMarkstheSpot1Click() {
    setPattern(Pattern::XMarksTheSpot, tr("X Marks The Spot"));
}

void TForm1::BoxMeIn1Click() {
    setPattern(Pattern::BoxMeIn, tr("Box Me In"));
}

void TForm1::FreeSquare1Click() {
    m_settings.FreeSquare.at(0) = !m_settings.FreeSquare.at(0);
    guarded([this] { startNewGame(); });
}

void TForm1::FreeSquare2Click() {
    m_settings.FreeSquare.at(1) = !m_settings.FreeSquare.at(1);
    guarded([this] { startNewGame(); });
}

void TForm1::BestScores1Click() {
    // A second press that arrives while the dialog shows must not open it inside itself.
    if (m_frmBestScores->isVisible())
        return;
    m_frmBestScores->exec();
    // "OK" may have brought the best meter up to date.
    render();
}

void TForm1::ContentsClick() {
    // One help window for the run, kept open beside the game until the player closes it.
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(this);
    m_helpWindow->showTopic(helpFilePath(), QStringLiteral("Contents"));
}

void TForm1::AboutClick() {
    if (m_aboutBox->isVisible())
        return;
    m_aboutBox->exec();
}

} // namespace plimso
