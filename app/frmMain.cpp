#include "frmMain.h"

#include "artwork.h"
#include "guessfield.h"
#include "logoanimation.h"
#include "meter.h"

#include "heard/accessible.h"
#include "heard/spoken.h"
#include "look/controls.h"
#include "look/framehints.h"
#include "look/mainwindowlook.h"
#include "look/meaning.h"

#include "dialogs/failurebox.h"
#include "dialogs/winner.h"
#include "game/error.h"
#include "game/evaluation.h"
#include "game/facts.h"
#include "game/newgame.h"
#include "game/turns.h"
#include "look/messagebox.h"
#include "look/windowlook.h"
#include "store/winrecord.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTimer>

#include <exception>
#include <malloc.h>
#include <utility>

namespace plimso {

namespace {

// The longest the last steps of the start-up wait for the window to be drawn.
constexpr int FinishStartUpAtLatestMs = 500;

} // namespace

TForm1::TForm1(Clock clock, QWidget *parent, ControlsMade made)
    : QMainWindow(parent)
    , m_clock(std::move(clock)) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(mainWindowTitle());
    setFont(uiFont(11));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(MainClientSize);
    useButtonFace(client);
    setCentralWidget(client);
    // The menu bar and the client area give the window its size, which it has from the start.
    buildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Minimise and maximise buttons as a desktop's main windows have them, but no resizing.
    keepFrameFixed(this);
    if (made == ControlsMade::AtOnce)
        makeControls();
}

void TForm1::makeControls() {
    m_controlsMade = true;
    QWidget *client = centralWidget();
    buildControls(client);
    connect(m_logo->timer(), &QTimer::timeout, this, &TForm1::Timer2Timer);
    FormCreate();
    m_edtGuess->setFocus();
    if (!isVisible())
        return;
    // Made on a window already shown, the client area's own controls show as they would have
    // with it, except those hidden on purpose; what stands on them shows with them.
    for (QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide))
            control->show();
    }
    m_logo->watchWindow(windowHandle());
}

void TForm1::setVisible(bool visible) {
    QMainWindow::setVisible(visible);
    // Shown, the window is on its way to the screen: the window system maps it meanwhile, and
    // it is first drawn once the controls are made, when the events are next handled.
    if (visible && !m_controlsMade)
        makeControls();
}

TForm1::~TForm1() {
    // The focus moves while the window's widgets are taken down, after this is gone.
    disconnect(m_focusWatch);
}

void TForm1::FormCreate() {
    // The window is not on the screen yet: what goes wrong here is told once it is.
    m_bestScores.ReadBestScores();
    centralWidget()->installEventFilter(this);
    // Should the window not be drawn soon (started hidden, say), the rest does not wait for it.
    QTimer::singleShot(FinishStartUpAtLatestMs, this, &TForm1::finishStartUp);
    // The start-up options are the settings' own.
    m_settings = GameSettings{};
    try {
        startNewGame();
    } catch (const Error &failure) {
        reportFailureLater(this, failure);
    }
    render();
}

