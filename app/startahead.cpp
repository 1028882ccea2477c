#include "startahead.h"

#include <QDBusConnection>
#include <QThread>

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <string>

namespace plimso {

void putLauncherVariablesLast() {
    for (const char *name : LauncherVariables) {
        const char *value = std::getenv(name);
        if (!value)
            continue;
        // A variable that is set again goes to the end.
        const std::string kept = value;
        unsetenv(name);
        setenv(name, kept.c_str(), 1);
    }
}

StartUpAhead::StartUpAhead() {
    // The first thread that Qt sees becomes its main thread: that must be this one, not the
    // thread that reaches the bus.
    QThread::currentThread();
    m_fonts = std::jthread([] { FcInit(); });
    m_bus = std::jthread([] { QDBusConnection::sessionBus(); });
}

void StartUpAhead::waitForFonts() {
    if (m_fonts.joinable())
        m_fonts.join();
}

} // namespace plimso
