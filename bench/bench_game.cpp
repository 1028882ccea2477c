// How long the work behind each click takes: a new game, a guess, a whole game, a full render.
#include "app/frmMain.h"
#include "game/evaluation.h"
#include "game/newgame.h"
#include "game/turns.h"

#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace plimso;

class BenchGame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_store.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_store.path());
    }

    void newGame() {
        GameSettings settings;
        GameState state;
        Random random;
        int now = 0;
        QBENCHMARK {
            StartNewGame(settings, state, random, [&] { return ++now; }, {});
        }
    }

    void checkGuess() {
        GameSettings settings;
        GameState state;
        Random random;
        StartNewGame(settings, state, random, [] { return 1; }, {});
        QBENCHMARK {
            state.GuessRow = 1;
            state.GuessText = QStringLiteral("eerie");
            CheckGuess(settings, state, random);
        }
    }

    // The letter-by-letter comparison alone, on a guess with exact, misplaced and absent letters.
    void evaluateGuess() {
        GameSettings settings;
        GameState state;
        Random random;
        StartNewGame(settings, state, random, [] { return 1; }, {});
        QString guess = state.SecretWord;
        std::rotate(guess.begin(), guess.begin() + 1, guess.end());
        guess[0] = u'z';
        state.GuessText = guess;
        SplitGuess(state, settings.WordLength);
        int exact = 0;
        for (qsizetype i = 0; i < guess.size(); ++i)
            exact += guess.at(i) == state.SecretWord.at(i) ? 1 : 0;
        QBENCHMARK {
            const Evaluation evaluation = EvaluateGuess(state, settings.WordLength);
            ClearLetterMarks(state);
            if (evaluation.ExactCount != exact)
                QFAIL("the exact letters were miscounted");
        }
    }

    // One player from a new game to the win: each word is missed once, then found with the
    // second guess, and its numbers are marked, until five in a row stand on the card.
    void wholeGame() {
        GameSettings settings;
        GameState state;
        Random random;
        int now = 0;
        QBENCHMARK {
            StartNewGame(settings, state, random, [&] { return ++now; }, {});
            for (ContinueOutcome outcome = ContinueOutcome::NextTurnStarted;
                 outcome != ContinueOutcome::Win;) {
                state.GuessText = QStringLiteral("zzzzz");
                CheckGuess(settings, state, random);
                state.GuessText = state.SecretWord;
                if (CheckGuess(settings, state, random) != GuessOutcome::WordFound)
                    QFAIL("the secret word was not found");
                outcome = ContinueAfterSuccess(settings, state, random);
            }
        }
    }

    void windowGuessAndRender() {
        TForm1 window([] { return 7; });
        auto *guess = window.findChild<QLineEdit *>("edtGuess");
        QBENCHMARK {
            // A new game clears the grid, so every round starts from the first row.
            window.NewGameClick();
            guess->setText(QStringLiteral("zzzzz"));
            window.EnterGuessClick();
        }
    }

    // The work of one tick of the logo, which runs every second for the whole run, without the
    // repaint it asks for.
    void logoTick() {
        TForm1 window([] { return 7; });
        QBENCHMARK {
            window.Timer2Timer();
        }
    }

private:
    QTemporaryDir m_store;
};

QTEST_MAIN(BenchGame)
#include "bench_game.moc"
