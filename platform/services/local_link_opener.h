#pragma once

#include <string>
#include <vector>

#include "platform/services/link_opener.h"

namespace Platform {

// Hands an allowed link to xdg-open as one argument, without a shell. Headless runs and tests
// leave LaunchesBrowser off: the link is only logged and remembered.
class LocalLinkOpener : public ILinkOpener {
public:
    static constexpr const char* OPENER_PROGRAM = "xdg-open";

    bool LaunchesBrowser = false;
    // The program given each link; without it on the PATH links cannot open, which is said once.
    std::string OpenerProgram = OPENER_PROGRAM;

    bool Open(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    static bool OnPath(const std::string& program);

    std::vector<std::string> _opened;
    bool _toldMissing = false;
};

}  // namespace Platform
