#include "best.h"

#include "dialoglook.h"
#include "failurebox.h"

#include "look/accessible.h"

#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

namespace plimso {

namespace {

constexpr int GridRowCount = 6;
constexpr int GridColumnCount = 3;
constexpr int GridColumnWidth = 100;
constexpr int GridRowHeight = 24;
// Each cell carries the grid line on its right and bottom edges, so six rows and three columns
// fill the 303 x 150 grid exactly.
constexpr int GridLineWidth = 1;

const std::array<QString, GridColumnCount> HeaderRow{QStringLiteral("Game"), QStringLiteral("Name"),
                                                     QStringLiteral("Best Score")};

// A table to look at only: every cell is a header-coloured fixed cell, and a name too wide for
// its column is cut off at the edge rather than shortened with an ellipsis.
QTableWidget *addGrid(QWidget *page, const QString &objectName, const QString &accessibleName) {
    auto *grid = new QTableWidget(GridRowCount, GridColumnCount, page);
    grid->setObjectName(objectName);
    grid->setAccessibleName(accessibleName);
    grid->setGeometry(20, 10, 303, 150);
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
    grid->setEnabled(false);
    presentAsReadOnlyTable(grid);
    return grid;
}

// The cells carry their colours themselves, so the disabled grid reads as plainly as an
// enabled one instead of greying its text, in the dialog's face on any desktop.
void setCell(QTableWidget *grid, int row, int column, const QString &text) {
    QTableWidgetItem *item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(buttonFace());
        item->setForeground(QColor(Qt::black));
        grid->setItem(row, column, item);
    }
    item->setText(text);
}

} // namespace

TfrmBestScores::TfrmBestScores(BestScoreTable &table, QWidget *parent)
    : QDialog(parent)
    , m_table(table) {
    setUpDialogFrame(this, QStringLiteral("frmBestScores"), QStringLiteral("Plimso Best Scores"),
                     {370, 259});

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setAccessibleName(QStringLiteral("OK"));
    OKButton->setGeometry(286, 222, 75, 31);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TfrmBestScores::OKButtonClick);

    btnReset = new QPushButton(QStringLiteral("Reset"), this);
    btnReset->setObjectName(QStringLiteral("btnReset"));
    btnReset->setAccessibleName(QStringLiteral("Reset the best scores"));
    btnReset->setGeometry(10, 222, 79, 31);
    // Enter presses "OK" even while "Reset" has the focus: a slip of the key must not wipe the
    // table. Space still presses a focused "Reset".
    btnReset->setAutoDefault(false);
    connect(btnReset, &QPushButton::clicked, this, &TfrmBestScores::btnResetClick);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(QStringLiteral("Best scores by word length"));
    PageControl1->setGeometry(10, 10, 351, 201);
    for (int page = 0; page < 3; ++page) {
        const int length = AllWordLengths.at(page);
        auto *sheet = new QWidget;
        useButtonFace(sheet);
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(page + 1));
        sheet->setAccessibleName(QStringLiteral("%1 letter words").arg(length));
        PageControl1->addTab(sheet, QString());
        m_grids.at(page) = addGrid(sheet, QStringLiteral("StringGrid%1").arg(page + 1),
                                   QStringLiteral("Best scores for %1 letter words").arg(length));
    }

    // A screen reader reads the dialog's description as it opens: the page on show.
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this](int page) { setAccessibleDescription(pageSummary(page)); });

    setTabOrder(OKButton, btnReset);
    setTabOrder(btnReset, PageControl1);
}

void TfrmBestScores::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) {
        centreOnScreen(this);
        FormActivate();
        // The dialog would otherwise give the focus back to the button pressed last time.
        OKButton->setFocus();
    }
    QDialog::showEvent(event);
}

void TfrmBestScores::FormActivate() {
    Fill();
}

void TfrmBestScores::Fill() {
    for (int page = 0; page < 3; ++page)
        PageControl1->setTabText(page, QLatin1String(WordLengthTable.at(page).BestScoresPage));
    for (int page = 0; page < 3; ++page) {
        QTableWidget *grid = m_grids.at(page);
        for (int column = 0; column < GridColumnCount; ++column)
            setCell(grid, 0, column, HeaderRow.at(column));
        for (int row = 1; row < GridRowCount; ++row) {
            setCell(grid, row, 0, QLatin1String(PatternTable.at(row - 1).BestScoresTitle));
            const auto entry =
                m_table.BestScoreFor(AllPatterns.at(row - 1), AllWordLengths.at(page));
            setCell(grid, row, 1, entry ? entry->Name : QString());
            setCell(grid, row, 2, entry ? entry->Score : QString());
        }
        PageControl1->tabBar()->setAccessibleTabName(page, pageSummary(page));
    }
    setAccessibleDescription(pageSummary(PageControl1->currentIndex()));
}

// What a screen reader says for a page's tab: the page's caption, then each row of its table,
// so that the page can be heard from the tab that the keyboard reaches.
QString TfrmBestScores::pageSummary(int page) const {
    const QTableWidget *grid = m_grids.at(page);
    QStringList parts{PageControl1->tabText(page)};
    for (int row = 1; row < GridRowCount; ++row) {
        parts << QStringLiteral("%1: %2 %3, %4 %5")
                     .arg(grid->item(row, 0)->text(), grid->item(0, 1)->text(),
                          grid->item(row, 1)->text(), grid->item(0, 2)->text(),
                          grid->item(row, 2)->text());
    }
    return parts.join(QStringLiteral(". "));
}

void TfrmBestScores::btnResetClick() {
    try {
        const auto notice = m_table.ResetBestScores();
        Fill();
        if (notice)
            showNotice(this, *notice);
    } catch (const Error &error) {
        reportFailure(this, error);
    }
}

void TfrmBestScores::OKButtonClick() {
    accept();
}

} // namespace plimso
