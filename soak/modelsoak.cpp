// Random play of the rules alone, from seeds, with every rule of the game checked after every
// action. Options: --seed, --runs, --actions, --verbose; see the README.
#include "soakcommon.h"

#include "game/evaluation.h"
#include "game/newgame.h"
#include "game/options.h"
#include "game/turns.h"
#include "tests/invariants/invariants.h"

#include <QCoreApplication>

#include <stdexcept>

using namespace plimso;
using namespace plimso::soak;

namespace {

enum class Kind {
    GuessSecret,     // the secret word as it stands
    GuessUpperCase,  // the secret word in capitals
    GuessNearSecret, // the secret word with one letter replaced
    GuessRepeat,     // the last guess of the grid again, or the secret word on an empty grid
    GuessText,       // a text of the guess field's characters, cut to the word length
    GuessShort,      // fewer letters than the word length
    ContinueSuccess,
    ContinueFailure,
    NewGame,
    OnePlayer,
    TwoPlayers,
    FiveLetters,
    SixLetters,
    SevenLetters,
    FourCorners,
    FiveInARow,
    Blackout,
    BoxMeIn,
    XMarksTheSpot,
    FreeSquare1,
    FreeSquare2,
};

struct Action {
    Kind kind = Kind::NewGame;
    QString text;  // the typed text, or the replacing letter
    int place = 0; // the replaced letter, or the short guess's length
    int time = 0;  // the time of day a new game started by this action seeds from
};

// The characters the guess field lets through, capitals included.
const QString FieldCharacters =
    QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                   "\u00e0\u00e9\u00f1\u00fc ,-.");

QString describe(const Action &action) {
    const QString clock = QStringLiteral(" (clock %1)").arg(action.time);
    switch (action.kind) {
    case Kind::GuessSecret:
        return QStringLiteral("guess the secret word");
    case Kind::GuessUpperCase:
        return QStringLiteral("guess the secret word in capitals");
    case Kind::GuessNearSecret:
        return QStringLiteral("guess the secret word with letter %1 made \"%2\"")
            .arg(action.place + 1)
            .arg(action.text);
    case Kind::GuessRepeat:
        return QStringLiteral("guess the last guess again");
    case Kind::GuessText:
        return QStringLiteral("guess \"%1\" (cut to the word length)").arg(action.text);
    case Kind::GuessShort:
        return QStringLiteral("guess \"%1\", too short").arg(action.text);
    case Kind::ContinueSuccess:
        return QStringLiteral("Continue on the success panel") + clock;
    case Kind::ContinueFailure:
        return QStringLiteral("Continue on the failure panel");
    case Kind::NewGame:
        return QStringLiteral("New Game") + clock;
    case Kind::OnePlayer:
        return QStringLiteral("1 Player") + clock;
    case Kind::TwoPlayers:
        return QStringLiteral("2 Players") + clock;
    case Kind::FiveLetters:
        return QStringLiteral("5 Letter Words") + clock;
    case Kind::SixLetters:
        return QStringLiteral("6 Letter Words") + clock;
    case Kind::SevenLetters:
        return QStringLiteral("7 Letter Words") + clock;
    case Kind::FourCorners:
        return QStringLiteral("4 Corners") + clock;
    case Kind::FiveInARow:
        return QStringLiteral("5 in a Row") + clock;
    case Kind::Blackout:
        return QStringLiteral("Black Out") + clock;
    case Kind::BoxMeIn:
        return QStringLiteral("Box Me In") + clock;
    case Kind::XMarksTheSpot:
        return QStringLiteral("X Marks the Spot") + clock;
    case Kind::FreeSquare1:
        return QStringLiteral("Free Square of player 1") + clock;
    case Kind::FreeSquare2:
        return QStringLiteral("Free Square of player 2") + clock;
    }
    return {};
}

// One game as the window holds it, driven by actions. The option commands do what the menu
// does with them: a command whose check mark is already set does nothing.
class ModelGame {
public:
    explicit ModelGame(int startTime)
        : m_time(startTime) {
        startNewGame();
    }

    const GameSettings &settings() const { return m_settings; }
    const GameState &state() const { return m_state; }

    // What the play came to, to show that the soak reaches every ending.
    struct Tally {
        long long wordsFound = 0;
        long long wordsFailed = 0;
        long long gamesWon = 0;
    };
    const Tally &tally() const { return m_tally; }

