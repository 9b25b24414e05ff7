#pragma once

#include <memory>
#include <string>

#include "game/inventory/mail.h"
#include "game/ui/engine_system_user.h"
#include "game/ui/generic_list_item_ui.h"
#include "game/vocabulary/i_can_be_notified.h"
#include "game/vocabulary/i_require_confirmation.h"

namespace Inventory {
class InventoryManager;
}
namespace Mailbox {
class MailboxManager;
}

namespace UI {

// A row of the mailbox list: one mail with its reward and a collect button.
class MailboxListUI : public GenericListItemUI,
                      public IRequireConfirmation,
                      public EngineSystemUser,
                      public ICanBeNotified {
public:
    IDLE_TYPE_NAME("UI.MailboxListUI")

    static constexpr const char* REWARD_SOURCE = "MAILBOX";

    Platform::Ref<Platform::Label> DescriptionLabel;
    Platform::Ref<Platform::Label> ExpiryLabel;
    Platform::Ref<Platform::Label> AmountLabel;

    using GenericListItemUI::SetUI;
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target) override;
    // The collect button.
    void CollectMail();
    void OnConfirmation() override;
    void OnCancellation() override {}
    // The collect-reward popup has credited the currency.
    void OnNotified() override;

    // "M/d/yyyy" of the time's UTC date.
    static std::string ShortDate(Platform::UtcTime time);

private:
    // Still in the mailbox: a second answer or a stale row grants nothing.
    bool IsHeld(const std::shared_ptr<Mailbox::Mail>& mail);
    static void ReopenMailbox();

    std::shared_ptr<Mailbox::Mail> _targetMail;
    mutable Inventory::InventoryManager* _inventoryManager = nullptr;
    mutable Mailbox::MailboxManager* _mailboxManager = nullptr;
};

}  // namespace UI
