// The dialog that ends a won game: the winner, the best score beside the winner's, and a name
// field for a new best.
#pragma once

#include "game/gamesettings.h"
#include "game/gamestate.h"
#include "store/bestscores.h"

#include <QDialog>
#include <QElapsedTimer>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace plimso {

// Created once and shown modally after every win; it reads the game as it stands at the win
// and changes nothing.
// The name field keeps its text from one showing to the next, so the name typed at the last
// new best is offered again.
class TfrmWinner : public QDialog {
    Q_OBJECT

public:
    TfrmWinner(const BestScoreTable &table, const GameSettings &settings, const GameState &state,
               QWidget *parent = nullptr);

    // The name in the field, as typed. Closed with "OK", the dialog leaves it to the caller to
    // record a new best under it (recordWinner); the close box records nothing.
    QString chosenName() const;

protected:
    // Fills the dialog before it appears, each time it is shown.
    void showEvent(QShowEvent *event) override;
    // Escape does nothing here: the dialog has no Cancel, and a slip of the key must not throw
    // a new best away. Only "OK" and the close box end it.
    void keyPressEvent(QKeyEvent *event) override;
    // Enter held down to press the Continue that won repeats into the dialog as it opens: only
    // a fresh press of Enter presses "OK", so that the held key neither closes the dialog
    // before the player has seen it nor records a new best under whatever the name field holds.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormActivate();
    void OKButtonClick();

    const BestScoreTable &m_table;
    const GameSettings &m_settings;
    const GameState &m_state;

    QLabel *m_congratulations; // Label1
    QLabel *m_winner;          // LPlayer
    QLabel *m_game;            // GameName
    QLabel *m_wordLength;      // GameLength
    QLabel *m_bestName;        // BestScoreName
    QLabel *m_bestScore;       // BestScore
    QLabel *m_ownScore;        // LScore
    QFrame *m_newBestPanel;    // PanelScore
    QLineEdit *m_nameField;    // edtScoreName
    QPushButton *m_okButton;
    // Since Enter last went up in this showing: a press that follows at once is a repeat.
    QElapsedTimer m_sinceEnterReleased;
};

} // namespace plimso
