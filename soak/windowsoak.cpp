// Random play through the real main window, offscreen: keys, clicks, menu commands, dialogs
// opened and closed, with every modal dialog and message box answered as it appears, and every
// rule of the game checked after every action. Options as the model soak's; see the README.
#include "soakcommon.h"
#include "windowrun.h"

#include <QApplication>
#include <QtGlobal>

#include <array>
#include <map>

using namespace plimso;
using namespace plimso::soak;

namespace {

const QString Typed = QStringLiteral("abcdefghijklmnopqrstuvwxyzAEIOU\u00e9\u00df ,-.1!?\u0130");

const std::array MenuItems{"NewGame",     "BestScores1", "N01",      "N02",
                           "N05",         "N06",         "N07",      "FourCorners1",
                           "FiveinaRow1", "BlackOut1",   "BoxMeIn1", "XMarkstheSpot1",
                           "FreeSquare1", "FreeSquare2", "Contents", "About"};
const std::array Controls{"EnterGuess", "btnPanelYes", "btnPanelSorry", "edtGuess", "L11",
                          "L35",        "W1",          "LabelPlayer",   "Logo",     "BestMeter"};

struct KeyPress {
    int key;
    Qt::KeyboardModifiers modifiers;
};
// Keys that edit, move the focus or press a button, and keys that reach the menu, most of
// which start a new game and so are kept rarer, so that games are played to their end.
const std::array EditingKeys{
    KeyPress{Qt::Key_Return, {}},
    KeyPress{Qt::Key_Return, {}},
    KeyPress{Qt::Key_Enter, {}},
    KeyPress{Qt::Key_Space, {}},
    KeyPress{Qt::Key_Tab, {}},
    KeyPress{Qt::Key_Backtab, Qt::ShiftModifier},
    KeyPress{Qt::Key_Escape, {}},
    KeyPress{Qt::Key_Backspace, {}},
    KeyPress{Qt::Key_Left, {}},
    KeyPress{Qt::Key_Down, {}},
    KeyPress{Qt::Key_A, Qt::ControlModifier},
};
const std::array CommandKeys{
    KeyPress{Qt::Key_F1, {}},
    KeyPress{Qt::Key_F2, {}},
    KeyPress{Qt::Key_F3, {}},
    KeyPress{Qt::Key_F5, {}},
    KeyPress{Qt::Key_F6, {}},
    KeyPress{Qt::Key_F7, {}},
    KeyPress{Qt::Key_G, Qt::AltModifier},
    KeyPress{Qt::Key_F, Qt::AltModifier},
    KeyPress{Qt::Key_H, Qt::AltModifier},
    KeyPress{Qt::Key_P, Qt::AltModifier},
};

class ActionSource {
public:
    explicit ActionSource(std::uint32_t seed)
        : m_random(seed) {}

    int startTime() { return m_random.timeOfDay(); }

    Action next() {
        Action action;
        action.time = m_random.timeOfDay();
        const int roll = below(100);
        if (roll < 20) {
            action.kind = Kind::TypeSecret;
        } else if (roll < 38) {
            action.kind = Kind::TypeMiss;
            action.key = below(GridColumns);
            action.text = Typed.at(below(int(Typed.size())));
        } else if (roll < 45) {
            action.kind = Kind::TypeText;
            const int length = below(9);
            for (int i = 0; i < length; ++i)
                action.text += Typed.at(below(int(Typed.size())));
        } else if (roll < 73) {
            pressKey(action, EditingKeys);
        } else if (roll < 78) {
            pressKey(action, CommandKeys);
        } else if (roll < 84) {
            action.kind = Kind::Menu;
            action.text = QLatin1String(MenuItems.at(std::size_t(below(int(MenuItems.size())))));
        } else if (roll < 97) {
            action.kind = Kind::Click;
            action.text = QLatin1String(Controls.at(std::size_t(below(int(Controls.size())))));
        } else if (roll < 99) {
            action.kind = Kind::CloseHelp;
        } else {
            action.kind = Kind::Exit;
        }
        return action;
    }

private:
    int below(int bound) { return m_random.below(bound); }

    template <std::size_t N> void pressKey(Action &action, const std::array<KeyPress, N> &keys) {
        const KeyPress press = keys.at(std::size_t(below(int(N))));
        action.kind = Kind::Key;
        action.key = press.key;
        action.modifiers = press.modifiers;
    }

