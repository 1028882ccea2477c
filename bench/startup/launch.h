// One measured launch: a program started with a fresh home folder on the virtual desktop,
// timed to its window's map and first paint, then watched while it idles, focused, unfocused
// and minimised.
#pragma once

#include "desktop.h"
#include "virtualdisplay.h"

#include <memory>
#include <string>
#include <vector>

namespace startup {

struct Program {
    std::string path;
    std::vector<std::string> arguments;
    // Types a guess of five letters and Enter once idle, and times the repaint of the grid.
    bool typesGuess = false;
    // Started as a desktop's launcher starts it, with a start-up id in its environment. Only
    // the start-up is measured.
    bool fromLauncher = false;
    // Stops once the memory is read, 2 s after the map: no idle, no guess.
    bool startOnly = false;
    // Stops at the first paint: only the times to the map and the paint and the CPU time.
    bool toFirstPaint = false;
    // What the game finds as its best-score store in the fresh home folder; none when null.
    std::shared_ptr<const std::string> store;
};

// A best-score store as the game writes it at its first start, followed by other programs'
// values until it is at least `bytes` long.
std::string bestScoreStore(std::size_t bytes);

struct LaunchResult {
    double mappedMs = 0;  // launch to the top-level window mapped
    double paintedMs = 0; // launch to the first drawing into that window
    // The CPU time of the whole process, ended threads included, when its first drawing is
    // seen: less at the mercy of other work on the machine than the times above.
    double paintedCpuMs = 0;
    double privateDirtyMiB = 0; // 2 s after the map
    double privateAllMiB = 0;
    // With the keyboard focus: 2.5 to 5.5 s after the map, and 6 to 10 s after it, once its
    // timers wake together.
    double idleCpuMsPerSecond = 0;
    double settledIdleCpuMsPerSecond = 0;
    double unfocusedIdleCpuMsPerSecond = 0; // another window has the focus
    double minimisedIdleCpuMsPerSecond = 0;
    double guessRepaintMs = -1; // Enter to the guess grid drawn; -1 when not typed
};

// Throws std::runtime_error when the program shows no window or its guess is not drawn.
LaunchResult measureLaunch(VirtualDisplay &display, const Desktop &desktop, const Program &program);

struct MessageBoxMemory {
    double afterOneKiB = 0; // private dirty memory once the first box is closed
    double afterAllKiB = 0; // and once the last is
};

// Types a guess too short for the word, then presses Enter `boxes` times, each time closing
// the message box that says so. Throws std::runtime_error when a box does not come or go.
MessageBoxMemory measureMessageBoxes(VirtualDisplay &display, const Desktop &desktop,
                                     const Program &program, int boxes);

} // namespace startup
