#include "winner.h"

#include "dialoglook.h"
#include "failurebox.h"

#include "look/meaning.h"
#include "look/selectallfield.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace plimso {

namespace {

constexpr Qt::Alignment TopRight = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment TopCentre = Qt::AlignHCenter | Qt::AlignTop;

} // namespace

TfrmWinner::TfrmWinner(const BestScoreTable &table, const GameSettings &settings,
                       const GameState &state, QWidget *parent)
    : QDialog(parent)
    , m_table(table)
    , m_settings(settings)
    , m_state(state) {
    setUpDialogFrame(this, QStringLiteral("frmWinner"), QStringLiteral("We Have A Winner"),
                     {269, 284});

    const QFont title = uiFont(19, QFont::Bold);
    Label1 = addLabel(this, QStringLiteral("Label1"), {18, 6, 145, 25},
                      QStringLiteral("Congratulations"), TopRight);
    Label1->setFont(title);
    setTextColour(Label1, Colour::Navy);
    LPlayer = addLabel(this, QStringLiteral("LPlayer"), {168, 6, 85, 25}, QString());
    LPlayer->setFont(title);
    setTextColour(LPlayer, Colour::Navy);
    LPlayer->setAccessibleName(QStringLiteral("Winner"));

    Label5 = addLabel(this, QStringLiteral("Label5"), {30, 42, 124, 13},
                      QStringLiteral("Best Score For This Game"));
    growToFitText(Label5);
    Panel4 = makeRaisedPanel(this, QStringLiteral("Panel4"), {30, 60, 217, 67},
                             QStringLiteral("Best score for this game"));
    const QFont heading = uiFont(11, QFont::Bold);
    GameName = addLabel(Panel4, QStringLiteral("GameName"), {6, 6, 103, 19}, QString());
    GameName->setFont(heading);
    setTextColour(GameName, Colour::Black);
    GameName->setAccessibleName(QStringLiteral("Game"));
    GameLength =
        addLabel(Panel4, QStringLiteral("GameLength"), {110, 6, 103, 19}, QString(), TopRight);
    GameLength->setFont(heading);
    setTextColour(GameLength, Colour::Black);
    GameLength->setAccessibleName(QStringLiteral("Word length"));
    Label2 = addLabel(Panel4, QStringLiteral("Label2"), {6, 24, 37, 13}, QStringLiteral("Name:"));
    BestScoreName = addLabel(Panel4, QStringLiteral("BestScoreName"), {48, 24, 140, 19}, QString());
    setTextColour(BestScoreName, Colour::Navy);
    BestScoreName->setAccessibleName(QStringLiteral("Best score holder"));
    Label10 =
        addLabel(Panel4, QStringLiteral("Label10"), {6, 42, 37, 19}, QStringLiteral("Score:"));
    BestScore = addLabel(Panel4, QStringLiteral("BestScore"), {48, 42, 140, 19}, QString());
    setTextColour(BestScore, Colour::Navy);
    BestScore->setAccessibleName(QStringLiteral("Best score"));

    Label8 = addLabel(this, QStringLiteral("Label8"), {30, 132, 217, 13},
                      QStringLiteral("Your Score For This Game"), TopCentre);
    Panel1 = makeRaisedPanel(this, QStringLiteral("Panel1"), {30, 150, 217, 43},
                             QStringLiteral("Your score for this game"));
    LScore = addLabel(Panel1, QStringLiteral("LScore"), {12, 6, 193, 31}, QString(), TopCentre);
    LScore->setFont(uiFont(24, QFont::Bold));
    setTextColour(LScore, Colour::Navy);
    LScore->setAccessibleName(QStringLiteral("Your score"));

    PanelScore = makeRaisedPanel(this, QStringLiteral("PanelScore"), {30, 198, 217, 37},
                                 QStringLiteral("New best score"));
    PanelScore->hide();
    Label11 = addLabel(PanelScore, QStringLiteral("Label11"), {12, 12, 84, 13},
                       QStringLiteral("Enter Your Name:"));
    growToFitText(Label11);
    edtScoreName = new SelectAllLineEdit(PanelScore);
    edtScoreName->setObjectName(QStringLiteral("edtScoreName"));
    edtScoreName->setAccessibleName(QStringLiteral("Your name for the best score"));
    edtScoreName->setGeometry(102, 6, 103, 24);
    edtScoreName->setFont(uiFont(13));
    // The field keeps the desktop's colours: black on white on a light desktop, and still
    // readable on a dark one, where black text would vanish in its dark ground.
    Label11->setBuddy(edtScoreName);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setAccessibleName(QStringLiteral("OK"));
    OKButton->setGeometry(102, 244, 73, 33);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TfrmWinner::OKButtonClick);

    setTabOrder(OKButton, edtScoreName);
}

void TfrmWinner::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) {
        centreOnScreen(this);
        try {
            FormActivate();
        } catch (const Error &error) {
            reportFailureLater(this, error);
        }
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

void TfrmWinner::FormActivate() {
    PanelScore->hide();
    if (m_state.CurrentPlayer == 1 || m_state.CurrentPlayer == 2) {
        const QString player = playerCaption(m_state.CurrentPlayer);
        setCaption(LPlayer, player, QStringLiteral("Winner: %1").arg(player));
    }
    if (const PatternFacts *pattern = patternFacts(m_settings.GamePattern)) {
        const QString title = QLatin1String(pattern->WinnerTitle);
        setCaption(GameName, title, QStringLiteral("Game: %1").arg(title));
    }
    if (const WordLengthFacts *length = wordLengthFacts(m_settings.WordLength)) {
        const QString title = QLatin1String(length->WinnerTitle);
        setCaption(GameLength, title, title);
    }
    const auto entry = m_table.BestScoreFor(m_settings.GamePattern, m_settings.WordLength);
    const QString name = entry ? entry->Name : QString();
    const QString score = entry ? entry->Score : QString();
    setCaption(BestScoreName, name, QStringLiteral("Best score holder: %1").arg(name));
    setCaption(BestScore, score, QStringLiteral("Best score: %1").arg(score));
    const QString own = QString::number(m_state.WordCount);
    setCaption(LScore, own, QStringLiteral("Your score: %1").arg(own));

    // Last, as it throws for a best score that is not a number: the dialog then still shows
    // this game.
    if (m_table.IsNewBest(m_settings.GamePattern, m_settings.WordLength, m_state.WordCount)) {
        PanelScore->show();
        edtScoreName->setFocus();
    } else {
        OKButton->setFocus();
    }
}

void TfrmWinner::OKButtonClick() {
    accept();
}

QString TfrmWinner::chosenName() const {
    return edtScoreName->text();
}

} // namespace plimso
