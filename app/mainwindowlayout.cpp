// The main window's controls, each at its pixel rectangle.
#include "frmMain.h"

#include "artwork.h"
#include "guessfield.h"
#include "meter.h"
#include "widgets.h"

#include "game/facts.h"
#include "look/colour.h"
#include "look/meaning.h"

#include <QLabel>
#include <QPushButton>

namespace plimso {

namespace {

constexpr auto Centred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr auto CentredTop = Qt::AlignHCenter | Qt::AlignTop;

// Cells of the grid and the cards stand 32 pixels apart from (8, 8).
QRect cellRect(int row, int column) {
    return {8 + 32 * (column - 1), 8 + 32 * (row - 1), 25, 25};
}

QLabel *makeCell(QWidget *parent, const QString &name, const QRect &geometry) {
    QLabel *cell = makeLabel(parent, name.toLatin1().constData(), geometry, {},
                             uiFont(16, QFont::Bold), Centred);
    setLabelColours(cell, Qt::white, Qt::black);
    return cell;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QRect &geometry,
                        const QString &text) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(uiFont(11));
    // Enter presses a focused button, as it would in a dialog.
    button->setAutoDefault(true);
    button->setAccessibleName(text);
    return button;
}

} // namespace

void TForm1::buildControls(QWidget *client) {
    const QFont windowFont = uiFont(11);
    const QFont bold13 = uiFont(13, QFont::Bold);
    const QFont bold16 = uiFont(16, QFont::Bold);

    m_labelGame = makeLabel(client, "LabelGame", {250, 0, 170, 13},
                            gameLabelCaption(m_state.LabelGamePattern), windowFont, CentredTop);

    QFrame *panel7 = makePanel(client, "Panel7", {7, 15, 235, 185});
    panel7->setAccessibleName(tr("Guess grid"));
    for (int r = 1; r <= GridRows; ++r) {
        for (int c = 1; c <= GridColumns; ++c)
            m_grid.at(r - 1).at(c - 1) =
                makeCell(panel7, QStringLiteral("L%1%2").arg(r).arg(c), cellRect(r, c));
    }
    setLabelTextColour(makeLabel(panel7, "Label3", {48, 164, 65, 17}, tr("Exact"), bold13,
                                 Qt::AlignLeft | Qt::AlignTop),
                       toQColor(Colour::Green));
    setLabelTextColour(makeLabel(panel7, "Label4", {120, 164, 65, 17}, tr("In Word"), bold13,
                                 Qt::AlignLeft | Qt::AlignTop),
                       toQColor(Colour::Yellow));

    QFrame *panelPlayer1 = makePanel(client, "PanelPlayer1", {250, 15, 170, 185});
    panelPlayer1->setAccessibleName(tr("Player 1 card"));
    makeLabel(panelPlayer1, "Label40", {8, 163, 153, 17}, tr("Player 1"), bold13, CentredTop);

    // The logo lies beneath player 2's card, which covers it while two play.
    for (int i = 0; i < 3; ++i) {
        auto *image = new QLabel(client);
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        image->setGeometry(265, 237, 152, 158);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->setPixmap(QPixmap::fromImage(logoPicture(i)));
        image->setAccessibleName(tr("Plimso logo"));
        image->setVisible(i == 0);
        m_images.at(i) = image;
    }

    m_panelPlayer2 = makePanel(client, "PanelPlayer2", {250, 220, 170, 185});
    m_panelPlayer2->setAccessibleName(tr("Player 2 card"));
    makeLabel(m_panelPlayer2, "Label2", {8, 163, 153, 17}, tr("Player 2"), bold13, CentredTop);
    m_panelPlayer2->hide();

    const std::array<QFrame *, 2> cardPanels{panelPlayer1, m_panelPlayer2};
    for (int p = 1; p <= 2; ++p) {
        for (int r = 1; r <= CardSide; ++r) {
            for (int c = 1; c <= CardSide; ++c)
                m_cards.at(p - 1).at(cardIndex(r, c)) =
                    makeCell(cardPanels.at(p - 1),
                             QStringLiteral("Card%1R%2C%3").arg(p).arg(r).arg(c), cellRect(r, c));
        }
    }

    m_wordMeter = new Meter(wordMeterColour(), PercentPerWord, client);
    m_wordMeter->setObjectName(QStringLiteral("WordMeter"));
    m_wordMeter->setGeometry(7, 200, 412, 5);
    m_wordMeter->setToolTip(tr("Current Score"));
    m_bestMeter = new Meter(bestMeterColour(), PercentPerWord, client);
    m_bestMeter->setObjectName(QStringLiteral("BestMeter"));
    m_bestMeter->setGeometry(7, 205, 412, 5);
    m_bestMeter->setToolTip(tr("Best Score"));

    QFrame *guessPanel = makePanel(client, "GuessPanel", {39, 220, 170, 57});
    guessPanel->setAccessibleName(tr("Guess entry"));
    m_labelPlayer =
        makeLabel(guessPanel, "LabelPlayer", {8, 5, 153, 17}, playerCaption(1), bold13, CentredTop);
    makeLabel(guessPanel, "Label60", {4, 32, 61, 13}, tr("Enter Guess:"), windowFont,
              Qt::AlignRight | Qt::AlignTop);
    m_edtGuess = new GuessField(guessPanel);
    m_edtGuess->setObjectName(QStringLiteral("edtGuess"));
    m_edtGuess->setGeometry(70, 30, 91, 21);
    m_edtGuess->setFont(windowFont);
    m_edtGuess->setMaxLength(m_settings.WordLength);
    m_edtGuess->setAccessibleName(tr("Enter Guess"));
    // The model follows every keystroke, so that a redraw for some other reason (a dialog
    // closing, an option already in force) puts back the half-typed guess instead of an old one.
    connect(m_edtGuess, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_state.GuessText = text; });

    m_enterGuess = makeButton(client, "EnterGuess", {39, 282, 170, 28}, tr("Check Your Guess"));
    connect(m_enterGuess, &QPushButton::clicked, this, &TForm1::EnterGuessClick);

    QFrame *panelNumbers = makePanel(client, "PanelNumbers", {39, 315, 170, 90});
    panelNumbers->setAccessibleName(tr("Numbers Drawn"));
    for (int i = 1; i <= DrawSlotCount; ++i) {
        const QRect place =
            i <= 5 ? QRect(8 + 32 * (i - 1), 9, 25, 25) : QRect(8 + 32 * (i - 6), 40, 25, 25);
        m_slots.at(i - 1) = makeCell(panelNumbers, QStringLiteral("W%1").arg(i), place);
    }
    makeLabel(panelNumbers, "Label28", {8, 67, 161, 17}, tr("Numbers Drawn"), bold13, CentredTop);

    // The result panels lie over the guess panel and its button and hide both while shown.
    m_panelYes = makePanel(client, "PanelYes", {39, 220, 170, 90});
    setLabelTextColour(makeLabel(m_panelYes, "Label5", {9, 7, 151, 30}, tr("Congratulations!"),
                                 bold16, CentredTop),
                       toQColor(Colour::Navy));
    m_panelYes->setAccessibleName(tr("Congratulations! You found the word."));
    m_btnPanelYes = makeButton(m_panelYes, "btnPanelYes", {54, 57, 65, 26}, tr("Continue"));
    connect(m_btnPanelYes, &QPushButton::clicked, this, &TForm1::btnPanelYesClick);
    m_panelYes->hide();

    m_panelSorry = makePanel(client, "PanelSorry", {39, 220, 170, 90});
    setLabelTextColour(makeLabel(m_panelSorry, "Label6", {9, 8, 152, 21}, tr("Sorry, the word was"),
                                 bold13, CentredTop),
                       toQColor(Colour::Navy));
    m_labelShowWord =
        makeLabel(m_panelSorry, "LabelShowWord", {9, 28, 152, 25}, {}, bold16, CentredTop);
    setLabelTextColour(m_labelShowWord, toQColor(Colour::Navy));
    m_btnPanelSorry = makeButton(m_panelSorry, "btnPanelSorry", {55, 59, 60, 24}, tr("Continue"));
    connect(m_btnPanelSorry, &QPushButton::clicked, this, &TForm1::btnPanelSorryClick);
    m_panelSorry->hide();

    // Only the guess field and the buttons take the focus, in this order.
    setTabOrder(m_edtGuess, m_enterGuess);
    setTabOrder(m_enterGuess, m_btnPanelYes);
    setTabOrder(m_btnPanelYes, m_btnPanelSorry);
}

} // namespace plimso
