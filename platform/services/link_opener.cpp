/*
 * Decides whether a link may be opened, by looking first at its characters and then at its scheme.
 */
#include "platform/services/link_opener.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Platform {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool ILinkOpener::IsAllowed(std::string_view url) {
    constexpr std::array<std::string_view, 3> SCHEMES{"http://", "https://", "mailto:"};
    // Bytes up to 0x20 are the control characters and the space. The unsigned cast keeps UTF-8
    // bytes above 0x7f from turning negative and being refused as blanks.
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
    if (!clean) return false;
    return std::any_of(SCHEMES.begin(), SCHEMES.end(), [&](std::string_view scheme) {
        return StartsWithNoCase(url, scheme) && url.size() > scheme.size();
    });
}

}  // namespace Platform
