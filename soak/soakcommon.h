// What the model soak and the window soak share: their options, their report of a failure and
// the shrinking of a failing action list to a shortest one.
#pragma once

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

// Where the soak is, told if a sanitizer or a signal stops the process before it can report.
struct Position {
    const char *program = "";
    std::uint32_t seed = 0;
    int action = -1;
};
Position &position();
void reportCrashesAtPosition();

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
void reportFailure(const QString &program, std::uint32_t seed, int failedAction,
                   const QStringList &failures, const QStringList &shortestList,
                   const QStringList &shortestFailures);

} // namespace plimso::soak
