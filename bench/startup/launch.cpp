#include "launch.h"

#include "processstats.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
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
constexpr auto windowTimeout = 15s;
constexpr auto settleAfterTyping = 300ms;

// The client area of both windows, and where in it the game's guess grid lies.
constexpr int clientHeight = 407;
constexpr int gridLeft = 7, gridTop = 15, gridRight = 242, gridBottom = 200;

class FreshHome {
public:
    FreshHome() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "plimso-start-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary home folder");
        m_path = pattern;
        std::filesystem::create_directory(m_path / ".config");
        std::filesystem::create_directory(m_path / "runtime");
        std::filesystem::permissions(m_path / "runtime", std::filesystem::perms::owner_all);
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
std::vector<std::string> environmentFor(const VirtualDisplay &display, const FreshHome &home) {
    std::vector<std::string> environment = {
        "HOME=" + home.path().string(),
        "XDG_CONFIG_HOME=" + (home.path() / ".config").string(),
        "XDG_RUNTIME_DIR=" + (home.path() / "runtime").string(),
        "DISPLAY=" + display.name(),
        "QT_QPA_PLATFORM=xcb",
    };
    for (const char *kept : {"PATH", "LANG"}) {
        if (const char *value = std::getenv(kept))
            environment.push_back(std::string(kept) + "=" + value);
    }
    return environment;
}

std::vector<char *> pointers(std::vector<std::string> &strings) {
    std::vector<char *> result;
    for (std::string &text : strings)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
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
    ~RunningProgram() {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

    pid_t pid() const { return m_pid; }
    Clock::time_point started() const { return m_started; }

private:
    pid_t m_pid = -1;
    Clock::time_point m_started;
};

// Follows the program's top-level windows: which one is mapped first and when it is drawn.
struct WindowWatch {
    std::set<Window> created;
    Window mapped = None;
    Clock::time_point mappedAt{};
    Clock::time_point paintedAt{};
    // While set, the time of the first drawing that touches this rectangle of `mapped`.
    bool watchingRect = false;
    XRectangle rect{};
    Clock::time_point rectDrawnAt{};

    void handle(const VirtualDisplay &display, const XEvent &event, Clock::time_point at) {
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            created.insert(event.xcreatewindow.window);
            XDamageCreate(display.display(), event.xcreatewindow.window,
                          XDamageReportRawRectangles);
        } else if (event.type == MapNotify && mapped == None &&
                   created.contains(event.xmap.window) && !event.xmap.override_redirect) {
            mapped = event.xmap.window;
            mappedAt = at;
        } else if (event.type == display.damageEventBase() + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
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

} // namespace

LaunchResult measureLaunch(VirtualDisplay &display, const Program &program) {
    FreshHome home;
    const auto errorLog = home.path() / "stderr.txt";
    WindowWatch watch;
    const auto handle = [&](const XEvent &event, Clock::time_point at) {
        watch.handle(display, event, at);
    };
    const auto idle = [] { return false; };
    LaunchResult result;
    {
        RunningProgram running(program, environmentFor(display, home), errorLog);
        const auto started = running.started();
        if (!display.pump(started + windowTimeout, handle,
                          [&] { return watch.paintedAt != Clock::time_point{}; }))
            throw std::runtime_error(program.path + " drew no window:\n" + readLog(errorLog));
        result.paintedCpuMs = cpuTimeNs(running.pid()) / 1e6;
        result.mappedMs = msBetween(started, watch.mappedAt);
        result.paintedMs = msBetween(started, watch.paintedAt);

        // Without a window manager nobody activates the window; the keyboard focus does, and
        // so the text cursor blinks as it would on a desktop.
        XSetInputFocus(display.display(), watch.mapped, RevertToPointerRoot, CurrentTime);
        XFlush(display.display());

        display.pump(watch.mappedAt + memoryAfterMap, handle, idle);
        const PrivateMemory memory = privateMemory(running.pid());
        result.privateDirtyMiB = memory.dirtyKiB / 1024.0;
        result.privateAllMiB = memory.allKiB / 1024.0;

        const auto idleCpu = [&](Clock::duration fromMap, Clock::duration span) {
            display.pump(watch.mappedAt + fromMap, handle, idle);
            const auto idleStart = Clock::now();
            const std::int64_t cpuBefore = cpuTimeNs(running.pid());
            display.pump(idleStart + span, handle, idle);
            const std::int64_t cpuAfter = cpuTimeNs(running.pid());
            const double seconds = std::chrono::duration<double>(Clock::now() - idleStart).count();
            return (cpuAfter - cpuBefore) / 1e6 / seconds;
        };
        result.idleCpuMsPerSecond = idleCpu(idleFromMap, idleSpan);
        result.settledIdleCpuMsPerSecond = idleCpu(settledIdleFromMap, settledIdleSpan);

        if (program.typesGuess) {
            for (int i = 0; i < 5; ++i)
                pressKey(display.display(), XK_z);
            display.pump(Clock::now() + settleAfterTyping, handle, idle);

            Window root = None;
            int x = 0, y = 0;
            unsigned width = 0, height = 0, border = 0, depth = 0;
            XGetGeometry(display.display(), watch.mapped, &root, &x, &y, &width, &height, &border,
                         &depth);
            const int menuBar = static_cast<int>(height) - clientHeight;
            watch.rect = {gridLeft, static_cast<short>(menuBar + gridTop), gridRight - gridLeft,
                          gridBottom - gridTop};
            watch.watchingRect = true;
            const auto pressed = Clock::now();
            pressKey(display.display(), XK_Return);
            if (!display.pump(pressed + 2s, handle,
                              [&] { return watch.rectDrawnAt != Clock::time_point{}; }))
                throw std::runtime_error(program.path + " did not draw the guess");
            result.guessRepaintMs = msBetween(pressed, watch.rectDrawnAt);
        }
    }
    // Let the server's news of the ended program pass before the next launch.
    XSync(display.display(), False);
    display.pump(Clock::now(), handle, idle);
    return result;
}

} // namespace startup
