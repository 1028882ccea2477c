// The start-up benchmark: launches the game and a bare Qt window of the same size in turn on a
// private virtual desktop and prints how they compare. Absolute times vary from machine to
// machine and run to run; the ratios and differences of one run are what counts. Exits with 1
// when a target is missed, so that it can guard a change.
#include "desktop.h"
#include "launch.h"
#include "virtualdisplay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t BigStoreBytes = 15'000'000;

using startup::LaunchResult;
using startup::Program;

double medianOf(std::vector<double> list) {
    std::sort(list.begin(), list.end());
    const size_t n = list.size();
    return n % 2 ? list[n / 2] : (list[n / 2 - 1] + list[n / 2]) / 2;
}

struct Series {
    std::vector<LaunchResult> runs;

    std::vector<double> values(double LaunchResult::*field) const {
        std::vector<double> list;
        for (const LaunchResult &run : runs)
            list.push_back(run.*field);
        std::sort(list.begin(), list.end());
        return list;
    }
    double median(double LaunchResult::*field) const { return medianOf(values(field)); }
    double minimum(double LaunchResult::*field) const { return values(field).front(); }
    double maximum(double LaunchResult::*field) const { return values(field).back(); }
};

// Every target checked, and how many were missed.
struct Targets {
    int checked = 0;
    int missed = 0;

    const char *verdict(bool met) {
        ++checked;
        if (!met)
            ++missed;
        return met ? "ok" : "MISSED";
    }
};

void printRow(const char *what, const Series &game, const Series &bare, double LaunchResult::*field,
              Targets &targets, const char *target = nullptr, double limit = 0) {
    std::printf("%-38s %8.2f %8.2f  %8.2f %8.2f", what, game.median(field), game.minimum(field),
                bare.median(field), bare.minimum(field));
    if (bare.median(field) <= 0) {
        std::printf("  %6s\n", "-");
        return;
    }
    // Three decimals, so that a ratio just above its limit does not print as the limit itself.
    const double ratio = game.median(field) / bare.median(field);
    std::printf("  %6.3f", ratio);
    if (target)
        std::printf("   %-7s %s", target, targets.verdict(ratio <= limit));
    std::printf("\n");
}

// A figure against a limit of its own, not against the bare window's.
void printLimit(const char *what, double value, const char *unit, const char *target, bool met,
                Targets &targets) {
    std::printf("%-62s %+8.2f %-5s  %-9s %s\n", what, value, unit, target, targets.verdict(met));
}

struct Options {
    int rounds = 11;
    // Further rounds that launch the four start-ups, and the game with its two stores, only to
    // their first paint. A median of a dozen launches moves by several hundredths from run to
    // run, as much as a start-up target allows; these quick launches make the figures to the
    // first paint steady enough to judge.
    int startRounds = 0;
    int boxes = 300;
    int boxLaunches = 3;
    // Only the start-up and the memory at 2 s: quicker, for a change that touches no more.
    bool startOnly = false;
    unsigned seed = std::random_device{}();
    Program game;
    Program bare;
};

Options parse(int argc, char **argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--start-only") {
            options.startOnly = true;
            continue;
        }
        if (i + 1 == argc)
            break;
        const char *value = argv[++i];
        if (flag == "--rounds")
            options.rounds = std::max(1, std::atoi(value));
        else if (flag == "--start-rounds")
            options.startRounds = std::max(0, std::atoi(value));
        else if (flag == "--boxes")
            options.boxes = std::max(2, std::atoi(value));
        else if (flag == "--seed")
            options.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        else if (flag == "--game")
            options.game.path = value;
        else if (flag == "--bare")
            options.bare.path = value;
    }
    if (options.game.path.empty() || options.bare.path.empty()) {
        std::fprintf(stderr,
                     "usage: %s --game PROGRAM --bare BARE_WINDOW [--rounds N] [--start-rounds N] "
                     "[--boxes N] [--seed N] [--start-only]\n",
                     argv[0]);
        std::exit(2);
    }
    options.game.typesGuess = !options.startOnly;
    options.game.startOnly = options.bare.startOnly = options.startOnly;
    return options;
}

