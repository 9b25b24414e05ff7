#pragma once

#include <optional>
#include <string>

#include "platform/services/cloud_code_service.h"

namespace Platform {

// The two cloud functions, answered on this machine:
// "FetchRedeem" {"redeemCode": "<CODE>"} replies the code's entry of content/redeem_codes.json
// (or nothing for an unknown, malformed or expired code); "GetTime" replies {"time": <Unix ms>}
// from the clock.
class LocalCloudCodeService : public ICloudCodeService {
public:
    static constexpr const char* REDEEM_CODES_FILE = "redeem_codes.json";
    static constexpr std::size_t MAX_CODE_LENGTH = 32;

    Task<std::optional<std::string>> CallFunction(const std::string& name, const Json& arguments) override;

    // Upper-case letters, digits, '-' and '_', 1 to MAX_CODE_LENGTH long.
    static bool IsWellFormedCode(const std::string& code);
    // The reply text for a code, or nothing; throws ServiceError on a damaged codes file.
    static std::optional<std::string> FetchRedeem(const Json& arguments);
    static std::string GetTime();
};

}  // namespace Platform
