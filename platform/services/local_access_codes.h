#pragma once

#include <string>
#include <vector>

namespace Platform {

// The server-side access codes the local device service has handed out and the local account
// accepts; each code signs in once.
class LocalAccessCodes {
public:
    std::string Issue();
    // True once for a code that was issued.
    bool Redeem(const std::string& code);
    void Clear() { _issued.clear(); }

private:
    std::vector<std::string> _issued;
};

}  // namespace Platform
