// Runs a program and prints its wall time in seconds and its peak resident size in KiB.
// The measuring parent is this small program: a child forked from a large one (a script's
// interpreter) would count the parent's pages as the child's own peak.
//
//   run_measured [--until TEXT] PROGRAM [ARGS...]
//
// With --until the measure ends at the first line of the program's standard error that holds
// TEXT: the time is taken then and the program is killed, so its peak is the peak up to there.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Reads the pipe until a line holds the text; false when the program closed it first.
bool WaitForLine(int fd, const std::string& text) {
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        pending.append(buffer, static_cast<std::size_t>(got));
        if (pending.find(text) != std::string::npos) return true;
        // Keep only the unfinished line, long enough to hold the text across reads.
        const auto lineEnd = pending.rfind('\n');
        if (lineEnd != std::string::npos) pending.erase(0, lineEnd + 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    std::string until;
    if (argc > 2 && std::strcmp(argv[1], "--until") == 0) {
        until = argv[2];
        first = 3;
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: run_measured [--until TEXT] PROGRAM [ARGS...]\n");
        return 2;
    }
    int errors[2] = {-1, -1};
    if (!until.empty() && ::pipe2(errors, O_CLOEXEC) != 0) return 2;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0) return 2;
    if (child == 0) {
        // The program's own output would mix with the figures.
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(until.empty() ? quiet : errors[1], STDERR_FILENO);
        ::execv(argv[first], argv + first);
        ::_exit(127);
    }
    bool reached = true;
    auto end = start;
    if (!until.empty()) {
        ::close(errors[1]);
        reached = WaitForLine(errors[0], until);
        end = std::chrono::steady_clock::now();
        if (reached) ::kill(child, SIGKILL);
        ::close(errors[0]);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child) return 2;
    if (until.empty()) {
        end = std::chrono::steady_clock::now();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
    } else if (!reached) {
        std::fprintf(stderr, "run_measured: the program ended before it printed \"%s\"\n", until.c_str());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(end - start).count();
    std::printf("%.6f %ld\n", seconds, usage.ru_maxrss);
    return 0;
}
