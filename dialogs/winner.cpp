#include "winner.h"

#include "failurebox.h"

#include "heard/spoken.h"
#include "look/controls.h"
#include "look/dialoglooks.h"
#include "look/fitlabels.h"
#include "look/windowlook.h"
#include "store/excerpt.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace plimso {

namespace {

// Longer than any player's name: the field stops taking letters there, where the player sees
// it, and a pasted page is cut there too, not at the toolkit's own limit of 32,767.
constexpr int LongestName = 40;
// X sends each repeat of a held key as a release and a press at one moment, and Qt marks the
// two as a repeat only when it reads them together; read apart, they come as a plain release
// and a plain press a moment later. No hand lifts a key and presses it again that fast.
constexpr qint64 FreshPressAfterMs = 40;

} // namespace

TfrmWinner::TfrmWinner(const BestScoreTable &table, const GameSettings &settings,
                       const GameState &state, QWidget *parent)
    : QDialog(parent)
    , m_table(table)
    , m_settings(settings)
    , m_state(state) {
    setUpDialogFrame(this, WinnerFrame);
    const Controls made = buildControls(winnerLayout(), this, WinnerStyle);
    const WinnerControls &control = WinnerControl;
    m_congratulations = control.Label1.in(made);
    m_winner = control.LPlayer.in(made);
    m_game = control.GameName.in(made);
    m_wordLength = control.GameLength.in(made);
    m_bestName = control.BestScoreName.in(made);
    m_bestScore = control.BestScore.in(made);
    m_ownScore = control.LScore.in(made);
    m_newBestPanel = control.PanelScore.in(made);
    m_nameField = control.edtScoreName.in(made);
    m_nameField->setMaxLength(LongestName);
    m_okButton = control.OKButton.in(made);
    control.Label11.in(made)->setBuddy(m_nameField);
    connect(m_okButton, &QPushButton::clicked, this, &TfrmWinner::OKButtonClick);
    setTabOrder(m_okButton, m_nameField);
    // The focus is always on one of these two, and each sees a key before the dialog does.
    m_okButton->installEventFilter(this);
    m_nameField->installEventFilter(this);
}

void TfrmWinner::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) {
        m_sinceEnterReleased.invalidate();
        centreOnScreen(this);
        try {
            FormActivate();
        } catch (const Error &error) {
            reportFailureLater(this, error);
        }
        fitLabelsToTheirPlaces(this);
    }
    QDialog::showEvent(event);
}

void TfrmWinner::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfrmWinner::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    const auto *key = type == QEvent::KeyPress || type == QEvent::KeyRelease
                          ? static_cast<const QKeyEvent *>(event)
                          : nullptr;
    if (key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        if (type == QEvent::KeyRelease)
            m_sinceEnterReleased.start();
        else if (key->isAutoRepeat() || (m_sinceEnterReleased.isValid() &&
                                         m_sinceEnterReleased.elapsed() < FreshPressAfterMs))
            return true; // neither the field nor the button sees a repeat, nor the dialog
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmWinner::FormActivate() {
    // A screen reader reads the dialog's description as it opens, before the dialog itself:
    // what the winning Continue marked and the line that won, which the window beneath says
    // only to the eye.
    setAccessibleDescription(winSpoken(m_settings, m_state));
    m_newBestPanel->hide();
    const auto entry = m_table.BestScoreFor(m_settings.GamePattern, m_settings.WordLength);
    const WinnerCaptions captions = winnerCaptions(
        m_state.CurrentPlayer, m_settings, entry ? shownPart(entry->Name) : QString(),
        entry ? shownPart(entry->Score) : QString(), m_state.WordCount);
    const auto show = [](QLabel *label, const std::optional<Caption> &caption) {
        if (caption)
            setCaption(label, caption->Text, caption->Spoken);
    };
    setSpokenName(m_congratulations, captions.Congratulations);
    show(m_winner, captions.Player);
    show(m_game, captions.Game);
    show(m_wordLength, captions.Length);
    show(m_bestName, captions.BestName);
    show(m_bestScore, captions.BestScore);
    show(m_ownScore, captions.OwnScore);

    // Last, as it throws for a best score that is not a number: the dialog then still shows
    // this game.
    if (m_table.IsNewBest(m_settings.GamePattern, m_settings.WordLength, m_state.WordCount)) {
        m_newBestPanel->show();
        m_nameField->setFocus();
    } else {
        m_okButton->setFocus();
    }
}

void TfrmWinner::OKButtonClick() {
    accept();
}

QString TfrmWinner::chosenName() const {
    return m_nameField->text();
}

} // namespace plimso
