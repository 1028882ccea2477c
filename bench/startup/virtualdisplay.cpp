#include "virtualdisplay.h"

#include "spawn.h"

#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <cerrno>
#include <poll.h>
#include <stdexcept>

namespace startup {

namespace {

// Windows come and go while the benchmark watches them; a request on one that has just gone
// is expected and harmless.
int ignoreXErrors(Display *, XErrorEvent *) {
    return 0;
}

} // namespace

VirtualDisplay::VirtualDisplay() {
    // Xvfb writes the display number it chose to the report descriptor once it accepts clients.
    Started server;
    try {
        server = startHelper({"Xvfb", "-displayfd", ReportDescriptor, "-screen", "0",
                              "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                             {});
    } catch (const std::runtime_error &) {
        throw std::runtime_error("cannot start Xvfb (is the xvfb package installed?)");
    }
    m_server = server.pid;
    if (server.report.empty())
        throw std::runtime_error("Xvfb did not start");
    m_name = ":" + server.report;

    m_display = XOpenDisplay(m_name.c_str());
    if (!m_display)
        throw std::runtime_error("cannot connect to Xvfb at " + m_name);
    XSetErrorHandler(ignoreXErrors);
    int errorBase = 0;
    if (!XDamageQueryExtension(m_display, &m_damageEventBase, &errorBase))
        throw std::runtime_error("the X server has no DAMAGE extension");
    int major = 0, minor = 0;
    if (!XTestQueryExtension(m_display, &errorBase, &errorBase, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
    XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    XSync(m_display, False);
}

VirtualDisplay::~VirtualDisplay() {
    if (m_display)
        XCloseDisplay(m_display);
    stopHelper(m_server);
}

bool VirtualDisplay::pump(Clock::time_point deadline,
                          const std::function<void(const XEvent &, Clock::time_point)> &handle,
                          const std::function<bool()> &done) {
    const int fd = ConnectionNumber(m_display);
    for (;;) {
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            handle(event, Clock::now());
            if (done())
                return true;
        }
        if (done())
            return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd wait{fd, POLLIN, 0};
        // Waking on the deadline's millisecond is enough: events wake the poll at once.
        if (poll(&wait, 1, static_cast<int>(left.count()) + 1) < 0 && errno != EINTR)
            return false;
    }
}

} // namespace startup
