// One measured launch: a program started with a fresh home folder on the virtual display,
// timed to its window's map and first paint, then watched while it idles.
#pragma once

#include "virtualdisplay.h"

#include <string>
#include <vector>

namespace startup {

struct Program {
    std::string path;
    std::vector<std::string> arguments;
    // Types a guess of five letters and Enter once idle, and times the repaint of the grid.
    bool typesGuess = false;
};

struct LaunchResult {
    double mappedMs = 0;  // launch to the top-level window mapped
    double paintedMs = 0; // launch to the first drawing into that window
    // The program's own CPU time when its first drawing is seen: less at the mercy of other
    // work on the machine than the times above.
    double paintedCpuMs = 0;
    double privateDirtyMiB = 0; // 2 s after the map
    double privateAllMiB = 0;
    double idleCpuMsPerSecond = 0;        // 2.5 to 5.5 s after the map
    double settledIdleCpuMsPerSecond = 0; // 6 to 10 s after the map, once its timers wake together
    double guessRepaintMs = -1;           // Enter to the guess grid drawn; -1 when not typed
};

// Throws std::runtime_error when the program shows no window or its guess is not drawn.
LaunchResult measureLaunch(VirtualDisplay &display, const Program &program);

} // namespace startup
