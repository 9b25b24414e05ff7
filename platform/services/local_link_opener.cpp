/*
 * Opens a link by starting an external program with the address as its one argument. Open filters
 * the address, records it, and stops there with success when LaunchesBrowser is off; otherwise it
 * looks the program up with OnPath, spawns it and leaves the waiting to a background thread.
 * Success means the program started, not that the page appeared.
 */
#include "platform/services/local_link_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/core/log.h"

extern char** environ;

namespace Platform {

// A name with a slash is tested as a path itself. Otherwise PATH is cut at each colon:
// "/usr/bin:/bin" tries /usr/bin/xdg-open, then /bin/xdg-open. Empty entries are skipped.
bool LocalLinkOpener::OnPath(const std::string& program) {
    if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        const auto colon = folders.find(':');
        const std::string folder(folders.substr(0, colon));
        if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) break;
        folders.remove_prefix(colon + 1);
    }
    return false;
}

bool LocalLinkOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Write(LogLevel::Warning, "Refused to open a link that is not http, https or mailto");
        return false;
    }
    _opened.push_back(url);
    Log::Write(LogLevel::Info, "Opening link " + url);
    if (!LaunchesBrowser) return true;

    if (!OnPath(OpenerProgram)) {
        if (!std::exchange(_toldMissing, true))
            Log::Write(LogLevel::Warning,
                       "Links cannot open: " + OpenerProgram + " is not installed (it comes with xdg-utils)");
        return false;
    }
    // An argument vector, never a command line: the address cannot be read as shell syntax.
    std::string program = OpenerProgram;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so strerror below gets that value and not
    // errno.
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Write(LogLevel::Warning, "Cannot start " + OpenerProgram + ": " + std::strerror(error));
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
