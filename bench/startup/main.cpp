// The start-up benchmark: launches the game and a bare Qt window of the same size in turn on a
// private virtual display and prints how they compare. Absolute times vary from machine to
// machine and run to run; the ratios of one run are what counts.
#include "launch.h"
#include "virtualdisplay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using startup::LaunchResult;
using startup::Program;

struct Series {
    std::vector<LaunchResult> runs;

    std::vector<double> values(double LaunchResult::*field) const {
        std::vector<double> list;
        for (const LaunchResult &run : runs)
            list.push_back(run.*field);
        std::sort(list.begin(), list.end());
        return list;
    }
    double median(double LaunchResult::*field) const {
        const auto list = values(field);
        const size_t n = list.size();
        return n % 2 ? list[n / 2] : (list[n / 2 - 1] + list[n / 2]) / 2;
    }
    double minimum(double LaunchResult::*field) const { return values(field).front(); }
    double maximum(double LaunchResult::*field) const { return values(field).back(); }
};

const char *verdict(bool met) {
    return met ? "ok" : "MISSED";
}

void printRow(const char *what, const Series &game, const Series &bare, double LaunchResult::*field,
              const char *target, double limit) {
    std::printf("%-34s %8.2f %8.2f  %8.2f %8.2f", what, game.median(field), game.minimum(field),
                bare.median(field), bare.minimum(field));
    if (bare.median(field) <= 0) {
        std::printf("  %6s\n", "-");
        return;
    }
    const double ratio = game.median(field) / bare.median(field);
    std::printf("  %6.2f", ratio);
    if (target)
        std::printf("   %-7s %s", target, verdict(ratio <= limit));
    std::printf("\n");
}

struct Options {
    int rounds = 11;
    Program game;
    Program bare;
};

Options parse(int argc, char **argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--rounds")
            options.rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (flag == "--game")
            options.game.path = argv[i + 1];
        else if (flag == "--bare")
            options.bare.path = argv[i + 1];
    }
    if (options.game.path.empty() || options.bare.path.empty()) {
        std::fprintf(stderr, "usage: %s --game PROGRAM --bare BARE_WINDOW [--rounds N]\n", argv[0]);
        std::exit(2);
    }
    options.game.typesGuess = true;
    return options;
}

// The game's idle less the bare window with a focused line edit, whose blinking cursor is the
// least a window with a text field does when left alone.
void printIdleAgainstEdit(const char *span, const Series &game, const Series &edit,
                          double LaunchResult::*field, const char *limitNote) {
    const double extra = game.median(field) - edit.median(field);
    std::printf("idle CPU %-13s game minus bare with line edit: %+.2f ms/s   ", span, extra);
    if (limitNote)
        std::printf("%s\n", limitNote);
    else
        std::printf("<= +0.30   %s\n", verdict(extra <= 0.30));
}

} // namespace

int main(int argc, char **argv) {
    const Options options = parse(argc, argv);
    Program bareWithEdit = options.bare;
    bareWithEdit.arguments = {"--line-edit"};
    // Pages of a program that was just built wait in the page cache to be written out; mapped
    // by the program, they would count as its own dirty memory until then.
    sync();
    try {
        startup::VirtualDisplay display;
        std::printf("Start-up on a virtual display (%s): %d rounds of the game, the bare window "
                    "and the bare window with a line edit, in turns\n",
                    display.name().c_str(), options.rounds);
        std::fflush(stdout);
        // One unrecorded round first, so that every program starts from a warm file cache.
        for (const Program *program :
             {&options.game, &options.bare, static_cast<const Program *>(&bareWithEdit)})
            startup::measureLaunch(display, *program);

        Series game, bare, edit;
        const std::vector<std::pair<const Program *, Series *>> order = {
            {&options.game, &game}, {&options.bare, &bare}, {&bareWithEdit, &edit}};
        for (int round = 0; round < options.rounds; ++round) {
            // Each program takes each place in the round in turn, so none always follows the
            // same one.
            for (size_t k = 0; k < order.size(); ++k) {
                const auto &[program, series] = order[(k + round) % order.size()];
                series->runs.push_back(startup::measureLaunch(display, *program));
            }
            std::fprintf(stderr, "\rround %d of %d", round + 1, options.rounds);
        }
        std::fprintf(stderr, "\n");

        std::printf("%-34s %17s  %17s  %6s\n", "", "game", "bare window", "game/");
        std::printf("%-34s %8s %8s  %8s %8s  %6s   %s\n", "", "median", "min", "median", "min",
                    "bare", "target");
        printRow("launch to window mapped (ms)", game, bare, &LaunchResult::mappedMs, nullptr, 0);
        printRow("launch to first paint (ms)", game, bare, &LaunchResult::paintedMs, "<= 1.10",
                 1.10);
        printRow("CPU time to first paint (ms)", game, bare, &LaunchResult::paintedCpuMs, nullptr,
                 0);
        printRow("private dirty memory at 2 s (MiB)", game, bare, &LaunchResult::privateDirtyMiB,
                 "<= 1.25", 1.25);
        printRow("all private memory at 2 s (MiB)", game, bare, &LaunchResult::privateAllMiB,
                 nullptr, 0);
        printRow("idle CPU, 2.5 to 5.5 s (ms/s)", game, bare, &LaunchResult::idleCpuMsPerSecond,
                 nullptr, 0);
        printRow("idle CPU, 6 to 10 s (ms/s)", game, bare, &LaunchResult::settledIdleCpuMsPerSecond,
                 nullptr, 0);
        for (const auto &[what, field] :
             {std::pair{"  bare with line edit, 2.5 to 5.5 s", &LaunchResult::idleCpuMsPerSecond},
              std::pair{"  bare with line edit, 6 to 10 s",
                        &LaunchResult::settledIdleCpuMsPerSecond}})
            std::printf("%-34s %8s %8s  %8.2f %8.2f\n", what, "", "", edit.median(field),
                        edit.minimum(field));
        // Until the logo's timer and the cursor's wake together, the logo has repaints of its own.
        printIdleAgainstEdit("2.5 to 5.5 s,", game, edit, &LaunchResult::idleCpuMsPerSecond,
                             "(timers not yet together: no limit)");
        printIdleAgainstEdit("6 to 10 s,", game, edit, &LaunchResult::settledIdleCpuMsPerSecond,
                             nullptr);
        // The key travels through the X server and back, as a player's would.
        const double guess = game.median(&LaunchResult::guessRepaintMs);
        std::printf("guess: Enter to grid repainted: median %.2f ms, min %.2f, max %.2f   <= 2   "
                    "%s\n",
                    guess, game.minimum(&LaunchResult::guessRepaintMs),
                    game.maximum(&LaunchResult::guessRepaintMs), verdict(guess <= 2.0));
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "start-up benchmark: %s\n", failure.what());
        return 1;
    }
    return 0;
}
