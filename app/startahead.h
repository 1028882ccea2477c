// The slow steps of the start-up that need no window, begun on threads of their own.
#pragma once

#include <QThread>

#include <memory>
#include <thread>

namespace plimso {

// Made first thing in main(), before the application. Reading the system's font configuration
// and connecting to the session bus (through which a screen reader finds the game) take about
// as long as connecting to the display; begun here, they run beside it instead of after it.
class StartUpAhead {
public:
    StartUpAhead();
    ~StartUpAhead();
    StartUpAhead(const StartUpAhead &) = delete;
    StartUpAhead &operator=(const StartUpAhead &) = delete;

    // Returns once the font configuration is read: call it before the first font is used, or
    // the font system would read it a second time.
    void waitForFonts();

private:
    std::thread m_fonts;
    std::unique_ptr<QThread> m_bus;
};

} // namespace plimso
