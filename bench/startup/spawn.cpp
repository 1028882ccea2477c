#include "spawn.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace startup {

namespace {

std::string readLine(int fd) {
    std::string line;
    pollfd wait{fd, POLLIN, 0};
    while (poll(&wait, 1, 10000) > 0) {
        char c = 0;
        if (read(fd, &c, 1) != 1 || c == '\n')
            break;
        line += c;
    }
    return line;
}

} // namespace

std::vector<char *> pointers(std::vector<std::string> &strings) {
    std::vector<char *> result;
    for (std::string &text : strings)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

Started startHelper(std::vector<std::string> argv, const std::vector<std::string> &environment) {
    int report[2] = {-1, -1};
    for (std::string &argument : argv) {
        if (argument != ReportDescriptor)
            continue;
        if (report[0] < 0 && pipe(report) != 0)
            throw std::runtime_error("cannot make a pipe for " + argv.front());
        argument = std::to_string(report[1]);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (report[0] >= 0)
        posix_spawn_file_actions_addclose(&actions, report[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> environmentCopy = environment;
    Started started;
    const int spawned =
        posix_spawnp(&started.pid, argv.front().c_str(), &actions, nullptr, pointers(argv).data(),
                     environment.empty() ? environ : pointers(environmentCopy).data());
    posix_spawn_file_actions_destroy(&actions);
    if (report[1] >= 0)
        close(report[1]);
    if (spawned != 0) {
        if (report[0] >= 0)
            close(report[0]);
        throw std::runtime_error("cannot start " + argv.front());
    }
    if (report[0] >= 0) {
        started.report = readLine(report[0]);
        close(report[0]);
    }
    return started;
}

void stopHelper(pid_t pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace startup
