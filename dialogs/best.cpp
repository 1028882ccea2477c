#include "best.h"

#include "failurebox.h"

#include "heard/accessible.h"
#include "heard/scoresspoken.h"
#include "look/controls.h"
#include "look/dialoglooks.h"
#include "look/optionlook.h"
#include "look/windowlook.h"
#include "store/excerpt.h"

#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <vector>

namespace plimso {

namespace {

// Stops the news that a widget was enabled or disabled at the widget, before Qt 6.8 tells a
// screen reader of it; what the widget says of its state when asked stays true.
class EnabledChangeStopper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        return event->type() == QEvent::EnabledChange;
    }
};

void keepHiddenButtonsQuiet(QTabBar *bar) {
    auto *stopper = new EnabledChangeStopper(bar);
    for (QToolButton *button : bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        button->installEventFilter(stopper);
}

} // namespace

TfrmBestScores::TfrmBestScores(BestScoreTable &table, QWidget *parent)
    : QDialog(parent)
    , m_table(table) {
    setUpDialogFrame(this, BestScoresFrame);
    const Controls made = buildControls(bestScoresLayout(), this, BestScoresStyle);
    m_okButton = BestScoresControl.OKButton.in(made);
    m_resetButton = BestScoresControl.btnReset.in(made);
    m_pages = BestScoresControl.PageControl1.in(made);
    // The three tabs always fit; scroll buttons, hidden, would only tell a screen reader that
    // they were disabled and shown or hidden as the tabs are laid out. The tab bar still sets
    // them enabled or not at every layout, which Qt 6.8 tells a reader of too.
    m_pages->setUsesScrollButtons(false);
    keepHiddenButtonsQuiet(m_pages->tabBar());
    connect(m_okButton, &QPushButton::clicked, this, &TfrmBestScores::OKButtonClick);
    connect(m_resetButton, &QPushButton::clicked, this, &TfrmBestScores::btnResetClick);
    for (std::size_t page = 0; page < m_grids.size(); ++page) {
        const int number = int(page) + 1;
        QWidget *sheet = makeBestScoresPage(number, AllWordLengths.at(page));
        m_pages->addTab(sheet, QString());
        m_grids.at(page) = makeBestScoresGrid(sheet, number, AllWordLengths.at(page));
    }

    // A screen reader reads the dialog's description as it opens: the page on show.
    connect(m_pages, &QTabWidget::currentChanged, this,
            [this](int page) { setAccessibleDescription(pageSummary(page)); });

    setTabOrder(m_okButton, m_resetButton);
    setTabOrder(m_resetButton, m_pages);
}

void TfrmBestScores::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) {
        centreOnScreen(this);
        // A screen reader reads the page on show as the dialog opens; the cells filled as it
        // opens, which Qt 6.8 would tell it of one by one as the grids' data changing, need no
        // news of their own. The grids draw what they hold as they are first painted.
        std::vector<QSignalBlocker> unseen;
        for (QTableWidget *grid : m_grids)
            unseen.emplace_back(grid->model());
        FormActivate();
        // The dialog would otherwise give the focus back to the button pressed last time.
        m_okButton->setFocus();
    }
    QDialog::showEvent(event);
}

void TfrmBestScores::FormActivate() {
    // What the last reset did is news of that showing only.
    m_resetButton->setAccessibleDescription(QString());
    Fill();
}

void TfrmBestScores::Fill() {
    const QStringList header = bestScoresHeader();
    for (std::size_t page = 0; page < m_grids.size(); ++page) {
        const int length = AllWordLengths.at(page);
        m_pages->setTabText(int(page), wordLengthPageCaption(length));
        QTableWidget *grid = m_grids.at(page);
        for (int column = 0; column < BestScoresGridColumns; ++column)
            setGridCell(grid, 0, column, header.at(column));
        for (int row = 1; row < BestScoresGridRows; ++row) {
            const Pattern pattern = AllPatterns.at(row - 1);
            setGridCell(grid, row, 0, bestScoresTitle(pattern));
            const auto entry = m_table.BestScoreFor(pattern, length);
            setGridCell(grid, row, 1, entry ? shownPart(entry->Name) : QString());
            setGridCell(grid, row, 2, entry ? shownPart(entry->Score) : QString());
        }
        m_pages->tabBar()->setAccessibleTabName(int(page), pageSummary(int(page)));
    }
    setAccessibleDescription(pageSummary(m_pages->currentIndex()));
}

QString TfrmBestScores::pageSummary(int page) const {
    return bestScoresPageSummary(m_pages->tabText(page), m_grids.at(page));
}

void TfrmBestScores::btnResetClick() {
    try {
        const auto notice = m_table.ResetBestScores();
        Fill();
        // A sighted player sees the table change; a screen reader on the button is told.
        m_resetButton->setAccessibleDescription(bestScoresResetSpoken(m_grids.front()));
        tellDescription(m_resetButton);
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
