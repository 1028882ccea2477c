// The slow steps of the start-up that need no window, begun on threads of their own.
#pragma once

#include <thread>

namespace plimso {

// The variables through which a desktop launcher tells the program of its launch
// (`DESKTOP_STARTUP_ID` on X11, `XDG_ACTIVATION_TOKEN` on Wayland), which the window system's
// code takes out of the environment once it has read them.
inline constexpr const char *LauncherVariables[] = {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"};

// Moves the launcher variables that are set to the end of the environment, with their values.
// Call it before any thread starts. The C library takes a variable out by moving the entries
// after it up one place: with these last, taking one out moves at most the other of them, and
// so a thread that reads the environment meanwhile (the font configuration, the bus library)
// finds every variable it looks for.
void putLauncherVariablesLast();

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
