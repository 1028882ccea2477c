// The dialog that shows the whole best-score table, a page per word length, and resets it.
#pragma once

#include "game/gamesettings.h"
#include "game/gamestate.h"
#include "scores/bestscores.h"

#include <QDialog>

#include <array>

class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace plimso {

// Created once and shown modally from the menu. It holds nothing of its own: every showing
// refills it from the table. "OK" also brings the state's best meter up to date; the caller
// renders it after the dialog closes.
class TfrmBestScores : public QDialog {
    Q_OBJECT

public:
    TfrmBestScores(BestScoreTable &table, const GameSettings &settings, GameState &state,
                   QWidget *parent = nullptr);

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
    const GameSettings &m_settings;
    GameState &m_state;

    QPushButton *OKButton;
    QPushButton *btnReset;
    QTabWidget *PageControl1;
    std::array<QTableWidget *, 3> m_grids{}; // StringGrid1 .. StringGrid3
};

} // namespace plimso
