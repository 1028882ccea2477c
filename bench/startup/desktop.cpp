/*
 * Builds the surroundings in which the measured programs run, in an order that matters: a
 * temporary home folder, a session bus whose reported address joins the environment, then the
 * window manager started with that environment. The constructor returns only after the window
 * manager has announced itself on the root window and a spare window has been requested. The
 * destructor takes these down in reverse.
 */
#include "desktop.h"

#include "spawn.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <vector>

namespace startup {

namespace {

using namespace std::chrono_literals;

constexpr auto windowManagerTimeout = 10s;

// A successful call is not enough: Xlib also returns Success for a property that does not exist,
// with a count of 0. One item read means a window manager has set it.
bool windowManagerRuns(Display *display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    const bool found =
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &after, &data) == Success &&
        count == 1;
    if (data)
        XFree(data);
    return found;
}

} // namespace

Desktop::Desktop(VirtualDisplay &display)
    : m_display(display) {
    // mkdtemp replaces the X's in place, so afterwards the string holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "plimso-desk-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a home folder for the session bus");
    m_home = pattern;
    std::vector<std::string> environment = {
        "HOME=" + m_home.string(),
        "XDG_RUNTIME_DIR=" + m_home.string(),
        "DISPLAY=" + display.name(),
    };
    if (const char *path = std::getenv("PATH"))
        environment.push_back(std::string("PATH=") + path);

    // The bus starts the services asked for on it, as a desktop's does: the accessibility
    // bus's launcher is one that every Qt program asks for.
    const Started bus = startHelper({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                     "--print-address", ReportDescriptor},
                                    environment);
    m_bus = bus.pid;
    if (bus.report.empty())
        throw std::runtime_error("the session bus (dbus-daemon) did not start");
    m_busAddress = bus.report;
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + m_busAddress);

    m_windowManager = startHelper({"openbox", "--sm-disable"}, environment).pid;
    const auto deadline = Clock::now() + windowManagerTimeout;
    while (!windowManagerRuns(display.display())) {
        if (Clock::now() > deadline)
            throw std::runtime_error("the window manager (openbox) did not start");
        std::this_thread::sleep_for(20ms);
    }

    // In the screen's bottom right-hand corner, clear of the programs' windows in the middle.
    Display *x = display.display();
    m_otherWindow = XCreateSimpleWindow(x, DefaultRootWindow(x), 1140, 880, 100, 100, 0, 0,
                                        WhitePixel(x, DefaultScreen(x)));
    XStoreName(x, m_otherWindow, "Elsewhere");
    XMapWindow(x, m_otherWindow);
    // Waits until the server has processed the requests, so the window exists before its id is
    // handed out.
    XSync(x, False);
}

Desktop::~Desktop() {
    if (m_otherWindow != None) {
        XDestroyWindow(m_display.display(), m_otherWindow);
        XSync(m_display.display(), False);
    }
    stopHelper(m_windowManager);
    stopHelper(m_bus);
    // With an error code, a failed removal is not thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_home, ignored);
}

void Desktop::minimise(Window window) const {
    Display *x = m_display.display();
    // This only sends a request to the window manager; measureLaunch waits for the unmap event
    // before it counts idle time.
    XIconifyWindow(x, window, DefaultScreen(x));
    XFlush(x);
}

} // namespace startup
