#pragma once

#include <memory>
#include <string>

#include "game/definitions/creature_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/inventory/mail.h"
#include "game/vocabulary/resource_type.h"

namespace Mailbox {

// Builds mail, with or without a reward.
class MailFactory {
public:
    static std::shared_ptr<Mail> CreateMail(const std::string& header, const std::string& message);
    // The reward is one copy of the cosmetic whatever `amount` says.
    static std::shared_ptr<Mail> CreateMail(const std::string& header, const std::string& message,
                                            const std::shared_ptr<Definitions::EquipmentDefinition>& item, int amount);
    static std::shared_ptr<Mail> CreateMail(const std::string& header, const std::string& message,
                                            const std::shared_ptr<Definitions::CreatureDefinition>& creature);
    static std::shared_ptr<Mail> CreateMail(const std::string& header, const std::string& message,
                                            Inventory::ResourceType type, int amount);
};

}  // namespace Mailbox
