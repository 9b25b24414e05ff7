/*
 * Builds mail through one shared path: the text-only overload creates the record, and the other
 * three call it and then attach a single reward. Nothing here delivers the mail or pays the
 * reward; the caller hands the result to MailboxManager::AddMail.
 */
#include "game/inventory/mail_factory.h"

#include "game/inventory/definition_reward.h"
#include "game/inventory/resource_reward.h"

namespace Mailbox {

// Leaves Reward null and ExpiresAt at Never, which the overloads below inherit.
std::shared_ptr<Mail> MailFactory::CreateMail(const std::string& header, const std::string& message) {
    auto mail = std::make_shared<Mail>();
    mail->Header = header;
    mail->Message = message;
    return mail;
}

std::shared_ptr<Mail> MailFactory::CreateMail(const std::string& header, const std::string& message,
                                              const std::shared_ptr<Definitions::EquipmentDefinition>& item,
                                              int /*amount*/) {
    auto mail = CreateMail(header, message);
    mail->Reward = std::make_shared<Inventory::DefinitionReward>(item);
    return mail;
}

std::shared_ptr<Mail> MailFactory::CreateMail(const std::string& header, const std::string& message,
                                              const std::shared_ptr<Definitions::CreatureDefinition>& creature) {
    // Equipment and creatures both travel in a DefinitionReward, so only the type of the
    // definition tells them apart.
    auto mail = CreateMail(header, message);
    mail->Reward = std::make_shared<Inventory::DefinitionReward>(creature);
    return mail;
}

std::shared_ptr<Mail> MailFactory::CreateMail(const std::string& header, const std::string& message,
                                              Inventory::ResourceType type, int amount) {
    auto mail = CreateMail(header, message);
    // Unlike the equipment overload, this one passes the amount on to the reward.
    mail->Reward = std::make_shared<Inventory::ResourceReward>(type, amount);
    return mail;
}

}  // namespace Mailbox
