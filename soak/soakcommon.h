// What the model soak and the window soak share: their options, their draws, their report of a
// failure and the shrinking of a failing action list to a shortest one.
#pragma once

#include "game/random.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace plimso::soak {

struct SoakOptions {
    std::uint32_t seed = 0; // run i plays from seed + i
    int runs = 0;
    int actionsPerRun = 0;
    bool verbose = false; // prints every action as it runs
};

// Reads --seed, --runs, --actions and --verbose; a missing seed is taken from the clock.
SoakOptions parseSoakOptions(const QCoreApplication &app, const QString &description,
                             int defaultRuns, int defaultActions);

// Prints a line on standard output at once, so that a crash leaves everything before it.
void say(const QString &line);

inline constexpr int MillisecondsPerDay = 24 * 60 * 60 * 1000;

// The soak's random choices, drawn as the game draws, so that a printed seed replays the same
// actions with any standard library.
class SoakRandom {
public:
    explicit SoakRandom(std::uint32_t seed) { m_random.seed(seed); }

    int below(int bound) { return m_random.below(bound); }
    int timeOfDay() { return below(MillisecondsPerDay); }

private:
    Random m_random;
};

// Where the soak is, told if a sanitizer or a signal stops the process before it can report.
struct Position {
    const char *program = "";
    const char *path = ""; // of the running program, for the replay command
    std::uint32_t seed = 0;
    int action = -1;
};
Position &position();

// Names the soak in its reports, has a crash tell where the soak was, and says what will run:
// "`soakName`: 20 runs of 500 actions, seeds 7 to 26".
void startSoak(const char *program, const QString &soakName, const SoakOptions &options);

// "1200 actions run, 80000 rule checks", for the soak's last line.
QString totals(long long actionsRun, long long checked);

// The first failure with its numbers and quoted texts left out, to tell one kind from another.
QString failureKind(const QStringList &failures);

// Removes actions from a failing list for as long as what is left still fails: first halves,
// then ever smaller pieces, down to single actions. `fails` replays a list from the start.
template <typename Action>
std::vector<Action> shrinkActions(std::vector<Action> actions,
                                  const std::function<bool(const std::vector<Action> &)> &fails) {
    std::size_t pieces = 2;
    while (actions.size() >= 2) {
        const std::size_t size = (actions.size() + pieces - 1) / pieces;
        bool removed = false;
        for (std::size_t start = 0; start < actions.size(); start += size) {
            std::vector<Action> rest(actions.begin(), actions.begin() + std::ptrdiff_t(start));
            rest.insert(rest.end(),
                        actions.begin() + std::ptrdiff_t(std::min(start + size, actions.size())),
                        actions.end());
            if (fails(rest)) {
                actions = std::move(rest);
                removed = true;
                break;
            }
        }
        if (removed) {
            pieces = std::max<std::size_t>(pieces - 1, 2);
        } else {
            if (size == 1)
                break;
            pieces = std::min(pieces * 2, actions.size());
        }
    }
    if (actions.size() == 1 && fails({}))
        actions.clear();
    return actions;
}

// The end of a failed soak: the seed, the first failure, the shortest list and how to replay.
void reportFailure(std::uint32_t seed, int failedAction, const QStringList &failures,
                   const QStringList &shortestList, const QStringList &shortestFailures);

// Shrinks the actions of a failed run to a shortest list that fails the same way and reports
// it. `replay` plays a list from the run's start-up state and returns its failures.
template <typename Action>
void reportFailedRun(std::uint32_t seed, int failedAction, const QStringList &failures,
                     std::vector<Action> actions,
                     const std::function<QStringList(const std::vector<Action> &)> &replay,
                     QString (*describe)(const Action &)) {
    const QString kind = failureKind(failures);
    const std::vector<Action> shortest =
        shrinkActions<Action>(std::move(actions), [&](const std::vector<Action> &candidate) {
            return failureKind(replay(candidate)) == kind;
        });
    QStringList shortestList;
    for (const Action &action : shortest)
        shortestList << describe(action);
    reportFailure(seed, failedAction, failures, shortestList, replay(shortest));
}

} // namespace plimso::soak
