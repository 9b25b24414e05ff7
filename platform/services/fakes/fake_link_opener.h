#pragma once

#include <string>
#include <vector>

#include "platform/services/link_opener.h"

namespace Platform {

// Remembers the links it was asked to open; refuses the same links as the local form.
class FakeLinkOpener : public ILinkOpener {
public:
    bool Open(const std::string& url) override {
        Requested.push_back(url);
        if (!IsAllowed(url)) return false;
        Opened.push_back(url);
        return true;
    }
    std::vector<std::string> Requested;
    std::vector<std::string> Opened;
};

}  // namespace Platform
