// The main window's controls: one table of name, parent, rectangle, text and font.
#include "frmMain.h"

#include "guessfield.h"
#include "logoanimation.h"
#include "meter.h"
#include "widgets.h"

#include "game/facts.h"
#include "look/colour.h"
#include "look/meaning.h"

#include <QLabel>
#include <QPushButton>

#include <map>
#include <optional>
#include <string_view>

namespace plimso {

namespace {

enum class Kind {
    Panel,
    Label,
    Button,
    GuessField,
    Meter,
    // The families of cells, each laid out by its own rule inside its panel.
    GuessCells,
    CardCells,
    DrawSlots,
    // The logo: one picture label, whose picture the animation changes.
    Logo,
};

enum class Face { Window, Bold13, Bold16 };

constexpr Qt::Alignment TopLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment TopRight = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment TopCentre = Qt::AlignHCenter | Qt::AlignTop;

using Words = QString (*)();
using Handler = void (TForm1::*)();

struct Control {
    Kind Type;
    const char *Name;
    const char *Parent; // nullptr for the client area
    QRect Place;
    const char *Text = ""; // a meter's hint
    Face Font = Face::Window;
    Qt::Alignment Align = TopLeft;
    std::optional<Colour> Ink = std::nullopt; // text colour, or a meter's bar
    Words Spoken = nullptr;                   // what a screen reader says, if not the text
    Handler Click = nullptr;
    bool Hidden = false;
    int Index = 0; // whose card a family of card cells is; the first slot of a row of slots
};

// In the order the controls are made, which is the order a screen reader reviews them in and
// the order they are drawn in: the logo lies beneath player 2's card, and the result panels
// over the guess panel and its button.
constexpr Control Layout[] = {
    {Kind::Label, "LabelGame", nullptr, {250, 0, 170, 13}, "", Face::Window, TopCentre},
    {Kind::Panel, "Panel7", nullptr, {7, 15, 235, 185}, "", {}, {}, {}, guessGridAccessibleName},
    {Kind::GuessCells, "L", "Panel7", {8, 8, 25, 25}},
    {Kind::Label,
     "Label3",
     "Panel7",
     {48, 164, 65, 17},
     "Exact",
     Face::Bold13,
     TopLeft,
     Colour::Green},
    {Kind::Label,
     "Label4",
     "Panel7",
     {120, 164, 65, 17},
     "In Word",
     Face::Bold13,
     TopLeft,
     Colour::Yellow},
    {Kind::Panel,
     "PanelPlayer1",
     nullptr,
     {250, 15, 170, 185},
     "",
     {},
     {},
     {},
     [] { return cardPanelAccessibleName(1); }},
    {Kind::Label,
     "Label40",
     "PanelPlayer1",
     {8, 163, 153, 17},
     "Player 1",
     Face::Bold13,
     TopCentre},
    {Kind::Logo, "Logo", nullptr, {265, 237, 152, 158}, "", {}, {}, {}, logoAccessibleName},
    {Kind::Panel,
     "PanelPlayer2",
     nullptr,
     {250, 220, 170, 185},
     "",
     {},
     {},
     {},
     [] { return cardPanelAccessibleName(2); },
     nullptr,
     true},
    {Kind::Label, "Label2", "PanelPlayer2", {8, 163, 153, 17}, "Player 2", Face::Bold13, TopCentre},
    {Kind::CardCells, "Card1", "PanelPlayer1", {8, 8, 25, 25}, "", {}, {}, {}, {}, {}, false, 1},
    {Kind::CardCells, "Card2", "PanelPlayer2", {8, 8, 25, 25}, "", {}, {}, {}, {}, {}, false, 2},
    {Kind::Meter, "WordMeter", nullptr, {7, 200, 412, 5}, "Current Score", {}, {}, Colour::Lime},
    {Kind::Meter, "BestMeter", nullptr, {7, 205, 412, 5}, "Best Score", {}, {}, Colour::Blue},
    {Kind::Panel,
     "GuessPanel",
     nullptr,
     {39, 220, 170, 57},
     "",
     {},
     {},
     {},
     guessEntryAccessibleName},
    {Kind::Label,
     "LabelPlayer",
     "GuessPanel",
     {8, 5, 153, 17},
     "Player 1",
     Face::Bold13,
     TopCentre},
    {Kind::Label, "Label60", "GuessPanel", {4, 32, 61, 13}, "Enter Guess:", Face::Window, TopRight},
    {Kind::GuessField,
     "edtGuess",
     "GuessPanel",
     {70, 30, 91, 21},
     "",
     {},
     {},
     {},
     guessFieldAccessibleName},
    {Kind::Button,
     "EnterGuess",
     nullptr,
     {39, 282, 170, 28},
     "Check Your Guess",
     {},
     {},
     {},
     {},
     &TForm1::EnterGuessClick},
    {Kind::Panel,
     "PanelNumbers",
     nullptr,
     {39, 315, 170, 90},
     "",
     {},
     {},
     {},
     drawSlotsAccessibleName},
    {Kind::DrawSlots, "W", "PanelNumbers", {8, 9, 25, 25}, "", {}, {}, {}, {}, {}, false, 1},
    {Kind::DrawSlots, "W", "PanelNumbers", {8, 40, 25, 25}, "", {}, {}, {}, {}, {}, false, 6},
    {Kind::Label,
     "Label28",
     "PanelNumbers",
     {8, 67, 161, 17},
     "Numbers Drawn",
     Face::Bold13,
     TopCentre},
    {Kind::Panel,
     "PanelYes",
     nullptr,
     {39, 220, 170, 90},
     "",
     {},
     {},
     {},
     successPanelAccessibleName,
     nullptr,
     true},
    {Kind::Label,
     "Label5",
     "PanelYes",
     {9, 7, 151, 30},
     "Congratulations!",
     Face::Bold16,
     TopCentre,
     Colour::Navy},
    {Kind::Button,
     "btnPanelYes",
     "PanelYes",
     {54, 57, 65, 26},
     "Continue",
     {},
     {},
     {},
     {},
     &TForm1::btnPanelYesClick},
    {Kind::Panel,
     "PanelSorry",
     nullptr,
     {39, 220, 170, 90},
     "",
     {},
     {},
     {},
     nullptr,
     nullptr,
     true},
    {Kind::Label,
     "Label6",
     "PanelSorry",
     {9, 8, 152, 21},
     "Sorry, the word was",
     Face::Bold13,
     TopCentre,
     Colour::Navy},
    {Kind::Label,
     "LabelShowWord",
     "PanelSorry",
     {9, 28, 152, 25},
     "",
     Face::Bold16,
     TopCentre,
     Colour::Navy},
    {Kind::Button,
     "btnPanelSorry",
     "PanelSorry",
     {55, 59, 60, 24},
     "Continue",
     {},
     {},
     {},
     {},
     &TForm1::btnPanelSorryClick},
};

// The cells of a family stand 32 pixels apart from the family's first place.
constexpr int CellPitch = 32;
constexpr int SlotsPerRow = 5;

QFont fontOf(Face face) {
    switch (face) {
    case Face::Bold13:
        return uiFont(13, QFont::Bold);
    case Face::Bold16:
        return uiFont(16, QFont::Bold);
    case Face::Window:
        break;
    }
    return uiFont(11);
}

QRect cellPlace(const QRect &first, int row, int column) {
    return first.translated(CellPitch * (column - 1), CellPitch * (row - 1));
}

// A cell of the grid, a card or the draw slots: bold and centred. A render gives the grid's and
// the cards' cells their colours, before the window shows; a slot is black on white.
QLabel *makeCell(QWidget *parent, const QString &name, const QRect &place) {
    return makeLabel(parent, name.toLatin1().constData(), place, {}, fontOf(Face::Bold16),
                     Qt::AlignCenter);
}

QPushButton *makeButton(QWidget *parent, const char *name, const QRect &place,
                        const QString &text) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setFont(fontOf(Face::Window));
    // Enter presses a focused button, as it would in a dialog.
    button->setAutoDefault(true);
    button->setAccessibleName(text);
    return button;
}

// A control of one of the plain kinds, or nothing for a family of cells.
QWidget *makeControl(const Control &control, QWidget *parent, TForm1 *window) {
    const QString text = TForm1::tr(control.Text);
    switch (control.Type) {
    case Kind::Panel:
        return makePanel(parent, control.Name, control.Place);
    case Kind::Label: {
        QLabel *label = makeLabel(parent, control.Name, control.Place, text, fontOf(control.Font),
                                  control.Align);
        if (control.Ink)
            setLabelTextColour(label, toQColor(*control.Ink));
        return label;
    }
    case Kind::Button: {
        QPushButton *button = makeButton(parent, control.Name, control.Place, text);
        QObject::connect(button, &QPushButton::clicked, window, control.Click);
        return button;
    }
    case Kind::Meter: {
        auto *meter = new Meter(toQColor(*control.Ink), PercentPerWord, parent);
        meter->setObjectName(QLatin1String(control.Name));
        meter->setGeometry(control.Place);
        meter->setToolTip(text);
        return meter;
    }
    default:
        return nullptr;
    }
}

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
    for (int i = firstSlot; i < firstSlot + SlotsPerRow; ++i) {
        cells.at(i - 1) =
            makeCell(parent, QStringLiteral("W%1").arg(i), cellPlace(first, 1, i - firstSlot + 1));
        setLabelColours(cells.at(i - 1), Qt::white, Qt::black);
    }
}

