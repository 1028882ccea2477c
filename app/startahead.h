// The slow steps of the start-up that need no window, begun on threads of their own.
#pragma once

#include <cstddef>
#include <optional>
#include <pthread.h>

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

// Runs a task on a thread of its own, on a stack that goes back to the system once the thread
// is joined. The C library keeps the stacks of the threads it made for threads to come, and the
// last pages that a thread used stay in memory as long as the program runs: 8 to 16 KiB for
// each start-up task. Where no such thread can be made, the task is not run at all: each is
// only a head start on work that is done anyway when it is first needed.
class AheadThread {
public:
    using Task = void (*)();
    explicit AheadThread(Task task);
    ~AheadThread();
    AheadThread(const AheadThread &) = delete;
    AheadThread &operator=(const AheadThread &) = delete;

    // Whether the task was started (and, if joined, has ended).
    bool started() const { return m_started; }
    // Returns once the task has ended; at once when it was never started, or joined before.
    void join();

    static constexpr std::size_t StackBytes = std::size_t(8) << 20;

private:
    static void *run(void *self);

    Task m_task;
    pthread_t m_thread{};
    void *m_stack = nullptr; // the whole mapping, guard page included, while the thread runs
    bool m_started = false;
};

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
    std::optional<AheadThread> m_fonts;
    std::optional<AheadThread> m_bus;
};

} // namespace plimso
