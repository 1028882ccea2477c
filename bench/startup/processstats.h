// What a running process costs: its private memory, from /proc, and its CPU time.
#pragma once

#include <cstdint>
#include <sys/types.h>

namespace startup {

struct PrivateMemory {
    // Written by the process itself (heap, stacks, relocated data): what it costs the machine.
    std::int64_t dirtyKiB = -1;
    // Dirty plus clean pages of files that no other process maps at the moment, such as the
    // parts of the Qt libraries it alone has read; this share depends on what else runs.
    std::int64_t allKiB = -1;
};

// From smaps_rollup; -1 where unreadable.
PrivateMemory privateMemory(pid_t pid);

// CPU time so far of the whole process in nanoseconds, the threads that have ended included;
// -1 when it cannot be read.
std::int64_t cpuTimeNs(pid_t pid);

} // namespace startup
