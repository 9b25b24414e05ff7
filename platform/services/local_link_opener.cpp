#include "platform/services/local_link_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "platform/core/log.h"

extern char** environ;

namespace Platform {

bool LocalLinkOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Write(LogLevel::Warning, "Refused to open a link that is not http, https or mailto");
        return false;
    }
    _opened.push_back(url);
    Log::Write(LogLevel::Info, "Opening link " + url);
    if (!LaunchesBrowser) return true;

    // An argument vector, never a command line: the address cannot be read as shell syntax.
    std::string program = OPENER_PROGRAM;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, OPENER_PROGRAM, nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Write(LogLevel::Warning, std::string("Cannot start ") + OPENER_PROGRAM + ": " + std::strerror(error));
        return false;
    }
    // Reap the opener when it exits, so no zombie is left behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace Platform