QLabel *makeLogo(QWidget *parent, const Control &control) {
    auto *picture = new QLabel(parent);
    picture->setObjectName(QLatin1String(control.Name));
    picture->setGeometry(control.Place);
    picture->setAlignment(TopLeft);
    return picture;
}

} // namespace

void TForm1::buildControls(QWidget *client) {
    std::map<std::string_view, QWidget *> made;
    for (const Control &control : Layout) {
        QWidget *parent = control.Parent ? made.at(control.Parent) : client;
        QWidget *widget = makeControl(control, parent, this);
        switch (control.Type) {
        case Kind::GuessField:
            widget = makeGuessField(parent, control.Name, control.Place);
            break;
        case Kind::GuessCells:
            makeCells(parent, control.Place, m_grid);
            break;
        case Kind::CardCells:
            makeCardCells(parent, control.Place, control.Index, m_cards.at(control.Index - 1));
            break;
        case Kind::DrawSlots:
            makeSlotRow(parent, control.Place, control.Index, m_slots);
            break;
        case Kind::Logo:
            widget = makeLogo(parent, control);
            break;
        default:
            break;
        }
        if (!widget)
            continue; // a family: its cells are named one by one
        made.emplace(control.Name, widget);
        if (control.Spoken)
            widget->setAccessibleName(control.Spoken());
        if (control.Hidden)
            widget->hide();
    }
    bindControls(made);
}

