#pragma once

#include "game/vocabulary/i_can_display_in_list.h"

#include <memory>
#include <string>

#include "game/inventory/reward.h"
#include "platform/core/clock.h"
#include "platform/core/json.h"

namespace Mailbox {

// One message to the player, optionally carrying one reward.
class Mail : public ::UI::ICanDisplayInList {
public:
    static constexpr std::string_view TypeFullName = "Mailbox.Mail";

    std::string Header;
    std::string Message;
    // The earliest date there is: the expiry of a mail that never expires.
    static Platform::UtcTime Never() { return Platform::MakeUtc(1, 1, 1); }

    // Kept with the mail; nothing sets or tests it, so mail never expires.
    Platform::UtcTime ExpiresAt = Never();
    std::shared_ptr<Inventory::Reward> Reward;
};

void to_json(Platform::Json& j, const Mail& mail);
void from_json(const Platform::Json& j, Mail& mail);

}  // namespace Mailbox
