// The slow steps of the start-up that need no window, begun on threads of their own.
#pragma once

#include <thread>

namespace plimso {

// Reading the system's font configuration and connecting to the session bus (through which a
// screen reader finds the game) take about as long as connecting to the display. Made before
// the application, this runs them beside that connection instead of after it.
class StartUpAhead {
public:
    StartUpAhead();

    // Returns once the font configuration is read: call it before the first font is used, or
    // the font system would read it a second time.
    void waitForFonts();

private:
    std::jthread m_fonts;
    std::jthread m_bus;
};

} // namespace plimso
