// How long the work behind each click takes: a new game, a guess, a turn, a full render.
#include "app/frmMain.h"
#include "game/evaluation.h"
#include "game/newgame.h"
#include "game/turns.h"

#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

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

private:
    QTemporaryDir m_store;
};

QTEST_MAIN(BenchGame)
#include "bench_game.moc"
