// A slow and watched disk for the store writer, when a test asks for one through the
// environment: PLIMSO_TEST_FSYNC_MS makes every sync of a file's data wait that many
// milliseconds first; PLIMSO_TEST_LOCK_CLOSE_MS makes the closing of a lock file that still
// has its name ("*.lock") return that many milliseconds late, the moment in which a holder that
// closes its lock before removing it is most easily overtaken; PLIMSO_TEST_FOLDER_SYNC_ERRNO
// makes every sync of a folder fail with that error number; and PLIMSO_TEST_TRACE names a
// file that gets a line for each rename ("rename TO") and each sync of a folder ("sync-folder
// PATH"), in the order they happen.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

template <typename Function> Function next(const char *name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void trace(const std::string &line) {
    const char *path = std::getenv("PLIMSO_TEST_TRACE");
    if (!path)
        return;
    const int saved = errno;
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd >= 0) {
        const std::string text = line + '\n';
        [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
        ::close(fd);
    }
    errno = saved;
}

void pause(const char *variable) {
    if (const char *ms = std::getenv(variable)) {
        const long wait = std::atol(ms);
        const timespec length{wait / 1000, (wait % 1000) * 1000000};
        ::nanosleep(&length, nullptr);
    }
}

std::string pathOf(int fd) {
    char link[64];
    char path[4096] = {};
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    return ::readlink(link, path, sizeof path - 1) > 0 ? path : "";
}

// Before a sync: a file's data waits, a folder is traced. The error the sync is to fail with,
// or 0.
int beforeSync(int fd) {
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return 0;
    if (!S_ISDIR(info.st_mode)) {
        pause("PLIMSO_TEST_FSYNC_MS");
        return 0;
    }
    trace("sync-folder " + pathOf(fd));
    const char *error = std::getenv("PLIMSO_TEST_FOLDER_SYNC_ERRNO");
    return error ? std::atoi(error) : 0;
}

int synced(int fd, int (*real)(int)) {
    if (const int error = beforeSync(fd)) {
        errno = error;
        return -1;
    }
    return real(fd);
}

} // namespace

extern "C" int fsync(int fd) {
    static const auto real = next<int (*)(int)>("fsync");
    return synced(fd, real);
}

extern "C" int fdatasync(int fd) {
    static const auto real = next<int (*)(int)>("fdatasync");
    return synced(fd, real);
}

extern "C" int rename(const char *from, const char *to) {
    static const auto real = next<int (*)(const char *, const char *)>("rename");
    const int result = real(from, to);
    if (result == 0)
        trace(std::string("rename ") + to);
    return result;
}

extern "C" int close(int fd) {
    static const auto real = next<int (*)(int)>("close");
    const char *delay = std::getenv("PLIMSO_TEST_LOCK_CLOSE_MS");
    const std::string path = delay ? pathOf(fd) : std::string();
    const int result = real(fd);
    if (path.size() > 5 && path.compare(path.size() - 5, 5, ".lock") == 0) {
        const int saved = errno;
        pause("PLIMSO_TEST_LOCK_CLOSE_MS");
        errno = saved;
    }
    return result;
}
