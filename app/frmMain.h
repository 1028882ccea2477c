// The main window: the guess grid, both cards, the draw slots, the meters, the logo and the menu.
#pragma once

#include "game/facts.h"
#include "game/gamesettings.h"
#include "game/gamestate.h"
#include "game/options.h"
#include "game/random.h"
#include "heard/spoken.h"
#include "look/controls.h"
#include "look/look.h"
#include "look/menulook.h"
#include "store/bestscores.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QShortcut;

namespace plimso {

class GuessField;
class HelpWindow;
class LogoAnimation;
class Meter;
class TAboutBox;
class TfrmBestScores;
class TfrmWinner;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // When the window makes its controls: at once, or as it is first shown. Made as it is shown,
    // they are made while the window system puts the window on the screen, instead of before
    // it is asked to, and the first picture, drawn once they are all there, comes sooner.
    enum class ControlsMade { AtOnce, AsShown };
    // The clock seeds every deal; tests pass a fixed one so that the game is known.
    explicit TForm1(Clock clock = systemClock(), QWidget *parent = nullptr,
                    ControlsMade made = ControlsMade::AtOnce);
    ~TForm1() override;

    const GameSettings &settings() const { return m_settings; }
    const GameState &state() const { return m_state; }
    const LogoAnimation &logo() const { return *m_logo; }

    // Event handlers. Each runs its rule on the model, shows what the rule asks for, renders.
    void EnterGuessClick();
    void btnPanelYesClick();
    void btnPanelSorryClick();
    void Timer2Timer();

    // Menu commands.
    void NewGameClick();
    void BestScores1Click();
    void Exit1Click();
    void N01Click();
    void N02Click();
    void N05Click();
    void N06Click();
    void N07Click();
    void FourCorners1Click();
    void FiveinaRow1Click();
    void BlackOut1Click();
    void BoxMeIn1Click();
    void XMarkstheSpot1Click();
    void FreeSquare1Click();
    void FreeSquare2Click();
    void ContentsClick();
    void AboutClick();

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    // What the first sight of the window does without: the window icon, and loading the best
    // scores for good, which writes the defaults a new store lacks and waits for the disk. The
    // window shows what the store holds at once; this follows as soon as it is first drawn,
    // or before the first save, whichever comes first.
    void finishStartUp();
    // The client area's controls, the game they show and the focus in the guess field.
    void makeControls();
    void buildControls(QWidget *client);
    // The controls of the layout table that only this window knows how to make.
    QWidget *makeControl(const ControlRow &row, QWidget *parent);
    // Player 2's card is made on first need: once the window is first drawn, or before then
    // where a game shows it. Made, it shows the card's deal at once.
    void ensurePlayer2Card();
    QWidget *makeGuessField(QWidget *parent);
    void bindControls(const Controls &made);
    void buildMenu();
    // Follows the focus for the news: see m_newsHeard and m_focusJustLanded.
    void newsFocusMoved(QWidget *before, QWidget *now);
    void forgetHeardNews();
    QMenu *addMenu(QMenuBar *bar, const MenuRow &row);
    // A menu item connected to its command, and a checkable one; `caption` stands in for the
    // row's own where the caption is worked out.
    QAction *addItem(QMenu *menu, const MenuRow &row, const std::function<void()> &command,
                     const QString &caption = {});
    QAction *addItem(QMenu *menu, const MenuRow &row, void (TForm1::*handler)());
    QAction *addOption(QMenu *menu, const MenuRow &row, const std::function<void()> &command,
                       const QString &caption = {});
    QAction *addOption(QMenu *menu, const MenuRow &row, void (TForm1::*handler)());
    void startNewGame();
    // Puts the focus in the guess field, or on the Continue of a result panel that covers it.
    void focusGuessField();
    // The control that tells a move's news: the guess field, or the Continue of a result
    // panel that covers it.
    QWidget *newsControl() const;
    // The move the guess field tells of next; the next render tells it even if its words are
    // the same as the last move's.
    void tellInGuessField(const Move &move);
    // After a menu command, the focus goes back from the menu bar to where it was before the
    // menu opened, and a screen reader is told where it is.
    void focusAfterMenu();
    void showWinner();
    // Starts the new game that a changed option asks for; true when it did.
    bool applyOption(OptionChange change);
    // The option commands of a word length and a pattern.
    void selectWordLength(int length);
    void selectPattern(Pattern pattern);
    // Runs a handler's body. A failure of ours that it throws is shown in a message box and
    // play goes on; anything else is a bug and stops the program.
    void guarded(const std::function<void()> &body);
    // Copies the model into the widgets.
    void render();
    // The parts of a render, each copying one part of the model into its widgets.
    void renderGrid();
    void renderCards();
    void renderSlots();
    void renderLabels();
    void renderGuessField();
    void renderNews();
    void renderPanels();
    void renderMenu();