    SoakRandom m_random;
};

struct Outcome {
    QStringList failures;
    int failedAction = -1;
    long long checked = 0;
    std::map<QString, int> modalsAnswered;
    long long wordsFound = 0;
    long long gamesStarted = 0;
};

// Plays the actions on a fresh window and stops at the first that breaks a rule.
Outcome play(std::uint32_t seed, int startTime, const std::vector<Action> &actions, bool verbose) {
    Outcome outcome;
    WindowRun run(seed, startTime);
    InvariantReport report = run.check();
    outcome.checked += report.checked;
    outcome.failures = report.failures;
    for (std::size_t i = 0; i < actions.size() && outcome.failures.isEmpty(); ++i) {
        position().action = int(i);
        outcome.failedAction = int(i);
        if (verbose)
            say(QStringLiteral("%1. %2").arg(i + 1).arg(describe(actions[i])));
        const bool panelBefore = run.window().state().PanelYesVisible;
        const int wordBefore = run.window().state().WordCount;
        run.apply(actions[i]);
        outcome.wordsFound += !panelBefore && run.window().state().PanelYesVisible;
        outcome.gamesStarted += run.window().state().WordCount < wordBefore;
        report = run.check();
        outcome.checked += report.checked;
        outcome.failures = report.failures;
    }
    if (outcome.failures.isEmpty())
        outcome.failedAction = -1;
    outcome.modalsAnswered = run.modalsAnswered();
    return outcome;
}

// The offscreen platform says so each time the window asks for something it has no window
// system for (size hints, raising, a keyboard grab): a thousand such lines would bury the
// soak's result and any warning that matters. They are counted and summed up at the end
// instead; every other message goes through as it is.
const QString PlatformLacks = QStringLiteral("This plugin does not support ");
std::map<QString, int> lackedFeatures;
QtMessageHandler passOn = nullptr;

void countPlatformLacks(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg && message.startsWith(PlatformLacks)) {
        ++lackedFeatures[message.mid(PlatformLacks.size())];
        return;
    }
    passOn(type, context, message);
}

QString lackedFeaturesSummary() {
    QStringList features;
    for (const auto &[feature, count] : lackedFeatures)
        features << QStringLiteral("%1 %2").arg(feature).arg(count);
    return QStringLiteral("the offscreen platform lacked: %1")
        .arg(features.isEmpty() ? QStringLiteral("nothing") : features.join(QStringLiteral(", ")));
}

} // namespace

int main(int argc, char *argv[]) {
    passOn = qInstallMessageHandler(countPlatformLacks);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Closing the window for Exit must not end the soak.
    QApplication::setQuitOnLastWindowClosed(false);
    const SoakOptions options = parseSoakOptions(
        app, QStringLiteral("Random play through the main window, checked after every action."), 20,
        500);
    startSoak("plimso_windowsoak", QStringLiteral("window soak"), options);

    long long actionsRun = 0;
    long long checked = 0;
    std::map<QString, int> modals;
    long long wordsFound = 0;
    long long gamesEnded = 0;
    for (int run = 0; run < options.runs; ++run) {
        const std::uint32_t seed = options.seed + std::uint32_t(run);
        position().seed = seed;
        ActionSource source(seed);
        const int startTime = source.startTime();
        // What the window does never steers the choice of actions, so they are drawn first.
        std::vector<Action> actions;
        for (int i = 0; i < options.actionsPerRun; ++i)
            actions.push_back(source.next());

        const Outcome outcome = play(seed, startTime, actions, options.verbose);
        actionsRun +=
            outcome.failedAction < 0 ? qsizetype(actions.size()) : outcome.failedAction + 1;
        checked += outcome.checked;
        for (const auto &[name, count] : outcome.modalsAnswered)
            modals[name] += count;
        wordsFound += outcome.wordsFound;
        gamesEnded += outcome.gamesStarted;
        if (outcome.failures.isEmpty())
            continue;

        actions.resize(std::size_t(outcome.failedAction + 1));
        reportFailedRun<Action>(
            seed, outcome.failedAction, outcome.failures, actions,
            [&](const std::vector<Action> &candidate) {
                return play(seed, startTime, candidate, false).failures;
            },
            describe);
        say(totals(actionsRun, checked) + QStringLiteral(", before the failure"));
        return 1;
    }
    QStringList answered;
    for (const auto &[name, count] : modals)
        answered << QStringLiteral("%1 %2").arg(count).arg(name);
    say(QStringLiteral("window soak passed: %1, no failure").arg(totals(actionsRun, checked)));
    say(QStringLiteral("modal windows answered: %1").arg(answered.join(QStringLiteral(", "))));
    say(lackedFeaturesSummary());
    say(QStringLiteral("the play found %1 words and started %2 games afresh")
            .arg(wordsFound)
            .arg(gamesEnded));
    return 0;
}
