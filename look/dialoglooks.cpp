#include "dialoglooks.h"

#include "look.h"
#include "meaning.h"
#include "optionlook.h"
#include "presentation.h"
#include "texts.h"
#include "windowlook.h"

#include <QHeaderView>
#include <QTableWidget>

namespace plimso {

namespace {

// Every dialog's "OK", its text marked in the dialog's context: Enter presses it wherever the
// focus is in the dialog.
constexpr ControlRow okButton(QRect place, const char *text) {
    return {.Kind = ControlKind::Button,
            .Name = "OKButton",
            .Place = place,
            .Text = text,
            .OnEnter = Enter::PressesAlways};
}

constexpr Face Title{19, QFont::Bold};
constexpr Face Heading{11, QFont::Bold};

constexpr ControlRow WinnerLayout[] = {
    {.Kind = ControlKind::Label,
     .Name = "Label1",
     .Place = {18, 6, 145, 25},
     .Text = QT_TRANSLATE_NOOP("WinnerDialog", "Congratulations"),
     .Font = Title,
     .Align = TopRight,
     .Ink = Colour::Navy},
    {.Kind = ControlKind::Label,
     .Name = "LPlayer",
     .Place = {168, 6, 85, 25},
     .Font = Title,
     .Ink = Colour::Navy,
     .Spoken = QT_TRANSLATE_NOOP("WinnerDialog", "Winner")},
    {.Kind = ControlKind::Label,
     .Name = "Label5",
     .Place = {30, 42, 124, 13},
     .Text = QT_TRANSLATE_NOOP("WinnerDialog", "Best Score For This Game"),
     .TextFit = Fit::Grow},
    {.Kind = ControlKind::Panel,
     .Name = "Panel4",
     .Place = {30, 60, 217, 67},
     .Spoken = QT_TRANSLATE_NOOP("WinnerDialog", "Best score for this game")},
    {.Kind = ControlKind::Label,
     .Name = "GameName",
     .Parent = "Panel4",
     .Place = {6, 6, 103, 19},
     .Font = Heading,
     .Ink = Colour::Black,
     .Spoken = QT_TRANSLATE_NOOP("WinnerDialog", "Game")},
    {.Kind = ControlKind::Label,
     .Name = "GameLength",
     .Parent = "Panel4",
     .Place = {110, 6, 103, 19},
     .Font = Heading,
     .Align = TopRight,
     .Ink = Colour::Black,
     .Spoken = QT_TRANSLATE_NOOP("WinnerDialog", "Word length")},
    {.Kind = ControlKind::Label,
     .Name = "Label2",
     .Parent = "Panel4",
     .Place = {6, 24, 37, 13},
     .Text = QT_TRANSLATE_NOOP("WinnerDialog", "Name:")},
    {.Kind = ControlKind::Label,
     .Name = "BestScoreName",
     .Parent = "Panel4",
     .Place = {48, 24, 140, 19},
     .Ink = Colour::Navy,
     .Spoken = QT_TRANSLATE_NOOP("WinnerDialog", "Best score holder")},
    {.Kind = ControlKind::Label,
     .Name = "Label10",
     .Parent = "Panel4",
     .Place = {6, 42, 37, 19},
     .Text = QT_TRANSLATE_NOOP("WinnerDialog", "Score:")},
    {.Kind = ControlKind::Label,
     .Name = "BestScore",
     .Parent = "Panel4",
     .Place = {48, 42, 140, 19},
     .Ink = Colour::Navy,
     .Spoken = QT_TRANSLATE_NOOP("WinnerDialog", "Best score")},
    {.Kind = ControlKind::Label,
     .Name = "Label8",
     .Place = {30, 132, 217, 13},
     .Text = QT_TRANSLATE_NOOP("WinnerDialog", "Your Score For This Game"),
     .Align = TopCentre},
    {.Kind = ControlKind::Panel,
     .Name = "Panel1",
     .Place = {30, 150, 217, 43},
     .Spoken = QT_TRANSLATE_NOOP("WinnerDialog", "Your score for this game")},
    {.Kind = ControlKind::Label,
     .Name = "LScore",
     .Parent = "Panel1",
     .Place = {12, 6, 193, 31},
     .Font = {24, QFont::Bold},
     .Align = TopCentre,
     .Ink = Colour::Navy,
     .Spoken = QT_TRANSLATE_NOOP("WinnerDialog", "Your score")},
    {.Kind = ControlKind::Panel,
     .Name = "PanelScore",
     .Place = {30, 198, 217, 37},
     .Spoken = QT_TRANSLATE_NOOP("WinnerDialog", "New best score"),
     .Hidden = true},
    {.Kind = ControlKind::Label,
     .Name = "Label11",
     .Parent = "PanelScore",
     .Place = {12, 12, 84, 13},
     .Text = QT_TRANSLATE_NOOP("WinnerDialog", "Enter Your Name:"),
     // Narrowed, not grown: the name field stands right of it.
     .TextFit = Fit::Narrow},
    // The field keeps the desktop's colours: black on white on a light desktop, and still
    // readable on a dark one, where black text would vanish in its dark ground.
    {.Kind = ControlKind::Field,
     .Name = "edtScoreName",
     .Parent = "PanelScore",
     .Place = {102, 6, 103, 24},
     .Font = {13},
     .Spoken = QT_TRANSLATE_NOOP("WinnerDialog", "Your name for the best score")},
    okButton({102, 244, 73, 33},
             //: Closes the winner dialog, and records the name typed for a new best score
             QT_TRANSLATE_NOOP("WinnerDialog", "OK")),
};

constexpr ControlRow BestScoresLayout[] = {
    okButton({286, 222, 75, 31},
             //: Closes the Best Scores dialog
             QT_TRANSLATE_NOOP("BestScoresDialog", "OK")),
    // Enter presses "OK" even while "Reset" has the focus: a slip of the key must not wipe the
    // table. Space still presses a focused "Reset".
    {.Kind = ControlKind::Button,
     .Name = "btnReset",
     .Place = {10, 222, 79, 31},
     .Text = QT_TRANSLATE_NOOP("BestScoresDialog", "Reset"),
     .Spoken = QT_TRANSLATE_NOOP("BestScoresDialog", "Reset the best scores"),
     .OnEnter = Enter::Never},
    {.Kind = ControlKind::Pages,
     .Name = "PageControl1",
     .Place = {10, 10, 351, 201},
     .Spoken = QT_TRANSLATE_NOOP("BestScoresDialog", "Best scores by word length")},
};

constexpr int GridColumnWidth = 100;
constexpr int GridRowHeight = 24;
// Each cell carries the grid line on its right and bottom edges, so six rows and three columns
// fill the 303 x 150 grid exactly.
constexpr int GridLineWidth = 1;
constexpr QRect GridPlace{20, 10, 303, 150};

QString versionText() {
    //: The game's version in the About box, such as 2.1
    return AboutBoxText::tr("Version %1").arg(QLatin1String(PLIMSO_VERSION));
}

constexpr ControlRow AboutLayout[] = {
    {.Kind = ControlKind::Groove,
     .Name = "Panel1",
     .Place = {8, 8, 281, 209},
     .Ground = Colour::White,
     .Spoken = QT_TRANSLATE_NOOP("AboutBox", "About Plimso")},
    {.Kind = ControlKind::Picture,
     .Name = "Image1",
     .Parent = "Panel1",
     .Place = {12, 18, 32, 32},
     .Spoken = QT_TRANSLATE_NOOP("AboutBox", "Plimso icon")},
    {.Kind = ControlKind::Label,
     .Name = "Label1",
     .Parent = "Panel1",
     .Place = {48, 12, 128, 37},
     .TextWords = [] { return ApplicationTitle; },
     .Font = {32, QFont::Bold, true},
     .Align = Qt::AlignCenter,
     .Ink = Colour::Black},
    // The text just fits its place in MS Sans Serif; a wider stand-in face is narrowed so that
    // the version number is not cut off.
    {.Kind = ControlKind::Label,
     .Name = "Label7",
     .Parent = "Panel1",
     .Place = {178, 22, 53, 13},
     .TextWords = versionText,
     .Align = Qt::AlignLeft | Qt::AlignVCenter,
     .TextFit = Fit::Stretch},
    {.Kind = ControlKind::Picture,
     .Name = "Image2",
     .Parent = "Panel1",
     .Place = {54, 54, 151, 67},
     .Spoken = QT_TRANSLATE_NOOP("AboutBox", "Kestrane logo")},
    okButton({119, 224, 75, 33},
             //: Closes the About box
             QT_TRANSLATE_NOOP("AboutBox", "OK")),
};

} // namespace

const DialogFrame WinnerFrame{
    "frmWinner", "WinnerDialog", QT_TRANSLATE_NOOP("WinnerDialog", "We Have A Winner"), {269, 284}};
const TableStyle WinnerStyle{.Context = "WinnerDialog"};

std::span<const ControlRow> winnerLayout() {
    return WinnerLayout;
}

constexpr WinnerControls WinnerControl{
    .Label1 = controlOf<QLabel>(WinnerLayout, "Label1"),
    .LPlayer = controlOf<QLabel>(WinnerLayout, "LPlayer"),
    .GameName = controlOf<QLabel>(WinnerLayout, "GameName"),
    .GameLength = controlOf<QLabel>(WinnerLayout, "GameLength"),
    .BestScoreName = controlOf<QLabel>(WinnerLayout, "BestScoreName"),
    .BestScore = controlOf<QLabel>(WinnerLayout, "BestScore"),
    .LScore = controlOf<QLabel>(WinnerLayout, "LScore"),
    .Label11 = controlOf<QLabel>(WinnerLayout, "Label11"),
    .PanelScore = controlOf<QFrame>(WinnerLayout, "PanelScore"),
    .edtScoreName = controlOf<QLineEdit>(WinnerLayout, "edtScoreName"),
    .OKButton = controlOf<QPushButton>(WinnerLayout, "OKButton"),
};

WinnerCaptions winnerCaptions(int player, const GameSettings &settings, const QString &bestName,
                              const QString &bestScore, int ownScore) {
    // A screen reader reads the labels of a dialog that opens only where they hold three words
    // or more, in their order on the screen: each spoken name says what it is in three words
    // at least, and holds the text shown, so that the dialog is heard whole.
    WinnerCaptions captions{
        .Congratulations = WinnerDialogText::tr("Congratulations"),
        //: To a screen reader: who holds the best score of this game
        .BestName = {bestName, WinnerDialogText::tr("Best score, name: %1").arg(bestName)},
        //: To a screen reader: the best score of this game, in words needed
        .BestScore = {bestScore, WinnerDialogText::tr("Best score: %1").arg(bestScore)},
        //: To a screen reader: the winner's score, in words needed
        .OwnScore = {QString::number(ownScore),
                     WinnerDialogText::tr("Your score: %1").arg(QString::number(ownScore))},
    };
    if (player == 1 || player == 2) {
        const QString caption = playerCaption(player);
        // "Congratulations" and the winner read as one line, which is spoken once, with the
        // label that begins it.
        //: To a screen reader, the dialog's first line; %1 is "Player 1" or "Player 2"
        captions.Congratulations = WinnerDialogText::tr("Congratulations, %1").arg(caption);
        captions.Player = {caption, caption};
    }
    if (patternLook(settings.GamePattern)) {
        const QString title = winnerTitle(settings.GamePattern);
        //: To a screen reader: the pattern of the game won
        captions.Game = {title, WinnerDialogText::tr("Game won: %1").arg(title)};
    }
    if (wordLengthLook(settings.WordLength)) {
        const QString title = wordLengthTitle(settings.WordLength);
        captions.Length = {title, title};
    }
    return captions;
}

const DialogFrame BestScoresFrame{"frmBestScores",
                                  "BestScoresDialog",
                                  QT_TRANSLATE_NOOP("BestScoresDialog", "Plimso Best Scores"),
                                  {370, 259}};
const TableStyle BestScoresStyle{.Context = "BestScoresDialog"};

std::span<const ControlRow> bestScoresLayout() {
    return BestScoresLayout;
}

constexpr BestScoresControls BestScoresControl{
    .OKButton = controlOf<QPushButton>(BestScoresLayout, "OKButton"),
    .btnReset = controlOf<QPushButton>(BestScoresLayout, "btnReset"),
    .PageControl1 = controlOf<QTabWidget>(BestScoresLayout, "PageControl1"),
};

QWidget *makeBestScoresPage(int pageNumber, int wordLength) {
    auto *sheet = new QWidget;
    useButtonFace(sheet);
    sheet->setObjectName(QStringLiteral("TabSheet%1").arg(pageNumber));
    //: A page of the Best Scores dialog to a screen reader; %n is 5, 6 or 7
    sheet->setAccessibleName(BestScoresDialogText::tr("%n letter words", nullptr, wordLength));
    return sheet;
}

// A table to look at only: every cell is a header-coloured fixed cell, and a name too wide for
// its column is cut off at the edge rather than shortened with an ellipsis.
QTableWidget *makeBestScoresGrid(QWidget *page, int pageNumber, int wordLength) {
    auto *grid = new QTableWidget(BestScoresGridRows, BestScoresGridColumns, page);
    grid->setObjectName(QStringLiteral("StringGrid%1").arg(pageNumber));
    //: A page's table to a screen reader; %n is 5, 6 or 7
    grid->setAccessibleName(
        BestScoresDialogText::tr("Best scores for %n letter words", nullptr, wordLength));
    grid->setGeometry(GridPlace);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    for (QHeaderView *header : {grid->horizontalHeader(), grid->verticalHeader()}) {
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    grid->horizontalHeader()->setDefaultSectionSize(GridColumnWidth + GridLineWidth);
    grid->verticalHeader()->setDefaultSectionSize(GridRowHeight + GridLineWidth);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setShowGrid(true);
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideNone);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    // Out of the mouse's and the keyboard's reach, as a disabled grid would be, without being
    // disabled: disabling it would tell a screen reader of each of its scroll bars and corners
    // that it changed, some hundred events each time the dialog is made.
    grid->setAttribute(Qt::WA_TransparentForMouseEvents);
    grid->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    presentAsReadOnlyTable(grid);
    return grid;
}

QStringList bestScoresHeader() {
    //: The head of the table's column of patterns
    return {BestScoresDialogText::tr("Game"),
            //: The head of the column of who made each best score
            BestScoresDialogText::tr("Name"),
            //: The head of the column of the best scores, in words needed
            BestScoresDialogText::tr("Best Score")};
}

void setGridCell(QTableWidget *grid, int row, int column, const QString &text) {
    QTableWidgetItem *item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(buttonFace());
        item->setForeground(toQColor(Colour::Black));
        grid->setItem(row, column, item);
    }
    item->setText(text);
}

const DialogFrame AboutFrame{"TAboutBox",
                             "AboutBox",
                             QT_TRANSLATE_NOOP("AboutBox", "About Plimso"),
                             {298, 264},
                             Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint};

const TableStyle AboutStyle{.Context = "AboutBox"};

std::span<const ControlRow> aboutLayout() {
    return AboutLayout;
}

constexpr AboutControls AboutControl{
    .Image1 = controlOf<QLabel>(AboutLayout, "Image1"),
    .Label1 = controlOf<QLabel>(AboutLayout, "Label1"),
    .Label7 = controlOf<QLabel>(AboutLayout, "Label7"),
    .Image2 = controlOf<QLabel>(AboutLayout, "Image2"),
    .OKButton = controlOf<QPushButton>(AboutLayout, "OKButton"),
};

QString helpWindowTitle() {
    //: The help window's title
    return HelpWindowText::tr("Plimso Help");
}

QString helpTextSpoken() {
    //: The help's text, to a screen reader
    return HelpWindowText::tr("Help text");
}

} // namespace plimso
