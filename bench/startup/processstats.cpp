#include "processstats.h"

#include <fstream>
#include <sstream>
#include <string>
#include <time.h>

namespace startup {

PrivateMemory privateMemory(pid_t pid) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    if (!rollup)
        return {};
    PrivateMemory memory{0, 0};
    std::string line;
    while (std::getline(rollup, line)) {
        if (!line.starts_with("Private_"))
            continue;
        std::istringstream fields(line.substr(line.find(':') + 1));
        std::int64_t kib = 0;
        fields >> kib;
        memory.allKiB += kib;
        if (!line.starts_with("Private_Clean"))
            memory.dirtyKiB += kib;
    }
    return memory;
}

std::int64_t cpuTimeNs(pid_t pid) {
    // The process's own CPU clock counts every thread it ever had, those that have ended too.
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &time) != 0)
        return -1;
    return std::int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace startup