    Clock m_clock;
    Random m_random;
    GameSettings m_settings;
    GameState m_state;
    BestScoreTable m_bestScores;

    // Built on first use.
    TAboutBox *m_aboutBox = nullptr;
    TfrmBestScores *m_frmBestScores = nullptr;
    TfrmWinner *m_frmWinner = nullptr;
    HelpWindow *m_helpWindow = nullptr;

    std::array<std::array<QLabel *, GridColumns>, GridRows> m_grid{};
    // Player 2's cells are null until the card is made.
    std::array<std::array<QLabel *, CardCellCount>, 2> m_cards{};
    std::array<QLabel *, DrawSlotCount> m_slots{};
    // What each cell last showed: a render leaves a cell that has not changed alone, since
    // working out its colours and spoken name again is most of a render's cost.
    std::array<std::array<std::optional<GridCell>, GridColumns>, GridRows> m_shownGrid{};
    std::array<std::array<std::optional<CardCell>, CardCellCount>, 2> m_shownCards{};
    // What each card cell last told a screen reader.
    std::array<std::array<std::optional<CardCell>, CardCellCount>, 2> m_namedCards{};
    std::array<std::optional<std::int32_t>, DrawSlotCount> m_shownSlots{};
    QLabel *m_labelGame = nullptr;
    QLabel *m_labelPlayer = nullptr;
    QLabel *m_labelShowWord = nullptr;
    GuessField *m_edtGuess = nullptr;
    QPushButton *m_enterGuess = nullptr;
    QPushButton *m_btnPanelYes = nullptr;
    QPushButton *m_btnPanelSorry = nullptr;
    QFrame *m_panelPlayer2 = nullptr; // null until player 2's card is made
    QFrame *m_panelYes = nullptr;
    QFrame *m_panelSorry = nullptr;
    Meter *m_wordMeter = nullptr;
    Meter *m_bestMeter = nullptr;
    QLabel *m_logoPicture = nullptr; // Logo
    LogoAnimation *m_logo = nullptr;

    QMenu *m_player2Options = nullptr;
    QShortcut *m_player2Unavailable = nullptr; // the menu's access key while it is disabled
    QAction *m_n01 = nullptr;
    QAction *m_n02 = nullptr;
    std::vector<std::pair<int, QAction *>> m_wordLengthItems;
    std::vector<std::pair<Pattern, QAction *>> m_patternItems;
    QAction *m_freeSquare1 = nullptr;
    QAction *m_freeSquare2 = nullptr;

    bool m_placed = false;
    bool m_startUpFinished = false;
    bool m_controlsMade = false;
    // What the guess field tells a screen reader of when the focus lands in it: the last guess,
    // what a Continue marked, the turn passed on, or a new game. Its words are worked out as
    // the field is rendered.
    Move m_lastMove;
    // A move has news that the next render tells, where the focus is.
    bool m_newsToTell = false;
    // The field's news has been heard: the focus left the field, or a menu opened over it,
    // since. The focus coming back without a new move then reads the field alone, not the
    // same news again.
    bool m_newsHeard = false;
    // The control the focus landed on since the events were last handled. A reader reads the
    // description of a control as the focus lands on it, once the handler under way is done:
    // telling it the news as well would say the news twice.
    QPointer<QWidget> m_focusJustLanded;
    // Where the focus was before the menu bar took it, and whether a menu opened since the
    // last menu command.
    QPointer<QWidget> m_focusBeforeMenu;
    QMetaObject::Connection m_focusWatch;
    bool m_menuOpened = false;
};

} // namespace plimso