    void apply(const Action &action) {
        m_time = action.time;
        switch (action.kind) {
        case Kind::GuessSecret:
            guess(m_state.SecretWord);
            break;
        case Kind::GuessUpperCase:
            guess(m_state.SecretWord.toUpper());
            break;
        case Kind::GuessNearSecret: {
            QString word = m_state.SecretWord;
            if (!word.isEmpty())
                word[action.place % word.size()] = action.text.at(0);
            guess(word);
            break;
        }
        case Kind::GuessRepeat:
            guess(lastGuess());
            break;
        case Kind::GuessText:
            guess(action.text);
            break;
        case Kind::GuessShort:
            guess(action.text.left(m_settings.WordLength - 1));
            break;
        case Kind::ContinueSuccess:
            // The button can be pressed only while its panel shows.
            if (m_state.PanelYesVisible &&
                ContinueAfterSuccess(m_settings, m_state, m_random) == ContinueOutcome::Win) {
                ++m_tally.gamesWon;
                startNewGame();
            }
            break;
        case Kind::ContinueFailure:
            if (m_state.PanelSorryVisible)
                ContinueAfterFailure(m_settings, m_state, m_random);
            break;
        case Kind::NewGame:
            startNewGame();
            break;
        case Kind::OnePlayer:
            apply(choosePlayerCount(m_settings, 1));
            break;
        case Kind::TwoPlayers:
            apply(choosePlayerCount(m_settings, 2));
            break;
        case Kind::FiveLetters:
            apply(chooseWordLength(m_settings, 5));
            break;
        case Kind::SixLetters:
            apply(chooseWordLength(m_settings, 6));
            break;
        case Kind::SevenLetters:
            apply(chooseWordLength(m_settings, 7));
            break;
        case Kind::FourCorners:
            apply(choosePattern(m_settings, m_state, Pattern::FourCorners));
            break;
        case Kind::FiveInARow:
            apply(choosePattern(m_settings, m_state, Pattern::FiveInARow));
            break;
        case Kind::Blackout:
            apply(choosePattern(m_settings, m_state, Pattern::Blackout));
            break;
        case Kind::BoxMeIn:
            apply(choosePattern(m_settings, m_state, Pattern::BoxMeIn));
            break;
        case Kind::XMarksTheSpot:
            apply(choosePattern(m_settings, m_state, Pattern::XMarksTheSpot));
            break;
        case Kind::FreeSquare1:
            apply(toggleFreeSquare(m_settings, 1));
            break;
        case Kind::FreeSquare2:
            // Its menu is enabled only while two play.
            if (m_settings.PlayerCount == 2)
                apply(toggleFreeSquare(m_settings, 2));
            break;
        }
    }

private:
    void startNewGame() {
        StartNewGame(m_settings, m_state, m_random, [this] { return m_time; }, {});
    }

    void guess(const QString &text) {
        // The field holds at most the word length, as the window's field does.
        m_state.GuessText = text.left(m_settings.WordLength);
        switch (CheckGuess(m_settings, m_state, m_random)) {
        case GuessOutcome::WordFound:
            ++m_tally.wordsFound;
            break;
        case GuessOutcome::WordFailed:
            ++m_tally.wordsFailed;
            break;
        default:
            break;
        }
    }

    QString lastGuess() const {
        if (m_state.GuessRow <= 1 || m_state.GuessRow > GridRows + 1)
            return m_state.SecretWord;
        QString text;
        for (int column = 1; column <= m_settings.WordLength; ++column)
            text += m_state.gridCell(m_state.GuessRow - 1, column).Letter;
        return text;
    }

    void apply(OptionChange change) {
        if (change == OptionChange::NewGame)
            startNewGame();
    }

    int m_time;
    Tally m_tally;
    Random m_random;
    GameSettings m_settings;
    GameState m_state;
};

// Random actions, more often the ones that move a game on: a shown panel is mostly continued,
// and a found word is the commonest guess, so that games are won.
class ActionSource {
public:
    explicit ActionSource(std::uint32_t seed)
        : m_random(seed) {}

    int startTime() { return m_random.timeOfDay(); }

