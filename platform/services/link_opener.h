#pragma once

#include <string>
#include <string_view>

namespace Platform {

// Opens a web or mail link in the user's browser or mail program.
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;
    // False (and nothing opened) for a link that is not an http, https or mailto address.
    virtual bool Open(const std::string& url) = 0;

    // http://, https:// or mailto:, any case, with something after it and no blank or control character.
    static bool IsAllowed(std::string_view url);
};

}  // namespace Platform
