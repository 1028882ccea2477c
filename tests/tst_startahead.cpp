// The launcher's variables moved to the end of the environment before the start-up threads run,
// so that the window system's taking them out moves no variable another thread may be reading;
// and the start-up threads, whose stacks go back to the system once they are joined.
#include "app/startahead.h"

#include <QTest>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

bool isLauncherVariable(const char *entry) {
    for (const char *name : plimso::LauncherVariables) {
        const std::size_t length = std::strlen(name);
        if (std::strncmp(entry, name, length) == 0 && entry[length] == '=')
            return true;
    }
    return false;
}

std::vector<char *> entries() {
    std::vector<char *> list;
    for (char **entry = environ; *entry; ++entry)
        list.push_back(*entry);
    return list;
}

// Whether the page that holds the address is mapped into this process. Asking the kernel
// allocates nothing, so nothing can have been mapped there meanwhile.
bool isMapped(std::uintptr_t address) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    void *start = reinterpret_cast<void *>(address & ~(page - 1));
    return msync(start, page, MS_ASYNC) == 0 || errno != ENOMEM;
}

std::atomic<std::uintptr_t> taskFrame{0};

// Uses half a megabyte of its stack, more than the smallest a thread may have, and says where
// its frame was.
void deepTask() {
    volatile char deep[512 * 1024];
    deep[0] = 1;
    deep[sizeof deep - 1] = 1;
    taskFrame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

} // namespace

class TestStartAhead : public QObject {
    Q_OBJECT

private slots:
    void launcherVariablesGoLast_data();
    void launcherVariablesGoLast();
    void aheadThreadGivesItsStackBack();
};

void TestStartAhead::launcherVariablesGoLast_data() {
    QTest::addColumn<bool>("startupId");
    QTest::addColumn<bool>("activationToken");
    QTest::newRow("X11 launcher") << true << false;
    QTest::newRow("Wayland launcher") << false << true;
    QTest::newRow("both") << true << true;
    QTest::newRow("no launcher") << false << false;
}

void TestStartAhead::launcherVariablesGoLast() {
    QFETCH(bool, startupId);
    QFETCH(bool, activationToken);
    for (const char *name : plimso::LauncherVariables)
        unsetenv(name);
    // Set before other variables, as a launcher's would stand among those it passes on.
    if (activationToken)
        setenv("XDG_ACTIVATION_TOKEN", "token-1", 1);
    if (startupId)
        setenv("DESKTOP_STARTUP_ID", "launcher-42_TIME1234", 1);
    setenv("PLIMSO_TEST_AFTER", "after", 1);

    std::vector<std::string> othersBefore;
    for (const char *entry : entries()) {
        if (!isLauncherVariable(entry))
            othersBefore.emplace_back(entry);
    }

    plimso::putLauncherVariablesLast();

    const std::vector<char *> moved = entries();
    const std::size_t launchers = std::size_t(startupId) + std::size_t(activationToken);
    QCOMPARE(moved.size(), othersBefore.size() + launchers);
    for (std::size_t i = 0; i < othersBefore.size(); ++i)
        QCOMPARE(std::string(moved.at(i)), othersBefore.at(i));
    for (std::size_t i = othersBefore.size(); i < moved.size(); ++i)
        QVERIFY2(isLauncherVariable(moved.at(i)), moved.at(i));
    QCOMPARE(qgetenv("DESKTOP_STARTUP_ID"),
             QByteArray(startupId ? "launcher-42_TIME1234" : nullptr));
    QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray(activationToken ? "token-1" : nullptr));

    // The window system takes them out one by one: every other entry keeps its place.
    for (const char *name : plimso::LauncherVariables) {
        unsetenv(name);
        const std::vector<char *> after = entries();
        QVERIFY(after.size() >= othersBefore.size());
        for (std::size_t i = 0; i < othersBefore.size(); ++i)
            QCOMPARE(after.at(i), moved.at(i));
    }
    QCOMPARE(entries().size(), othersBefore.size());
    unsetenv("PLIMSO_TEST_AFTER");
}

void TestStartAhead::aheadThreadGivesItsStackBack() {
    taskFrame = 0;
    plimso::AheadThread thread(&deepTask);
    QVERIFY(thread.started());
    thread.join();
    // The task has run to its end by then, on a stack that is no longer the process's.
    const std::uintptr_t frame = taskFrame;
    QVERIFY(frame != 0);
    QVERIFY2(!isMapped(frame), "the thread's stack is still mapped after the join");
    // A second join returns at once.
    thread.join();
}

QTEST_APPLESS_MAIN(TestStartAhead)
#include "tst_startahead.moc"
