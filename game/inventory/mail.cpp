/*
 * Converts mail to and from its saved JSON record, with the expiry as ISO 8601 text and the reward
 * delegated to RewardJson.
 */
#include "game/inventory/mail.h"
#include "platform/persistence/record_fields.h"
#include "platform/persistence/utc_time_json.h"

namespace Mailbox {

void to_json(Platform::Json& j, const Mail& mail) {
    j = Platform::Json{{"Header", mail.Header},
                       {"Message", mail.Message},
                       {"ExpiresAt", Platform::Clock::ToIso8601(mail.ExpiresAt)},
                       {"Reward", Inventory::RewardJson::Write(mail.Reward)}};
}

// A missing Header or Message becomes an empty string. A missing Reward reaches TryRead as a JSON
// null, so older or shorter records take the same path as full ones.
void from_json(const Platform::Json& j, Mail& mail) {
    using Platform::RecordFields;
    mail.Header = RecordFields::Value(j, "Header", std::string(), "Mail");
    mail.Message = RecordFields::Value(j, "Message", std::string(), "Mail");
    RecordFields::Read(j, "ExpiresAt", mail.ExpiresAt, "Mail");
    // An unreadable reward is logged and the mail keeps its text.
    mail.Reward = Inventory::RewardJson::TryRead(j.value("Reward", Platform::Json()));
}

}  // namespace Mailbox
