#include "startahead.h"

#include <QDBusConnection>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

namespace plimso {

StartUpAhead::StartUpAhead() {
    // The threads share the program's one heap, so that what they leave behind (the font
    // configuration, the bus connection) does not hold a heap of its own for the whole run.
    mallopt(M_ARENA_MAX, 1);
    m_fonts = std::thread([] { FcInit(); });
    // A QThread made here, not a plain thread: the first thread that Qt sees becomes its main
    // thread, and that must be this one.
    m_bus.reset(QThread::create([] { QDBusConnection::sessionBus(); }));
    m_bus->start();
}

StartUpAhead::~StartUpAhead() {
    waitForFonts();
    m_bus->wait();
}

void StartUpAhead::waitForFonts() {
    if (m_fonts.joinable())
        m_fonts.join();
}

} // namespace plimso