struct Entry {
    Program program;
    Series series;
    // The launches to the first paint alone.
    Series starts;

    // Every launch that timed the start-up.
    Series startUp() const {
        Series all = series;
        all.runs.insert(all.runs.end(), starts.runs.begin(), starts.runs.end());
        return all;
    }
};

void printTable(const Entry &game, const Entry &bare, const Entry &edit, const Entry &gameLaunched,
                const Entry &bareLaunched, bool startOnly, Targets &targets) {
    std::printf("%-38s %17s  %17s  %6s\n", "", "game", "bare window", "game/");
    std::printf("%-38s %8s %8s  %8s %8s  %6s   %s\n", "", "median", "min", "median", "min", "bare",
                "target");
    const Series gameStart = game.startUp();
    const Series bareStart = bare.startUp();
    const Series gameLaunchedStart = gameLaunched.startUp();
    const Series bareLaunchedStart = bareLaunched.startUp();
    printRow("launch to window mapped (ms)", gameStart, bareStart, &LaunchResult::mappedMs,
             targets);
    printRow("launch to first paint (ms)", gameStart, bareStart, &LaunchResult::paintedMs, targets,
             "<= 1.05", 1.05);
    printRow("  started by a launcher (ms)", gameLaunchedStart, bareLaunchedStart,
             &LaunchResult::paintedMs, targets, "<= 1.10", 1.10);
    printRow("CPU time to first paint (ms)", gameStart, bareStart, &LaunchResult::paintedCpuMs,
             targets, "<= 1.10", 1.10);
    printRow("  started by a launcher (ms)", gameLaunchedStart, bareLaunchedStart,
             &LaunchResult::paintedCpuMs, targets);
    printRow("private dirty memory at 2 s (MiB)", game.series, bare.series,
             &LaunchResult::privateDirtyMiB, targets, "<= 1.15", 1.15);
    printRow("all private memory at 2 s (MiB)", game.series, bare.series,
             &LaunchResult::privateAllMiB, targets);
    if (startOnly) {
        std::printf("\n(--start-only: idle, the guess and message boxes not measured)\n");
        return;
    }
    struct IdleRow {
        const char *what;
        double LaunchResult::*field;
    };
    const IdleRow idleRows[] = {
        {"idle CPU, focused, 2.5 to 5.5 s (ms/s)", &LaunchResult::idleCpuMsPerSecond},
        {"idle CPU, focused, 6 to 10 s (ms/s)", &LaunchResult::settledIdleCpuMsPerSecond},
        {"idle CPU, unfocused (ms/s)", &LaunchResult::unfocusedIdleCpuMsPerSecond},
        {"idle CPU, minimised (ms/s)", &LaunchResult::minimisedIdleCpuMsPerSecond},
    };
    for (const IdleRow &row : idleRows)
        printRow(row.what, game.series, bare.series, row.field, targets);
    for (const IdleRow &row : idleRows) {
        std::printf("  bare with line edit, %-16.16s %8s %8s  %8.2f %8.2f\n",
                    row.what + std::string_view("idle CPU, ").size(), "", "",
                    edit.series.median(row.field), edit.series.minimum(row.field));
    }
    std::printf("\n");

    // The bare window with a focused line edit blinks its cursor as the game does: the least
    // a window with a text field costs when left alone with the focus.
    const auto extra = [&](double LaunchResult::*field) {
        return game.series.median(field) - edit.series.median(field);
    };
    std::printf(
        "%-62s %+8.2f %-5s  %s\n", "idle, focused, 2.5 to 5.5 s: game minus bare with line edit",
        extra(&LaunchResult::idleCpuMsPerSecond), "ms/s", "(timers not yet together: no limit)");
    const double settled = extra(&LaunchResult::settledIdleCpuMsPerSecond);
    printLimit("idle, focused, 6 to 10 s: game minus bare with line edit", settled, "ms/s",
               "<= +0.30", settled <= 0.30, targets);
    const double unfocused = game.series.median(&LaunchResult::unfocusedIdleCpuMsPerSecond);
    printLimit("idle, unfocused: game", unfocused, "ms/s", "<= 0.30", unfocused <= 0.30, targets);
    const double minimised = game.series.median(&LaunchResult::minimisedIdleCpuMsPerSecond);
    printLimit("idle, minimised: game", minimised, "ms/s", "<= 0.02", minimised <= 0.02, targets);
}

