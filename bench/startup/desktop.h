// What a desktop gives the programs started on the virtual display: a session bus of their
// own, a window manager (openbox), and another window to take the focus from them.
#pragma once

#include "virtualdisplay.h"

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace startup {

class Desktop {
public:
    // Starts the bus and the window manager on the display. Throws std::runtime_error when
    // either does not come up.
    explicit Desktop(VirtualDisplay &display);
    ~Desktop();
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    // For the DBUS_SESSION_BUS_ADDRESS of the programs started.
    const std::string &busAddress() const { return m_busAddress; }
    // A small window of the benchmark's own, away from the programs' windows: giving it the
    // keyboard focus leaves a program's window as it is when the player works elsewhere.
    Window otherWindow() const { return m_otherWindow; }
    // Asks the window manager to minimise a top-level window, as its minimise button would.
    void minimise(Window window) const;

private:
    VirtualDisplay &m_display;
    std::filesystem::path m_home;
    pid_t m_bus = -1;
    pid_t m_windowManager = -1;
    std::string m_busAddress;
    Window m_otherWindow = None;
};

} // namespace startup
