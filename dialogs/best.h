// The dialog that shows the whole best-score table, a page per word length, and resets it.
#pragma once

#include "game/facts.h"
#include "store/bestscores.h"

#include <QDialog>

#include <array>

class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace plimso {

// Created once and shown modally from the menu. It holds nothing of its own: every showing
// refills it from the table, and "Reset" resets it. Closed with "OK" (the result Accepted), the
// caller brings the best meter up to date; the close box leaves the meter as it is.
class TfrmBestScores : public QDialog {
    Q_OBJECT

public:
    explicit TfrmBestScores(BestScoreTable &table, QWidget *parent = nullptr);

protected:
    // Fills the pages before the dialog appears, each time it is shown.
    void showEvent(QShowEvent *event) override;

private:
    void FormActivate();
    void Fill();
    QString pageSummary(int page) const;
    void OKButtonClick();
    void btnResetClick();

    BestScoreTable &m_table;

    QPushButton *m_okButton;
    QPushButton *m_resetButton; // btnReset
    QTabWidget *m_pages;        // PageControl1
    // StringGrid1, StringGrid2, ..., one page for each word length.
    std::array<QTableWidget *, WordLengthTable.size()> m_grids{};
};

} // namespace plimso
