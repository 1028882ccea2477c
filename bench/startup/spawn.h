// Starting the helper programs of the benchmark: the X server, the session bus, the window
// manager.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace startup {

// The argument that stands for the descriptor a program writes its first report to.
inline constexpr const char *ReportDescriptor = "{report}";

struct Started {
    pid_t pid = -1;
    // The first line the program wrote to its report descriptor, where an argument asked for
    // one; empty when it wrote none within ten seconds.
    std::string report;
};

// Starts `argv[0]`, found on the PATH, with the environment given (the benchmark's own when
// empty) and its output thrown away. Throws std::runtime_error when it cannot be started.
Started startHelper(std::vector<std::string> argv, const std::vector<std::string> &environment);

// Stops a helper started above and waits for it to end.
void stopHelper(pid_t pid);

// Lists of strings as the NULL-ended arrays that exec takes.
std::vector<char *> pointers(std::vector<std::string> &strings);

} // namespace startup
