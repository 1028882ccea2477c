// A private X server (Xvfb) for the benchmark, and one connection to it that watches every
// top-level window: when it is created, mapped and drawn.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>

namespace startup {

using Clock = std::chrono::steady_clock;

class VirtualDisplay {
public:
    // Starts Xvfb on a free display number and connects to it. Throws std::runtime_error when
    // the server does not come up or lacks the DAMAGE or XTEST extension.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    // ":N", for the DISPLAY of the programs started on it.
    const std::string &name() const { return m_name; }
    Display *display() const { return m_display; }
    int damageEventBase() const { return m_damageEventBase; }

    // Hands every event to `handle` until `done` holds or the deadline passes; returns whether
    // `done` held. Each event is seen with the time it was read.
    bool pump(Clock::time_point deadline,
              const std::function<void(const XEvent &, Clock::time_point)> &handle,
              const std::function<bool()> &done);

private:
    std::string m_name;
    pid_t m_server = -1;
    Display *m_display = nullptr;
    int m_damageEventBase = 0;
};

} // namespace startup