void TForm1::finishStartUp() {
    if (m_startUpFinished)
        return;
    m_startUpFinished = true;
    centralWidget()->removeEventFilter(this);
    ensurePlayer2Card();
    // Every size of the icon goes to the window system when it is set: a few hundred kilobytes.
    setWindowIcon(plimso::windowIcon());
    try {
        if (const auto notice = m_bestScores.LoadBestScores())
            showNotice(this, *notice);
    } catch (const Error &failure) {
        reportFailure(this, failure);
    }
    // Building the window leaves freed memory behind that the heap would keep for the whole run.
    malloc_trim(0);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event) {
    // The first picture of the window is drawn, and goes to the screen before the next event.
    if (watched == centralWidget() && event->type() == QEvent::Paint) {
        centralWidget()->removeEventFilter(this);
        // The window system has framed the window by now: placed before it knew the frame's
        // size, a window too large for the screen may have its title bar above the screen.
        keepFrameOnScreen(this);
        QTimer::singleShot(0, this, &TForm1::finishStartUp);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::startNewGame() {
    StartNewGame(m_settings, m_state, m_random, m_clock,
                 std::bind_front(&BestScoreTable::UpdateBestMeter, &m_bestScores));
    tellInGuessField({.Kind = MoveKind::NewGame});
}

void TForm1::tellInGuessField(const Move &move) {
    m_lastMove = move;
    m_newsToTell = true;
    m_newsHeard = false;
}

void TForm1::newsFocusMoved(QWidget *before, QWidget *now) {
    // The focus leaving for another program, or another window of this one, leaves the news
    // to be read on the way back; moving on within the game, to a dialog say, it was heard.
    const auto inTheGame = [this](QWidget *widget) {
        for (QWidget *window = widget ? widget->window() : nullptr; window;
             window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
            if (window == this)
                return true;
        }
        return false;
    };
    if (before && before == m_edtGuess && now != m_edtGuess && inTheGame(now))
        forgetHeardNews();
    if (now && now->window() == this) {
        m_focusJustLanded = now;
        QTimer::singleShot(0, this, [this] { m_focusJustLanded = nullptr; });
    }
}

void TForm1::forgetHeardNews() {
    m_newsHeard = true;
    if (m_edtGuess)
        setSpokenDescription(m_edtGuess, QString());
}

void TForm1::focusGuessField() {
    newsControl()->setFocus();
}

QWidget *TForm1::newsControl() const {
    // A new game leaves a result panel showing over the guess field; its Continue is then the
    // control the player can see and use.
    if (m_state.PanelYesVisible)
        return m_btnPanelYes;
    if (m_state.PanelSorryVisible)
        return m_btnPanelSorry;
    return m_edtGuess;
}

void TForm1::guarded(const std::function<void()> &body) {
    try {
        body();
    } catch (const Error &failure) {
        render();
        reportFailure(this, failure);
    } catch (const std::exception &bug) {
        // Going on would leave the game half updated behind a message box.
        qFatal("Plimso stopped on a programming error: %s", bug.what());
    }
    render();
}

void TForm1::EnterGuessClick() {
    m_state.GuessText = m_edtGuess->text();
    GuessOutcome outcome = GuessOutcome::Evaluated;
    guarded([&] {
        outcome = CheckGuess(m_settings, m_state, m_random);
        if (outcome == GuessOutcome::Evaluated)
            tellInGuessField({.Kind = MoveKind::Guess, .GuessNumber = m_state.GuessRow - 1});
    });
    switch (outcome) {
    case GuessOutcome::TooShort:
        showMessageBox(this, QMessageBox::NoIcon, shortGuessMessage(m_settings.WordLength));
        m_edtGuess->setFocus();
        break;
    case GuessOutcome::Evaluated:
    case GuessOutcome::Covered:
        focusGuessField();
        break;
    case GuessOutcome::WordFound:
        m_btnPanelYes->setFocus();
        break;
    case GuessOutcome::WordFailed:
        m_btnPanelSorry->setFocus();
        break;
    }
}

void TForm1::btnPanelYesClick() {
    const int player = m_state.CurrentPlayer;
    const DrawSlots drawn = m_state.DrawnNumbers;
    ContinueOutcome outcome = ContinueOutcome::NextTurnStarted;
    guarded([&] {
        outcome = ContinueAfterSuccess(m_settings, m_state, m_random);
        // The slots are emptied by now; the card still shows what they marked.
        tellInGuessField({.Kind = MoveKind::Marked, .Player = player, .Drawn = drawn});
    });
    if (outcome == ContinueOutcome::Win) {
        // The marked card and the drawn numbers stay on screen while the winner is named.
        showWinner();
        guarded([this] { startNewGame(); });
    }
    focusGuessField();
}

void TForm1::btnPanelSorryClick() {
    guarded([this] {
        ContinueAfterFailure(m_settings, m_state, m_random);
        tellInGuessField({.Kind = MoveKind::NextTurn});
    });
    focusGuessField();
}

void TForm1::showWinner() {
    // A save must follow the store's first load, which writes what a new store lacks.
    finishStartUp();
    // Each dialog is built when it is first asked for, not before the window shows, and then
    // kept for the run, so that it keeps its state from one showing to the next.
    if (!m_frmWinner)
        m_frmWinner = new TfrmWinner(m_bestScores, m_settings, m_state, this);
    if (m_frmWinner->exec() == QDialog::Accepted)
        guarded([this] {
            const QStringList news =
                recordWinner(m_bestScores, m_settings, m_state, m_frmWinner->chosenName());
            for (const QString &notice : news)
                showNotice(this, notice);
        });
}

void TForm1::Timer2Timer() {
    m_logo->step();
}

void TForm1::keyPressEvent(QKeyEvent *event) {
    // Enter anywhere but on a focused button checks the guess, as a default button would.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_enterGuess->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TForm1::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // The window exists on the screen from its first showing on; controls made later watch it
    // as they are made.
    if (m_logo)
        m_logo->watchWindow(windowHandle());
    if (m_placed)
        return;
    m_placed = true;
    placeOnScreen(this);
}

void TForm1::render() {
    if (m_settings.PlayerCount == 2)
        ensurePlayer2Card();
    renderGrid();
    renderCards();
    renderSlots();
    renderLabels();
    renderGuessField();
    renderNews();
    renderPanels();
    renderMenu();
}

void TForm1::renderGrid() {
    for (int r = 1; r <= GridRows; ++r) {
        for (int c = 1; c <= GridColumns; ++c) {
            const GridCell &cell = m_state.gridCell(r, c);
            std::optional<GridCell> &shown = m_shownGrid.at(r - 1).at(c - 1);
            if (shown == cell)
                continue;
            shown = cell;
            QLabel *label = m_grid.at(r - 1).at(c - 1);
            label->setText(cell.Letter);
            const CellColours colours = gridCellColours(cell.Verdict);
            setLabelColours(label, colours.Background, colours.Text);
            setSpokenName(label, gridCellAccessibleName(r, c, cell));
        }
    }
}

void TForm1::renderCards() {
    const int madeCards = m_panelPlayer2 ? 2 : 1;
    for (int p = 1; p <= madeCards; ++p) {
        // Player 2's hidden card tells a screen reader nothing of each new deal: its cells
        // are named by their places alone until it shows.
        const bool heard = p == 1 || m_settings.PlayerCount == 2;
        for (int r = 1; r <= CardSide; ++r) {
            for (int c = 1; c <= CardSide; ++c) {
                const CardCell cell = m_state.cardCell(p, r, c);
                const int k = cardIndex(r, c);
                QLabel *label = m_cards.at(p - 1).at(k);
                std::optional<CardCell> &shown = m_shownCards.at(p - 1).at(k);
                if (shown != cell) {
                    shown = cell;
                    label->setText(cardCellText(cell));
                    const CellColours colours = cardCellColours(p, cell.Mark);
                    setLabelColours(label, colours.Background, colours.Text);
                }
                std::optional<CardCell> &named = m_namedCards.at(p - 1).at(k);
                if (!heard) {
                    named.reset();
                    setSpokenName(label, cardCellPlaceName(p, r, c));
                } else if (named != cell) {
                    named = cell;
                    setSpokenName(label, cardCellAccessibleName(p, r, c, cell));
                }
            }
        }
    }
}

void TForm1::renderSlots() {
    for (int i = 0; i < DrawSlotCount; ++i) {
        const std::int32_t number = m_state.DrawnNumbers.at(i);
        if (m_shownSlots.at(i) == number)
            continue;
        m_shownSlots.at(i) = number;
        m_slots.at(i)->setText(numberText(number));
        setSpokenName(m_slots.at(i), drawSlotAccessibleName(i + 1, number));
    }
}

void TForm1::renderLabels() {
    m_labelGame->setText(gameLabelCaption(m_state.LabelGamePattern));
    setSpokenName(m_labelGame, gameLabelAccessibleName(m_state.LabelGamePattern));
    m_labelPlayer->setText(playerCaption(m_state.CurrentPlayer));
    setSpokenName(m_labelPlayer, playerLabelAccessibleName(m_state.CurrentPlayer));
    m_labelShowWord->setText(m_state.LabelShowWord);
    setSpokenName(m_labelShowWord, shownWordAccessibleName(m_state.LabelShowWord));
    m_wordMeter->setPercent(meterPercent(m_state.WordCount));
    setSpokenName(m_wordMeter, wordMeterAccessibleName(m_state.WordCount));
    m_bestMeter->setPercent(m_state.BestMeterPercent);
    setSpokenName(m_bestMeter, bestMeterAccessibleName(m_state.BestMeterPercent));
}

void TForm1::renderGuessField() {
    // Setting the maximum length sets the text again, which a screen reader would read out.
    if (m_edtGuess->maxLength() != m_settings.WordLength)
        m_edtGuess->setMaxLength(m_settings.WordLength);
    if (m_edtGuess->text() != m_state.GuessText)
        m_edtGuess->setText(m_state.GuessText);
}

void TForm1::renderNews() {
    // The news is told in the description of the control the focus is on or lands on: a
    // reader speaks a changed description of the control it is on, and a control's
    // description when the focus arrives.
    QWidget *carrier = newsControl();
    const QString before = carrier->accessibleDescription();
    setSpokenDescription(m_edtGuess,
                         m_newsHeard ? QString() : moveSpoken(m_lastMove, m_settings, m_state));
    setSpokenDescription(
        m_btnPanelYes, m_state.PanelYesVisible ? foundWordSpoken(m_settings, m_state) : QString());
    setSpokenDescription(m_btnPanelSorry, m_state.PanelSorryVisible
                                              ? failedWordSpoken(m_settings, m_state)
                                              : QString());
    if ((m_newsToTell || carrier->accessibleDescription() != before) &&
        !carrier->accessibleDescription().isEmpty() && carrier != m_focusJustLanded)
        tellDescription(carrier);
    m_newsToTell = false;
}

void TForm1::renderPanels() {
    setShownToReaders(m_panelYes, m_state.PanelYesVisible);
    setShownToReaders(m_panelSorry, m_state.PanelSorryVisible);
    setSpokenName(m_panelSorry, sorryPanelAccessibleName(m_state.LabelShowWord));
    // A card not made yet is not shown either.
    if (m_panelPlayer2)
        setShownToReaders(m_panelPlayer2, m_settings.PlayerCount == 2);
    // Player 2's card lies over the whole logo, which a screen reader's review of the window
    // would otherwise read between the card's rows.
    const bool covered = m_settings.PlayerCount == 2;
    m_logo->setCovered(covered);
    setShownToReaders(m_logoPicture, !covered);
}

} // namespace plimso
