#include "startahead.h"

#include <QDBusConnection>
#include <QThread>

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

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

AheadThread::AheadThread(Task task)
    : m_task(task) {
    // Only the pages the task touches take memory: the size is the C library's own for a
    // thread, so that no task runs short.
    void *stack = mmap(nullptr, StackBytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED)
        return;
    // The lowest page is out of bounds, so that a task that runs off the end stops there.
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    pthread_attr_t attributes;
    bool made = mprotect(stack, page, PROT_NONE) == 0 && pthread_attr_init(&attributes) == 0;
    if (made) {
        made = pthread_attr_setstack(&attributes, static_cast<char *>(stack) + page,
                                     StackBytes - page) == 0 &&
               pthread_create(&m_thread, &attributes, &AheadThread::run, this) == 0;
        pthread_attr_destroy(&attributes);
    }
    if (!made) {
        munmap(stack, StackBytes);
        return;
    }
    m_stack = stack;
    m_started = true;
}

AheadThread::~AheadThread() {
    join();
}

void *AheadThread::run(void *self) {
    static_cast<AheadThread *>(self)->m_task();
    return nullptr;
}

void AheadThread::join() {
    if (!m_stack)
        return;
    pthread_join(m_thread, nullptr);
    // A stack that the program gave its thread is the program's to free, once joined.
    munmap(m_stack, StackBytes);
    m_stack = nullptr;
}

StartUpAhead::StartUpAhead() {
    // The first thread that Qt sees becomes its main thread: that must be this one, not the
    // thread that reaches the bus.
    QThread::currentThread();
    m_fonts.emplace([] { FcInit(); });
    m_bus.emplace([] { QDBusConnection::sessionBus(); });
}

void StartUpAhead::waitForFonts() {
    m_fonts->join();
}

} // namespace plimso