// The first paint with a store grown to 15 MB against the same game's with a store of its own
// thirty values: the window stays blank while the store is read.
void printStoreRow(const Entry &normalStore, const Entry &bigStore, Targets &targets) {
    if (normalStore.starts.runs.empty()) {
        std::printf("\n(--start-rounds 0: the first paint with a 15 MB store not measured)\n");
        return;
    }
    std::printf("\n%-38s %17s  %17s  %6s\n", "", "15 MB store", "normal store", "15 MB/");
    std::printf("%-38s %8s %8s  %8s %8s  %6s   %s\n", "", "median", "min", "median", "min",
                "normal", "target");
    printRow("launch to first paint (ms)", bigStore.starts, normalStore.starts,
             &LaunchResult::paintedMs, targets, "<= 1.50", 1.50);
}

void measureBoxes(startup::VirtualDisplay &display, const startup::Desktop &desktop,
                  const Program &game, const Options &options, Targets &targets) {
    const std::string what = "private dirty memory after " + std::to_string(options.boxes) +
                             " message boxes minus after one";
    std::vector<double> growth;
    std::vector<startup::MessageBoxMemory> runs;
    try {
        for (int i = 0; i < options.boxLaunches; ++i) {
            runs.push_back(startup::measureMessageBoxes(display, desktop, game, options.boxes));
            growth.push_back(runs.back().afterAllKiB - runs.back().afterOneKiB);
            std::fprintf(stderr, "\rmessage boxes: launch %d of %d", i + 1, options.boxLaunches);
        }
        std::fprintf(stderr, "\n");
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "\n");
        std::printf("%-62s %8s %-5s  %-9s %s\n  (%s)\n", what.c_str(), "-", "KiB", "<= +200",
                    targets.verdict(false), failure.what());
        return;
    }
    const double median = medianOf(growth);
    printLimit(what.c_str(), median, "KiB", "<= +200", median <= 200, targets);
    std::printf("  (median of %d launches; after one box:", options.boxLaunches);
    for (const auto &run : runs)
        std::printf(" %.0f", run.afterOneKiB);
    std::printf(" KiB; growth:");
    for (double kib : growth)
        std::printf(" %+.0f", kib);
    std::printf(" KiB)\n");
}

} // namespace

