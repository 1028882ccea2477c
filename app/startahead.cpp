#include "startahead.h"

#include <QDBusConnection>
#include <QThread>

#include <fontconfig/fontconfig.h>

namespace plimso {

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
