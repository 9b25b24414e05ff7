#include "game/inventory/mail.h"

namespace Mailbox {

void to_json(Platform::Json& j, const Mail& mail) {
    j = Platform::Json{{"Header", mail.Header},
                       {"Message", mail.Message},
                       {"ExpiresAt", Platform::Clock::ToIso8601(mail.ExpiresAt)},
                       {"Reward", Inventory::RewardJson::Write(mail.Reward)}};
}

void from_json(const Platform::Json& j, Mail& mail) {
    mail.Header = j.value("Header", std::string());
    mail.Message = j.value("Message", std::string());
    Platform::UtcTime expires{};
    if (Platform::Clock::TryParseIso8601(j.value("ExpiresAt", std::string()), expires)) mail.ExpiresAt = expires;
    // An unreadable reward is logged and the mail keeps its text.
    mail.Reward = Inventory::RewardJson::TryRead(j.value("Reward", Platform::Json()));
}

}  // namespace Mailbox
