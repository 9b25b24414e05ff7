/*
 * Shows one mail per row and carries its reward from the collect button to the mailbox.
 * CollectMail grants nothing itself: it opens a popup and passes this row along as the receiver of
 * the answer. An item-like reward comes back through OnConfirmation, which grants it, while a
 * currency reward comes back through OnNotified, which only removes the mail. Both answers check
 * that the mail is still held, then collect it and reopen the mailbox screen.
 */
#include "game/ui/rows/mailbox_list_ui.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "game/common/debug_log.h"
#include "game/common/string_extensions.h"
#include "game/inventory/definition_reward.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/mailbox_manager.h"
#include "game/inventory/resource_reward.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/rows/definition_grant.h"
#include "game/ui/screen_opener.h"
#include "game/vocabulary/screen_names.h"

namespace UI {

// Flooring to whole days drops the time of day, so 23:59 UTC on 9 March 2025 still gives
// "3/9/2025". Only the year is padded.
std::string MailboxListUI::ShortDate(Platform::UtcTime time) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(time)};
    return fmt::format("{}/{}/{:04}", static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       static_cast<int>(date.year()));
}

// A target that is not a mail leaves _targetMail null, which blanks the texts and the image and
// makes CollectMail do nothing.
void MailboxListUI::SetUI(const std::shared_ptr<ICanDisplayInList>& target) {
    GenericListItemUI::SetUI(target);
    _targetMail = std::dynamic_pointer_cast<Mailbox::Mail>(target);
    const auto& mail = _targetMail;
    const auto reward = mail ? mail->Reward : nullptr;
    if (auto* name = DisplayNameLabel.Get()) name->SetText(mail ? mail->Header : std::string());
    if (auto* description = DescriptionLabel.Get()) description->SetText(mail ? mail->Message : std::string());
    // A reused row shows no reward of the mail it showed before.
    if (auto* amount = AmountLabel.Get())
        amount->SetText(reward ? Architecture::Extensions::StringExtensions::ToKiloFormatString(reward->Amount)
                               : std::string());
    if (auto* image = DisplayImage.Get()) {
        if (reward && reward->GetRewardSprite()) image->SetSprite(reward->GetRewardSprite());
        else image->ClearSprite();
    }
    // A mail that never expires shows no date: "1/1/0001" would only puzzle.
    const bool expires = mail && mail->ExpiresAt != Mailbox::Mail::Never();
    if (auto* expiry = ExpiryLabel.Get()) expiry->SetText(expires ? ShortDate(mail->ExpiresAt) : std::string());
}

// Compares pointers, not contents: only the very mail object in the mailbox counts as held.
// Without a mailbox system nothing does.
bool MailboxListUI::IsHeld(const std::shared_ptr<Mailbox::Mail>& mail) {
    auto* mailbox = CachedSystem(_mailboxManager);
    if (!mail || !mailbox) return false;
    const auto& held = mailbox->CurrentMail();
    return std::find(held.begin(), held.end(), mail) != held.end();
}

void MailboxListUI::ReopenMailbox() { ScreenOpener::Open(ScreenManager::ScreenNames::MAILBOX); }

void MailboxListUI::CollectMail() {
    const auto mail = _targetMail;
    if (!mail || !mail->Reward) return;
    if (const auto* definition = dynamic_cast<const Inventory::DefinitionReward*>(mail->Reward.get())) {
        const std::string name = definition->Target ? definition->Target->DisplayName : std::string();
        ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(
            ScreenManager::ViewData(ConfirmationWindowData{"", "Collect " + name + "?", nullptr, "Yes", "No", this}));
        if (auto* amount = AmountLabel.Get()) amount->SetText("");
        return;
    }
    // No credit here: the popup adds the currency, and OnNotified must not add it again.
    if (dynamic_cast<const Inventory::ResourceReward*>(mail->Reward.get()))
        ScreenOpener::Open(ScreenManager::ScreenNames::COLLECT_REWARD, ScreenManager::ViewData(mail->Reward, this));
}

void MailboxListUI::OnConfirmation() {
    const auto mail = _targetMail;
    // Checked when the answer arrives, since the mailbox may have changed while the popup was
    // open.
    if (!IsHeld(mail) || !mail->Reward) return;
    auto* wallet = CachedSystem(_inventoryManager);
    auto* mailbox = CachedSystem(_mailboxManager);
    if (!wallet || !mailbox) return;
    // The reward is taken first; a mail whose reward cannot be granted stays in the mailbox.
    const auto reward = mail->Reward;
    if (const auto* definition = dynamic_cast<const Inventory::DefinitionReward*>(reward.get())) {
        if (!DefinitionGrant::Grant(definition->Target, *wallet)) {
            Architecture::Extensions::DebugLog::LogError("The mail's reward names a record that cannot be granted");
            return;
        }
    } else if (const auto* resource = dynamic_cast<const Inventory::ResourceReward*>(reward.get())) {
        wallet->AddResource(resource->RewardType, resource->Amount, REWARD_SOURCE);
    } else {
        // A reward of neither kind grants nothing, so the mail is kept.
        return;
    }
    // Removing the mail makes IsHeld false, which is what stops a second confirmation from
    // granting the reward again.
    mailbox->CollectMail(mail);
    ReopenMailbox();
}

void MailboxListUI::OnNotified() {
    const auto mail = _targetMail;
    auto* mailbox = CachedSystem(_mailboxManager);
    if (!IsHeld(mail) || !mailbox) return;
    mailbox->CollectMail(mail);
    ReopenMailbox();
}

}  // namespace UI
