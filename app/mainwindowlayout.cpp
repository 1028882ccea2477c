// The main window's controls, made from the window's layout table.
#include "frmMain.h"

#include "guessfield.h"
#include "logoanimation.h"
#include "meter.h"

#include "game/facts.h"
#include "look/controls.h"
#include "look/look.h"
#include "look/mainwindowlook.h"
#include "look/meaning.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <set>
#include <string_view>
#include <vector>

namespace plimso {

namespace {

template <std::size_t Rows, std::size_t Columns>
void makeCells(QWidget *parent, const QRect &first,
               std::array<std::array<QLabel *, Columns>, Rows> &cells) {
    for (int r = 1; r <= int(Rows); ++r)
        for (int c = 1; c <= int(Columns); ++c)
            cells.at(r - 1).at(c - 1) =
                makeCell(parent, QStringLiteral("L%1%2").arg(r).arg(c), cellPlace(first, r, c));
}

void makeCardCells(QWidget *parent, const QRect &first, int player,
                   std::array<QLabel *, CardCellCount> &cells) {
    for (int r = 1; r <= CardSide; ++r)
        for (int c = 1; c <= CardSide; ++c)
            cells.at(cardIndex(r, c)) =
                makeCell(parent, QStringLiteral("Card%1R%2C%3").arg(player).arg(r).arg(c),
                         cellPlace(first, r, c));
}

void makeSlotRow(QWidget *parent, const QRect &first, int firstSlot,
                 std::array<QLabel *, DrawSlotCount> &cells) {
    for (int i = firstSlot; i < firstSlot + SlotsPerRow; ++i)
        cells.at(i - 1) =
            makeSlot(parent, QStringLiteral("W%1").arg(i), cellPlace(first, 1, i - firstSlot + 1));
}

// Player 2's card: hidden in a one-player game, the one the window starts with.
const std::string_view Player2Panel = MainWindowControl.PanelPlayer2.Name;

// The rows that make the panel (the panel, what stands on it, and so on down), or the others,
// in the table's order.
std::vector<ControlRow> rowsOnPanel(std::span<const ControlRow> rows, std::string_view panel,
                                    bool on) {
    std::set<std::string_view> inside{panel};
    std::vector<ControlRow> picked;
    for (const ControlRow &row : rows) {
        const bool isInside = row.Name == panel || (row.Parent && inside.contains(row.Parent));
        if (isInside)
            inside.insert(row.Name);
        if (isInside == on)
            picked.push_back(row);
    }
    return picked;
}

// The control of the client area that the table makes next after the panel, which the panel
// lies under; nothing where the panel comes last.
QWidget *nextOnClient(std::span<const ControlRow> rows, std::string_view panel, QWidget *client) {
    bool passed = false;
    for (const ControlRow &row : rows) {
        if (passed && !row.Parent)
            return client->findChild<QWidget *>(QLatin1String(row.Name),
                                                Qt::FindDirectChildrenOnly);
        passed = passed || row.Name == panel;
    }
    return nullptr;
}

} // namespace

QWidget *TForm1::makeControl(const ControlRow &row, QWidget *parent) {
    switch (row.Kind) {
    case ControlKind::Meter:
        return new Meter(toQColor(*row.Ink), PercentPerWord, parent);
    case ControlKind::GuessField:
        return makeGuessField(parent);
    case ControlKind::GuessCells:
        makeCells(parent, row.Place, m_grid);
        break;
    case ControlKind::CardCells:
        makeCardCells(parent, row.Place, row.Index, m_cards.at(row.Index - 1));
        break;
    case ControlKind::SlotRows:
        makeSlotRow(parent, row.Place, row.Index, m_slots);
        break;
    default:
        break;
    }
    return nullptr;
}

void TForm1::buildControls(QWidget *client) {
    // Player 2's card waits until the window is first drawn, or until it is needed.
    bindControls(plimso::buildControls(rowsOnPanel(mainWindowLayout(), Player2Panel, false), client,
                                       MainWindowStyle,
                                       std::bind_front(&TForm1::makeControl, this)));
}

void TForm1::ensurePlayer2Card() {
    if (m_panelPlayer2)
        return;
    QWidget *client = centralWidget();
    const Controls made =
        plimso::buildControls(rowsOnPanel(mainWindowLayout(), Player2Panel, true), client,
                              MainWindowStyle, std::bind_front(&TForm1::makeControl, this));
    m_panelPlayer2 = MainWindowControl.PanelPlayer2.in(made);
    // Made last, it goes back to its place among the client area's controls, where it is drawn
    // over the logo and under what follows, and where a screen reader finds it.
    if (QWidget *next = nextOnClient(mainWindowLayout(), Player2Panel, client))
        m_panelPlayer2->stackUnder(next);
    // A screen reader that has read the client area's controls learns of the new one.
    if (QAccessible::isActive()) {
        QAccessibleEvent created(m_panelPlayer2, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
    renderCards();
}

QWidget *TForm1::makeGuessField(QWidget *parent) {
    m_edtGuess = new GuessField(parent);
    m_edtGuess->setMaxLength(m_settings.WordLength);
    // The model follows every keystroke, so that a redraw for some other reason (a dialog
    // closing, an option already in force) puts back the half-typed guess instead of an old one.
    connect(m_edtGuess, &QLineEdit::textChanged, this,
            [this](const QString &typed) { m_state.GuessText = typed; });
    return m_edtGuess;
}

void TForm1::bindControls(const Controls &made) {
    const MainWindowControls &control = MainWindowControl;
    m_labelGame = control.LabelGame.in(made);
    m_labelGame->setText(gameLabelCaption(m_state.LabelGamePattern));
    m_labelPlayer = control.LabelPlayer.in(made);
    m_labelShowWord = control.LabelShowWord.in(made);
    m_panelYes = control.PanelYes.in(made);
    m_panelSorry = control.PanelSorry.in(made);
    m_wordMeter = control.WordMeter.in(made);
    m_bestMeter = control.BestMeter.in(made);
    m_enterGuess = control.EnterGuess.in(made);
    m_btnPanelYes = control.btnPanelYes.in(made);
    m_btnPanelSorry = control.btnPanelSorry.in(made);
    m_logoPicture = control.Logo.in(made);
    m_logo = new LogoAnimation(m_logoPicture, steadyClock(), this);
    connect(m_enterGuess, &QPushButton::clicked, this, &TForm1::EnterGuessClick);
    connect(m_btnPanelYes, &QPushButton::clicked, this, &TForm1::btnPanelYesClick);
    connect(m_btnPanelSorry, &QPushButton::clicked, this, &TForm1::btnPanelSorryClick);

    // Only the guess field and the buttons take the focus, in this order.
    setTabOrder(m_edtGuess, m_enterGuess);
    setTabOrder(m_enterGuess, m_btnPanelYes);
    setTabOrder(m_btnPanelYes, m_btnPanelSorry);
}

} // namespace plimso
