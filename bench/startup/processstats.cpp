#include "processstats.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
    std::int64_t total = 0;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto &task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        std::int64_t runNs = 0;
        if (schedstat >> runNs)
            total += runNs;
    }
    return total;
}

} // namespace startup
