#include "launch.h"

#include "processstats.h"
#include "spawn.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace startup {

namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;

// When, after the window is mapped, the steady state is looked at. The logo's first two steps
// (one and two seconds after start) are over before the idle time is counted.
constexpr auto memoryAfterMap = 2s;
constexpr auto idleFromMap = 2500ms;
constexpr auto idleSpan = 3s;
// Qt moves each coarse timer by up to a twentieth of its interval a tick, until it wakes on a
// whole half second. The text cursor's blink (a 500 ms timer started when the window gets the
// focus) and the logo's 1 s timer each need up to five seconds for it; from then on they wake
// together and share one repaint. Idle time counted after that is the idle of a window left
// alone.
constexpr auto settledIdleFromMap = 6s;
constexpr auto settledIdleSpan = 4s;
// Once the focus has gone, and once the window is minimised: what the change itself costs
// (the window's repaint as inactive, the window manager's news) is over before the count.
constexpr auto settleAfterChange = 1s;
constexpr auto unfocusedIdleSpan = 3s;
constexpr auto minimisedIdleSpan = 3s;
constexpr auto windowTimeout = 15s;
constexpr auto boxTimeout = 2s;
constexpr auto boxRetry = 250ms;
constexpr auto settleAfterTyping = 300ms;
constexpr auto settleBeforeMemory = 1s;

// The client area of both windows, and where in it the game's guess grid lies.
constexpr int clientHeight = 407;
constexpr int gridLeft = 7, gridTop = 15, gridRight = 242, gridBottom = 200;

class FreshHome {
public:
    explicit FreshHome(const std::shared_ptr<const std::string> &store) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "plimso-start-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary home folder");
        m_path = pattern;
        std::filesystem::create_directory(m_path / ".config");
        std::filesystem::create_directory(m_path / "runtime");
        std::filesystem::permissions(m_path / "runtime", std::filesystem::perms::owner_all);
        if (store) {
            std::filesystem::create_directory(m_path / ".config" / "Kestrane");
            std::ofstream(m_path / ".config" / "Kestrane" / "Plimso.conf", std::ios::binary)
                << *store;
        }
    }
    ~FreshHome() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    FreshHome(const FreshHome &) = delete;
    FreshHome &operator=(const FreshHome &) = delete;
    const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A clean environment: nothing of the caller's Qt or desktop settings leaks into the program.
std::vector<std::string> environmentFor(const VirtualDisplay &display, const Desktop &desktop,
                                        const FreshHome &home, const Program &program) {
    std::vector<std::string> environment = {
        "HOME=" + home.path().string(),
        "XDG_CONFIG_HOME=" + (home.path() / ".config").string(),
        "XDG_RUNTIME_DIR=" + (home.path() / "runtime").string(),
        "DISPLAY=" + display.name(),
        "DBUS_SESSION_BUS_ADDRESS=" + desktop.busAddress(),
        "QT_QPA_PLATFORM=xcb",
    };
    // A launcher's id names the launch; the window manager shows the launch as busy until the
    // program's first window ends it.
    static int launches = 0;
    if (program.fromLauncher)
        environment.push_back("DESKTOP_STARTUP_ID=plimso-bench-" + std::to_string(++launches) +
                              "_TIME0");
    for (const char *kept : {"PATH", "LANG"}) {
        if (const char *value = std::getenv(kept))
            environment.push_back(std::string(kept) + "=" + value);
    }
    return environment;
}

