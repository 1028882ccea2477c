#include "mainwindowlook.h"

#include "meaning.h"
#include "texts.h"

#include <QLabel>

namespace plimso {

namespace {

constexpr Face Bold13{13, QFont::Bold};
constexpr Face Bold16{16, QFont::Bold};

// A label names the field it stands before; a reader says the name without the colon.
QString guessFieldCaption() {
    //: The label before the field the guess is typed in
    return MainWindowText::tr("Enter Guess:");
}

QString guessFieldSpoken() {
    return guessFieldCaption().chopped(1);
}

QString drawSlotsCaption() {
    //: Beneath the ten places of the numbers drawn for a found word
    return MainWindowText::tr("Numbers Drawn");
}

QString successCaption() {
    //: The panel shown once the word is found
    return MainWindowText::tr("Congratulations!");
}

QString successPanelSpoken() {
    //: The panel of a found word to a screen reader; %1 is its caption, "Congratulations!"
    return MainWindowText::tr("%1 You found the word.").arg(successCaption());
}

constexpr ControlRow Layout[] = {
    {.Kind = ControlKind::Label,
     .Name = "LabelGame",
     .Place = {250, 0, 170, 13},
     .Align = TopCentre},
    {.Kind = ControlKind::OpaquePanel,
     .Name = "Panel7",
     .Place = {7, 15, 235, 185},
     .Spoken = QT_TRANSLATE_NOOP("MainWindow", "Guess grid")},
    {.Kind = ControlKind::GuessCells, .Name = "L", .Parent = "Panel7", .Place = {8, 8, 25, 25}},
    {.Kind = ControlKind::Label,
     .Name = "Label3",
     .Parent = "Panel7",
     .Place = {48, 164, 65, 17},
     //: The legend of the green letters: in their right place
     .Text = QT_TRANSLATE_NOOP("MainWindow", "Exact"),
     .Font = Bold13,
     .Ink = Colour::Green},
    {.Kind = ControlKind::Label,
     .Name = "Label4",
     .Parent = "Panel7",
     .Place = {120, 164, 65, 17},
     //: The legend of the yellow letters: in the word, elsewhere
     .Text = QT_TRANSLATE_NOOP("MainWindow", "In Word"),
     .Font = Bold13,
     .Ink = Colour::Yellow},
    {.Kind = ControlKind::OpaquePanel,
     .Name = "PanelPlayer1",
     .Place = {250, 15, 170, 185},
     .Spoken = QT_TRANSLATE_NOOP("MainWindow", "Player 1 card")},
    {.Kind = ControlKind::Label,
     .Name = "Label40",
     .Parent = "PanelPlayer1",
     .Place = {8, 163, 153, 17},
     .TextWords = [] { return playerCaption(1); },
     .Font = Bold13,
     .Align = TopCentre},
    {.Kind = ControlKind::Picture,
     .Name = "Logo",
     .Place = {265, 237, 152, 158},
     .Spoken = QT_TRANSLATE_NOOP("MainWindow", "Plimso logo")},
    {.Kind = ControlKind::OpaquePanel,
     .Name = "PanelPlayer2",
     .Place = {250, 220, 170, 185},
     .Spoken = QT_TRANSLATE_NOOP("MainWindow", "Player 2 card"),
     .Hidden = true},
    {.Kind = ControlKind::Label,
     .Name = "Label2",
     .Parent = "PanelPlayer2",
     .Place = {8, 163, 153, 17},
     .TextWords = [] { return playerCaption(2); },
     .Font = Bold13,
     .Align = TopCentre},
    {.Kind = ControlKind::CardCells,
     .Name = "Card1",
     .Parent = "PanelPlayer1",
     .Place = {8, 8, 25, 25},
     .Index = 1},
    {.Kind = ControlKind::CardCells,
     .Name = "Card2",
     .Parent = "PanelPlayer2",
     .Place = {8, 8, 25, 25},
     .Index = 2},
    {.Kind = ControlKind::Meter,
     .Name = "WordMeter",
     .Place = {7, 200, 412, 5},
     .Ink = Colour::Lime,
     //: The tip of the meter of the words played in this game
     .Tip = QT_TRANSLATE_NOOP("MainWindow", "Current Score")},
    {.Kind = ControlKind::Meter,
     .Name = "BestMeter",
     .Place = {7, 205, 412, 5},
     .Ink = Colour::Blue,
     //: The tip of the meter of the best score of this game's pattern and word length
     .Tip = QT_TRANSLATE_NOOP("MainWindow", "Best Score")},
    {.Kind = ControlKind::OpaquePanel,
     .Name = "GuessPanel",
     .Place = {39, 220, 170, 57},
     //: The panel of the guess field, to a screen reader
     .Spoken = QT_TRANSLATE_NOOP("MainWindow", "Guess entry")},
    {.Kind = ControlKind::Label,
     .Name = "LabelPlayer",
     .Parent = "GuessPanel",
     .Place = {8, 5, 153, 17},
     .TextWords = [] { return playerCaption(1); },
     .Font = Bold13,
     .Align = TopCentre},
    {.Kind = ControlKind::Label,
     .Name = "Label60",
     .Parent = "GuessPanel",
     .Place = {4, 32, 61, 13},
     .TextWords = guessFieldCaption,
     .Align = TopRight},
    {.Kind = ControlKind::GuessField,
     .Name = "edtGuess",
     .Parent = "GuessPanel",
     .Place = {70, 30, 91, 21},
     .SpokenWords = guessFieldSpoken},
    {.Kind = ControlKind::Button,
     .Name = "EnterGuess",
     .Place = {39, 282, 170, 28},
     .Text = QT_TRANSLATE_NOOP("MainWindow", "Check Your Guess"),
     .OnEnter = Enter::PressesFocused},
    {.Kind = ControlKind::OpaquePanel,
     .Name = "PanelNumbers",
     .Place = {39, 315, 170, 90},
     .SpokenWords = drawSlotsCaption},
    {.Kind = ControlKind::SlotRows,
     .Name = "W",
     .Parent = "PanelNumbers",
     .Place = {8, 9, 25, 25},
     .Index = 1},
    {.Kind = ControlKind::SlotRows,
     .Name = "W",
     .Parent = "PanelNumbers",
     .Place = {8, 40, 25, 25},
     .Index = 6},
    {.Kind = ControlKind::Label,
     .Name = "Label28",
     .Parent = "PanelNumbers",
     .Place = {8, 67, 161, 17},
     .TextWords = drawSlotsCaption,
     .Font = Bold13,
     .Align = TopCentre},
    {.Kind = ControlKind::OpaquePanel,
     .Name = "PanelYes",
     .Place = {39, 220, 170, 90},
     .SpokenWords = successPanelSpoken,
     .Hidden = true},
    {.Kind = ControlKind::Label,
     .Name = "Label5",
     .Parent = "PanelYes",
     .Place = {9, 7, 151, 30},
     .TextWords = successCaption,
     .Font = Bold16,
     .Align = TopCentre,
     .Ink = Colour::Navy},
    {.Kind = ControlKind::Button,
     .Name = "btnPanelYes",
     .Parent = "PanelYes",
     .Place = {54, 57, 65, 26},
     //: The button under a found word that marks its numbers and ends the turn
     .Text = QT_TRANSLATE_NOOP("MainWindow", "Continue"),
     .OnEnter = Enter::PressesFocused},
    {.Kind = ControlKind::OpaquePanel,
     .Name = "PanelSorry",
     .Place = {39, 220, 170, 90},
     .Hidden = true},
    {.Kind = ControlKind::Label,
     .Name = "Label6",
     .Parent = "PanelSorry",
     .Place = {9, 8, 152, 21},
     .TextWords = sorryCaption,
     .Font = Bold13,
     .Align = TopCentre,
     .Ink = Colour::Navy},
    {.Kind = ControlKind::Label,
     .Name = "LabelShowWord",
     .Parent = "PanelSorry",
     .Place = {9, 28, 152, 25},
     .Font = Bold16,
     .Align = TopCentre,
     .Ink = Colour::Navy},
    {.Kind = ControlKind::Button,
     .Name = "btnPanelSorry",
     .Parent = "PanelSorry",
     .Place = {55, 59, 60, 24},
     .Text = QT_TRANSLATE_NOOP("MainWindow", "Continue"),
     .OnEnter = Enter::PressesFocused},
};

// The cells of a family stand this far apart.
constexpr int CellPitch = 32;

} // namespace

const TableStyle MainWindowStyle{
    .Context = "MainWindow", .Font = {11}, .Ink = Colour::Black, .TextFit = Fit::Narrow};

QString mainWindowTitle() {
    //: The main window's title; Plimso is the game's name
    return MainWindowText::tr("Plimso - Word Bingo");
}

std::span<const ControlRow> mainWindowLayout() {
    return Layout;
}

constexpr MainWindowControls MainWindowControl{
    .LabelGame = controlOf<QLabel>(Layout, "LabelGame"),
    .LabelPlayer = controlOf<QLabel>(Layout, "LabelPlayer"),
    .LabelShowWord = controlOf<QLabel>(Layout, "LabelShowWord"),
    .Logo = controlOf<QLabel>(Layout, "Logo"),
    .PanelYes = controlOf<QFrame>(Layout, "PanelYes"),
    .PanelSorry = controlOf<QFrame>(Layout, "PanelSorry"),
    .PanelPlayer2 = controlOf<QFrame>(Layout, "PanelPlayer2"),
    .WordMeter = controlOf<Meter>(Layout, "WordMeter"),
    .BestMeter = controlOf<Meter>(Layout, "BestMeter"),
    .EnterGuess = controlOf<QPushButton>(Layout, "EnterGuess"),
    .btnPanelYes = controlOf<QPushButton>(Layout, "btnPanelYes"),
    .btnPanelSorry = controlOf<QPushButton>(Layout, "btnPanelSorry"),
};

QRect cellPlace(const QRect &first, int row, int column) {
    return first.translated(CellPitch * (column - 1), CellPitch * (row - 1));
}

QLabel *makeCell(QWidget *parent, const QString &name, const QRect &place) {
    // The panel carries the cells' face, so that its cells share one font (nothing else on a
    // panel takes the panel's: every text on it has a face of its own).
    const QFont face = fontOf(Bold16);
    if (!parent->testAttribute(Qt::WA_SetFont) || parent->font() != face)
        parent->setFont(face);
    const ControlRow cell{.Kind = ControlKind::Cell,
                          .Name = "",
                          .Place = place,
                          .Font = Bold16,
                          .Align = Qt::AlignCenter};
    auto *label = static_cast<QLabel *>(buildControl(cell, parent, MainWindowStyle));
    label->setObjectName(name);
    return label;
}

QLabel *makeSlot(QWidget *parent, const QString &name, const QRect &place) {
    QLabel *slot = makeCell(parent, name, place);
    const CellColours colours = drawSlotColours();
    setLabelColours(slot, colours.Background, colours.Text);
    return slot;
}

} // namespace plimso