    Action next(const GameState &state) {
        Action action;
        action.time = m_random.timeOfDay();
        const bool panel = state.PanelYesVisible || state.PanelSorryVisible;
        if (panel && below(100) < 80) {
            action.kind = state.PanelYesVisible ? Kind::ContinueSuccess : Kind::ContinueFailure;
            return action;
        }
        const int roll = below(1000);
        if (roll < 300) {
            action.kind = Kind::GuessSecret;
        } else if (roll < 340) {
            action.kind = Kind::GuessUpperCase;
        } else if (roll < 560) {
            action.kind = Kind::GuessNearSecret;
            action.place = below(GridColumns);
            action.text = randomText(1);
        } else if (roll < 620) {
            action.kind = Kind::GuessRepeat;
        } else if (roll < 760) {
            action.kind = Kind::GuessText;
            action.text = randomText(GridColumns);
        } else if (roll < 820) {
            action.kind = Kind::GuessShort;
            action.text = randomText(below(GridColumns));
        } else if (roll < 880) {
            action.kind = Kind::ContinueSuccess;
        } else if (roll < 920) {
            action.kind = Kind::ContinueFailure;
        } else if (roll < 940) {
            action.kind = Kind::NewGame;
        } else {
            // The twelve option commands, evenly.
            action.kind = static_cast<Kind>(static_cast<int>(Kind::OnePlayer) + below(12));
        }
        return action;
    }

private:
    int below(int bound) { return m_random.below(bound); }

    QString randomText(int length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += FieldCharacters.at(below(int(FieldCharacters.size())));
        return text;
    }

    SoakRandom m_random;
};

struct Outcome {
    QStringList failures;  // empty when every action kept every rule
    int failedAction = -1; // 0-based index of the action after which a rule broke
    long long checked = 0; // single rules looked at
    std::vector<Action> played;
    ModelGame::Tally tally;
};

QStringList failuresAfter(const ModelGame &game, long long &checked) {
    InvariantReport report = checkGameInvariants(game.settings(), game.state());
    checked += report.checked;
    return report.failures;
}

// Plays from the start-up state up to `count` actions, each chosen by next(state, i) from the
// state it meets; stops at the first action that breaks a rule or throws.
template <typename Next> Outcome play(int startTime, int count, Next next, bool verbose) {
    Outcome outcome;
    try {
        ModelGame game(startTime);
        outcome.failures = failuresAfter(game, outcome.checked);
        for (int i = 0; i < count && outcome.failures.isEmpty(); ++i) {
            position().action = i;
            outcome.failedAction = i;
            outcome.played.push_back(next(game.state(), i));
            if (verbose)
                say(QStringLiteral("%1. %2").arg(i + 1).arg(describe(outcome.played.back())));
            game.apply(outcome.played.back());
            outcome.failures = failuresAfter(game, outcome.checked);
        }
        outcome.tally = game.tally();
    } catch (const std::exception &error) {
        outcome.failures = {QStringLiteral("exception: %1").arg(error.what())};
    }
    if (outcome.failures.isEmpty())
        outcome.failedAction = -1;
    return outcome;
}

QStringList replay(int startTime, const std::vector<Action> &actions) {
    return play(
               startTime, int(actions.size()),
               [&](const GameState &, int i) { return actions.at(std::size_t(i)); }, false)
        .failures;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const SoakOptions options = parseSoakOptions(
        app, QStringLiteral("Random play of the game's rules, checked after every action."), 1000,
        1000);
    startSoak("plimso_modelsoak", QStringLiteral("model soak"), options);

    long long actionsRun = 0;
    long long checked = 0;
    ModelGame::Tally tally;
    for (int run = 0; run < options.runs; ++run) {
        const std::uint32_t seed = options.seed + std::uint32_t(run);
        position().seed = seed;
        ActionSource source(seed);
        const int startTime = source.startTime();

        // The actions depend on the state they meet, so they are drawn as the game goes.
        const Outcome outcome = play(
            startTime, options.actionsPerRun,
            [&](const GameState &state, int) { return source.next(state); }, options.verbose);
        actionsRun += qsizetype(outcome.played.size());
        checked += outcome.checked;
        tally.wordsFound += outcome.tally.wordsFound;
        tally.wordsFailed += outcome.tally.wordsFailed;
        tally.gamesWon += outcome.tally.gamesWon;
        if (outcome.failures.isEmpty())
            continue;

        reportFailedRun<Action>(
            seed, outcome.failedAction, outcome.failures, outcome.played,
            [&](const std::vector<Action> &actions) { return replay(startTime, actions); },
            describe);
        say(totals(actionsRun, checked) + QStringLiteral(", before the failure"));
        return 1;
    }
    say(QStringLiteral("model soak passed: %1, no failure").arg(totals(actionsRun, checked)));
    say(QStringLiteral("the play found %1 words, failed %2 and won %3 games")
            .arg(tally.wordsFound)
            .arg(tally.wordsFailed)
            .arg(tally.gamesWon));
    return 0;
}
