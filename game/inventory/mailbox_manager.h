#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/architecture/a_system.h"
#include "game/inventory/mail.h"
#include "game/vocabulary/i_persistent.h"

namespace Inventory {
class InventoryManager;
}

namespace Mailbox {

// The player's current mail, in arrival order; every change of its size is announced.
class MailboxManager : public ::Architecture::ASystem, public ::Architecture::IPersistent {
public:
    IDLE_TYPE_NAME("Mailbox.MailboxManager")

    void Initialise() override;
    void Save(const Platform::SaveFileSettings& settings) override;
    void Load(const Platform::SaveFileSettings& settings) override;

    const std::vector<std::shared_ptr<Mail>>& CurrentMail() const { return _currentMail; }
    Inventory::InventoryManager* Inventory();

    void AddMail(const std::shared_ptr<Mail>& mail);
    // Removes that very mail and announces the count, also when it was not held. Pays nothing.
    void CollectMail(const std::shared_ptr<Mail>& mail);

private:
    std::string Key(const char* name) const;
    void AnnounceCount() const;

    std::vector<std::shared_ptr<Mail>> _currentMail;
    Inventory::InventoryManager* _inventory = nullptr;
};

}  // namespace Mailbox