int main(int argc, char **argv) {
    const Options options = parse(argc, argv);
    Entry game{options.game, {}, {}};
    Entry bare{options.bare, {}, {}};
    Entry edit{options.bare, {}, {}};
    edit.program.arguments = {"--line-edit"};
    Entry gameLaunched{options.game, {}, {}};
    gameLaunched.program.fromLauncher = true;
    Entry bareLaunched{options.bare, {}, {}};
    bareLaunched.program.fromLauncher = true;
    // The game's start with the store that it writes itself, and with one that other programs'
    // values have grown to 15 MB: timed to the first paint only.
    Entry normalStore{options.game, {}, {}};
    normalStore.program.store = std::make_shared<const std::string>(startup::bestScoreStore(0));
    Entry bigStore{options.game, {}, {}};
    bigStore.program.store =
        std::make_shared<const std::string>(startup::bestScoreStore(BigStoreBytes));
    std::vector<Entry *> order = {&game, &bare, &edit, &gameLaunched, &bareLaunched};
    // The bare window with a line edit is the yardstick of idle only.
    if (options.startOnly)
        std::erase(order, &edit);

    // Pages of a program that was just built wait in the page cache to be written out; mapped
    // by the program, they would count as its own dirty memory until then.
    sync();
    Targets targets;
    try {
        startup::VirtualDisplay display;
        startup::Desktop desktop(display);
        std::printf("Start-up on a virtual desktop (%s: openbox and a private session bus): %d "
                    "rounds of the game and the bare window, plain,%s and both started by a "
                    "launcher, in an order shuffled each round (--seed %u); then %d rounds of "
                    "the four start-ups and of the game with a store of its own and one of "
                    "15 MB to their first paint only, counted in the lines of the map and the "
                    "first paint and in the line of the stores\n",
                    display.name().c_str(), options.rounds,
                    options.startOnly ? "" : " with a line edit,", options.seed,
                    options.startRounds);
        std::fflush(stdout);
        // One unrecorded round first, so that every program starts from a warm file cache and
        // the bus has started what it starts on demand.
        for (const Entry *entry : order)
            startup::measureLaunch(display, desktop, entry->program);
        for (const Entry *entry : {&normalStore, &bigStore}) {
            Program toPaint = entry->program;
            toPaint.toFirstPaint = true;
            startup::measureLaunch(display, desktop, toPaint);
        }

        std::mt19937 shuffler(options.seed);
        for (int round = 0; round < options.rounds; ++round) {
            // No program always follows the same one.
            std::shuffle(order.begin(), order.end(), shuffler);
            for (Entry *entry : order)
                entry->series.runs.push_back(
                    startup::measureLaunch(display, desktop, entry->program));
            std::fprintf(stderr, "\rround %d of %d", round + 1, options.rounds);
        }
        std::fprintf(stderr, "\n");

        std::vector<Entry *> starting = {&game,         &bare,        &gameLaunched,
                                         &bareLaunched, &normalStore, &bigStore};
        for (int round = 0; round < options.startRounds; ++round) {
            std::shuffle(starting.begin(), starting.end(), shuffler);
            for (Entry *entry : starting) {
                Program toPaint = entry->program;
                toPaint.toFirstPaint = true;
                toPaint.typesGuess = false;
                entry->starts.runs.push_back(startup::measureLaunch(display, desktop, toPaint));
            }
            std::fprintf(stderr, "\rstart-up round %d of %d", round + 1, options.startRounds);
        }
        if (options.startRounds > 0)
            std::fprintf(stderr, "\n");

        printTable(game, bare, edit, gameLaunched, bareLaunched, options.startOnly, targets);
        printStoreRow(normalStore, bigStore, targets);
        if (!options.startOnly) {
            // The key travels through the X server and back, as a player's would.
            const double guess = game.series.median(&LaunchResult::guessRepaintMs);
            std::printf(
                "guess: Enter to grid repainted: median %.2f ms, min %.2f, max %.2f %13s  %-9s "
                "%s\n",
                guess, game.series.minimum(&LaunchResult::guessRepaintMs),
                game.series.maximum(&LaunchResult::guessRepaintMs), "", "<= 2",
                targets.verdict(guess <= 2.0));
            std::fflush(stdout);
            measureBoxes(display, desktop, game.program, options, targets);
        }
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "start-up benchmark: %s\n", failure.what());
        return 2;
    }

    std::printf("\n%d of %d targets met. ", targets.checked - targets.missed, targets.checked);
    if (targets.missed == 0) {
        std::printf("\n");
        return 0;
    }
    std::printf("MISSED: in this run the game's figure is beyond the target on that line (a "
                "ratio to the bare window's median, or a limit of its own). One run can miss by "
                "chance on a busy machine; run again when it is quieter before deciding. The "
                "benchmark exits with 1.\n");
    return 1;
}