QWidget *TForm1::makeGuessField(QWidget *parent, const char *name, const QRect &place) {
    m_edtGuess = new GuessField(parent);
    m_edtGuess->setObjectName(QLatin1String(name));
    m_edtGuess->setGeometry(place);
    m_edtGuess->setFont(fontOf(Face::Window));
    m_edtGuess->setMaxLength(m_settings.WordLength);
    // The model follows every keystroke, so that a redraw for some other reason (a dialog
    // closing, an option already in force) puts back the half-typed guess instead of an old one.
    connect(m_edtGuess, &QLineEdit::textChanged, this,
            [this](const QString &typed) { m_state.GuessText = typed; });
    return m_edtGuess;
}

void TForm1::bindControls(const std::map<std::string_view, QWidget *> &made) {
    const auto find = [&](const char *name) { return made.at(name); };
    m_labelGame = static_cast<QLabel *>(find("LabelGame"));
    m_labelGame->setText(gameLabelCaption(m_state.LabelGamePattern));
    m_labelPlayer = static_cast<QLabel *>(find("LabelPlayer"));
    m_labelShowWord = static_cast<QLabel *>(find("LabelShowWord"));
    m_panelPlayer2 = static_cast<QFrame *>(find("PanelPlayer2"));
    m_panelYes = static_cast<QFrame *>(find("PanelYes"));
    m_panelSorry = static_cast<QFrame *>(find("PanelSorry"));
    m_wordMeter = static_cast<Meter *>(find("WordMeter"));
    m_bestMeter = static_cast<Meter *>(find("BestMeter"));
    m_enterGuess = static_cast<QPushButton *>(find("EnterGuess"));
    m_btnPanelYes = static_cast<QPushButton *>(find("btnPanelYes"));
    m_btnPanelSorry = static_cast<QPushButton *>(find("btnPanelSorry"));
    m_logo = new LogoAnimation(static_cast<QLabel *>(find("Logo")), steadyClock(), this);

    // Only the guess field and the buttons take the focus, in this order.
    setTabOrder(m_edtGuess, m_enterGuess);
    setTabOrder(m_enterGuess, m_btnPanelYes);
    setTabOrder(m_btnPanelYes, m_btnPanelSorry);
}

} // namespace plimso