class RunningProgram {
public:
    RunningProgram(const Program &program, std::vector<std::string> environment,
                   const std::filesystem::path &errorLog) {
        std::vector<std::string> argv{program.path};
        argv.insert(argv.end(), program.arguments.begin(), program.arguments.end());
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        m_started = Clock::now();
        const int spawned = posix_spawn(&m_pid, program.path.c_str(), &actions, nullptr,
                                        pointers(argv).data(), pointers(environment).data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            throw std::runtime_error("cannot start " + program.path);
    }
    ~RunningProgram() { stop(); }
    void stop() {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

    pid_t pid() const { return m_pid; }
    Clock::time_point started() const { return m_started; }

private:
    pid_t m_pid = -1;
    Clock::time_point m_started;
};

// Whether the window is one of the program's own, not a frame of the window manager's or the
// benchmark's own: Qt names its process on each of its windows.
bool belongsTo(Display *display, Window window, pid_t pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    bool own = false;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        own = static_cast<pid_t>(*reinterpret_cast<unsigned long *>(data)) == pid;
    if (data)
        XFree(data);
    return own;
}

// Follows the program's top-level windows: which one is mapped first and when it is drawn,
// and any other that it shows later, such as a message box.
struct WindowWatch {
    pid_t pid = -1;
    std::set<Window> created;
    Window mapped = None;
    Clock::time_point mappedAt{};
    Clock::time_point paintedAt{};
    bool mainUnmapped = false;
    // While set, the time of the first drawing that touches this rectangle of `mapped`.
    bool watchingRect = false;
    XRectangle rect{};
    Clock::time_point rectDrawnAt{};
    // The last other window of the program that was mapped, and what became of it.
    Window box = None;
    bool boxShown = false;
    bool boxPainted = false;

    void handle(const VirtualDisplay &display, const XEvent &event, Clock::time_point at) {
        Display *x = display.display();
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            const Window window = event.xcreatewindow.window;
            created.insert(window);
            // A window manager takes the window into a frame of its own, out of the root's
            // sight: its own events say when it is mapped and unmapped.
            XSelectInput(x, window, StructureNotifyMask);
            XDamageCreate(x, window, XDamageReportRawRectangles);
        } else if (event.type == MapNotify && !event.xmap.override_redirect &&
                   created.contains(event.xmap.window)) {
            const Window window = event.xmap.window;
            if (window == mapped || !belongsTo(x, window, pid))
                return;
            if (mapped == None) {
                mapped = window;
                mappedAt = at;
            } else {
                box = window;
                boxShown = true;
                boxPainted = false;
            }
        } else if (event.type == UnmapNotify) {
            if (event.xunmap.window == mapped)
                mainUnmapped = true;
            else if (event.xunmap.window == box)
                boxShown = false;
        } else if (event.type == display.damageEventBase() + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
            if (damage.drawable == box && boxShown)
                boxPainted = true;
            if (damage.drawable != mapped || mapped == None)
                return;
            if (paintedAt == Clock::time_point{})
                paintedAt = at;
            if (watchingRect && rectDrawnAt == Clock::time_point{} && touches(damage.area))
                rectDrawnAt = at;
        }
    }

    bool touches(const XRectangle &area) const {
        return area.x < rect.x + rect.width && rect.x < area.x + area.width &&
               area.y < rect.y + rect.height && rect.y < area.y + area.height;
    }
};

void pressKey(Display *display, KeySym symbol) {
    const KeyCode code = XKeysymToKeycode(display, symbol);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

std::string readLog(const std::filesystem::path &path) {
    std::ifstream log(path);
    return {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
}

double msBetween(Clock::time_point from, Clock::time_point to) {
    return Milliseconds(to - from).count();
}

// A program running on the display, its windows followed as it goes.
class Session {
public:
    Session(VirtualDisplay &display, const Desktop &desktop, const Program &program)
        : m_display(display)
        , m_program(program)
        , m_home(program.store)
        , m_running(program, environmentFor(display, desktop, m_home, program), errorLog()) {
        m_watch.pid = m_running.pid();
    }
    ~Session() {
        // Let the server's news of the ended program pass before the next launch.
        m_running.stop();
        XSync(x(), False);
        pumpFor(0s);
    }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    Display *x() const { return m_display.display(); }
    pid_t pid() const { return m_running.pid(); }
    Clock::time_point started() const { return m_running.started(); }
    WindowWatch &watch() { return m_watch; }

    // Waits until `done` holds; throws with `failure` and the program's errors at the deadline.
    void pumpUntil(Clock::time_point deadline, const std::function<bool()> &done,
                   const std::string &failure) {
        if (!waitFor(deadline, done))
            throw std::runtime_error(m_program.path + " " + failure + ":\n" + readLog(errorLog()));
    }
    // Whether `done` held by the deadline.
    bool waitFor(Clock::time_point deadline, const std::function<bool()> &done) {
        return m_display.pump(deadline, handler(), done);
    }
    void pumpTill(Clock::time_point until) {
        m_display.pump(until, handler(), [] { return false; });
    }
    void pumpFor(Clock::duration span) { pumpTill(Clock::now() + span); }

    // The process's CPU time over the span, in milliseconds a second.
    double cpuPerSecond(Clock::duration span) {
        const auto from = Clock::now();
        const std::int64_t before = cpuTimeNs(pid());
        pumpTill(from + span);
        const std::int64_t after = cpuTimeNs(pid());
        const double seconds = std::chrono::duration<double>(Clock::now() - from).count();
        return (after - before) / 1e6 / seconds;
    }

    double privateDirtyKiB() const { return double(privateMemory(pid()).dirtyKiB); }

    void focus(Window window) {
        XSetInputFocus(x(), window, RevertToPointerRoot, CurrentTime);
        XSync(x(), False);
    }

private:
    std::function<void(const XEvent &, Clock::time_point)> handler() {
        return [this](const XEvent &event, Clock::time_point at) {
            m_watch.handle(m_display, event, at);
        };
    }
    std::filesystem::path errorLog() const { return m_home.path() / "stderr.txt"; }

    VirtualDisplay &m_display;
    const Program &m_program;
    FreshHome m_home;
    WindowWatch m_watch;
    RunningProgram m_running;
};

void waitForFirstPaint(Session &session) {
    session.pumpUntil(
        session.started() + windowTimeout,
        [&] { return session.watch().paintedAt != Clock::time_point{}; }, "drew no window");
}

double timeGuess(Session &session) {
    WindowWatch &watch = session.watch();
    for (int i = 0; i < 5; ++i)
        pressKey(session.x(), XK_z);
    session.pumpFor(settleAfterTyping);

    Window root = None;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(session.x(), watch.mapped, &root, &x, &y, &width, &height, &border, &depth);
    const int menuBar = static_cast<int>(height) - clientHeight;
    watch.rect = {gridLeft, static_cast<short>(menuBar + gridTop), gridRight - gridLeft,
                  gridBottom - gridTop};
    watch.watchingRect = true;
    const auto pressed = Clock::now();
    pressKey(session.x(), XK_Return);
    session.pumpUntil(
        pressed + 2s, [&] { return watch.rectDrawnAt != Clock::time_point{}; },
        "did not draw the guess");
    return msBetween(pressed, watch.rectDrawnAt);
}

// Gives the window the focus and presses Enter until `done` holds. Until the last message box's
// own event loop has ended, the window takes no keys: a key pressed too soon is lost.
void pressUntil(Session &session, Window window, const std::function<bool()> &done,
                const std::string &failure) {
    const auto given = Clock::now() + boxTimeout;
    for (;;) {
        session.focus(window);
        pressKey(session.x(), XK_Return);
        if (session.waitFor(std::min(given, Clock::now() + boxRetry), done))
            return;
        if (Clock::now() >= given)
            throw std::runtime_error(failure);
    }
}

} // namespace

std::string bestScoreStore(std::size_t bytes) {
    std::string store = "[General]\n";
    for (const char *pattern : {"4", "5", "Out", "X", "Box"})
        for (const char *length : {"", "6", "7"})
            store += std::string("Name") + pattern + length + "=Kestrane\nScore" + pattern +
                     length + "=25\n";
    // Sections of a hundred recent files each, as a program that shares the file might keep.
    for (int section = 0; store.size() < bytes; ++section) {
        store += "\n[Recent" + std::to_string(section) + "]\n";
        for (int file = 0; file < 100; ++file)
            store += "file" + std::to_string(file) + "=/home/player/Documents/letters/file " +
                     std::to_string(section * 100 + file) + " of the year.txt\n";
    }
    return store;
}

LaunchResult measureLaunch(VirtualDisplay &display, const Desktop &desktop,
                           const Program &program) {
    LaunchResult result;
    Session session(display, desktop, program);
    WindowWatch &watch = session.watch();
    waitForFirstPaint(session);
    result.paintedCpuMs = cpuTimeNs(session.pid()) / 1e6;
    result.mappedMs = msBetween(session.started(), watch.mappedAt);
    result.paintedMs = msBetween(session.started(), watch.paintedAt);
    if (program.fromLauncher || program.toFirstPaint)
        return result;

    // The window manager gives a new window the focus, but may take its time: give it at once,
    // so that the text cursor blinks from the same moment in every launch.
    session.focus(watch.mapped);
    session.pumpTill(watch.mappedAt + memoryAfterMap);
    const PrivateMemory memory = privateMemory(session.pid());
    result.privateDirtyMiB = memory.dirtyKiB / 1024.0;
    result.privateAllMiB = memory.allKiB / 1024.0;
    if (program.startOnly)
        return result;

    session.pumpTill(watch.mappedAt + idleFromMap);
    result.idleCpuMsPerSecond = session.cpuPerSecond(idleSpan);
    session.pumpTill(watch.mappedAt + settledIdleFromMap);
    result.settledIdleCpuMsPerSecond = session.cpuPerSecond(settledIdleSpan);

    if (program.typesGuess)
        result.guessRepaintMs = timeGuess(session);

    session.focus(desktop.otherWindow());
    session.pumpFor(settleAfterChange);
    result.unfocusedIdleCpuMsPerSecond = session.cpuPerSecond(unfocusedIdleSpan);

    desktop.minimise(watch.mapped);
    session.pumpUntil(
        Clock::now() + windowTimeout, [&] { return watch.mainUnmapped; }, "was not minimised");
    session.pumpFor(settleAfterChange);
    result.minimisedIdleCpuMsPerSecond = session.cpuPerSecond(minimisedIdleSpan);
    return result;
}

MessageBoxMemory measureMessageBoxes(VirtualDisplay &display, const Desktop &desktop,
                                     const Program &program, int boxes) {
    MessageBoxMemory result;
    Session session(display, desktop, program);
    WindowWatch &watch = session.watch();
    waitForFirstPaint(session);
    session.focus(watch.mapped);
    session.pumpTill(watch.mappedAt + memoryAfterMap);
    // One letter: shorter than any word, so that every Enter shows the box that says so.
    pressKey(session.x(), XK_a);
    for (int i = 1; i <= boxes; ++i) {
        const std::string which = " at the " + std::to_string(i) + "th Enter";
        pressUntil(
            session, watch.mapped, [&] { return watch.boxShown && watch.boxPainted; },
            "showed no message box for a short guess" + which);
        // The box's OK button has the focus in the box.
        pressUntil(
            session, watch.box, [&] { return !watch.boxShown; },
            "did not close its message box" + which);
        if (i == 1) {
            session.pumpFor(settleBeforeMemory);
            result.afterOneKiB = session.privateDirtyKiB();
        }
    }
    session.pumpFor(settleBeforeMemory);
    result.afterAllKiB = session.privateDirtyKiB();
    return result;
}

} // namespace startup
