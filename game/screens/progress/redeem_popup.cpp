/*
 * Exchanges a typed code for rewards through the backend. AttemptRedeem checks the code locally,
 * raises _requesting, opens the loading screen and starts RequestRedeem, which signs in if needed,
 * fetches the reply and undoes both through Finish. After that it checks the code again, marks it
 * used in the workshop, grants the rewards, shows them and saves. RewardsOf builds a single list
 * that is both granted and shown, so the reward popup is given the same entries as Grant.
 */
#include "game/screens/progress/redeem_popup.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <vector>

#include <fmt/format.h>

#include "game/architecture/backend/backend.h"
#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/save_system.h"
#include "game/common/debug_log.h"
#include "game/creatures/creature_factory.h"
#include "game/definitions/creature_definition.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/reward_popup_ui_data.h"
#include "game/ui/reward_ui_popup.h"
#include "game/ui/small_loading_screen.h"
#include "game/world/workshop.h"

namespace UI {

namespace {

using Architecture::Extensions::DebugLog;

void Tell(const std::string& message) {
    ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(
        ScreenManager::ViewData(ConfirmationWindowData{"", message, nullptr, "Ok", "", nullptr}));
}

// The lambda takes an unsigned char because std::toupper is undefined for most negative values,
// which a plain char may hold. The workshop and the backend both get the upper-case form, so
// abc1234 and ABC1234 count as one code.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Relies on the enum's numbering: renumbering its values would change which currencies a code may
// pay.
bool IsCurrency(Inventory::ResourceType type) {
    const int value = static_cast<int>(type);
    return value >= 1 && value <= 3;
}

// What the reply carries, without what the game cannot grant.
std::vector<RewardPopupUIData> RewardsOf(const Architecture::Core::Redeem& redeem) {
    std::vector<RewardPopupUIData> rewards;
    // All accepted amounts share this one entry. It is pushed even when none was accepted, so the
    // returned list is never empty and the definitions come after it.
    RewardPopupUIData amounts;
    amounts.RewardAmounts = RewardPopupUIData::Amounts{};
    for (const auto& [type, amount] : redeem.Resources) {
        // Zero and negative amounts are dropped, so a reply cannot take currency away; the
        // remaining amounts still count.
        if (!IsCurrency(type) || amount <= 0) {
            DebugLog::LogWarning(
                fmt::format("Skipped a redeem amount of {0} for currency {1}", amount, static_cast<int>(type)));
            continue;
        }
        amounts.RewardAmounts->emplace_back(type, amount);
    }
    rewards.push_back(std::move(amounts));
    auto* library = Architecture::Core::DefinitionLibrary::instance();
    for (const auto& text : redeem.DefinitionRewards) {
        const auto id = Architecture::Core::Redeem::ParseDefinitionId(text);
        // Text that does not parse, or an identifier the library does not know, is passed over
        // without a log line and without stopping the rest.
        if (!id) continue;
        auto definition = library->GetDefinitionByID(*id);
        if (!definition) continue;
        // These kinds must match the casts in Grant: one let through here without a branch there
        // would be shown to the player but not given.
        const bool grantable = std::dynamic_pointer_cast<Definitions::EquipmentDefinition>(definition) ||
                               std::dynamic_pointer_cast<Definitions::DecorationDefinition>(definition) ||
                               std::dynamic_pointer_cast<Definitions::CreatureDefinition>(definition);
        if (!grantable) {
            DebugLog::LogWarning("Dropped a redeem reward of a kind that cannot be granted: " + definition->AssetName);
            continue;
        }
        RewardPopupUIData entry;
        entry.Definition = definition;
        rewards.push_back(std::move(entry));
    }
    return rewards;
}

// Amounts and definition are handled independently. The amounts entry carries no definition, so
// its casts give null and only AddResource runs.
void Grant(const RewardPopupUIData& entry, Inventory::InventoryManager& wallet) {
    if (entry.RewardAmounts)
        for (const auto& [type, amount] : *entry.RewardAmounts) wallet.AddResource(type, amount, "");
    if (auto cosmetic = std::dynamic_pointer_cast<Definitions::EquipmentDefinition>(entry.Definition))
        wallet.AddEquipment(cosmetic);
    else if (auto decoration = std::dynamic_pointer_cast<Definitions::DecorationDefinition>(entry.Definition))
        wallet.AddDecoration(decoration);
    else if (auto species = std::dynamic_pointer_cast<Definitions::CreatureDefinition>(entry.Definition))
        Creatures::CreatureFactory::CreateAddAndNotify(species, nullptr, nullptr);
}

}  // namespace

Architecture::IArchitecture* RedeemPopup::GetArchitecture() const { return Architecture::Engine::Interface(); }

// Exactly seven enables the button; six or eight leave it off. The size is in bytes, so a
// character stored in several bytes counts several times.
void RedeemPopup::ValidateText(const std::string& text) {
    if (auto* button = RedeemButton.Get()) button->SetInteractable(static_cast<int>(text.size()) == CODE_LENGTH);
}

void RedeemPopup::AttemptRedeem() {
    // One request at a time: a second press while one runs asks nothing.
    if (_requesting) return;
    auto* field = InputField.Get();
    auto* workshop = Architecture::Engine::Interface()->GetSystem<World::Workshop>();
    if (!field || !workshop) return;
    const std::string code = Upper(field->Text());
    if (static_cast<int>(code.size()) < CODE_LENGTH) return Tell(INVALID);
    // A code the workshop already knows as used is turned away here without a request.
    if (workshop->HasUsedRedeem(code)) return Tell(ALREADY_USED);
    // The flag and the loading screen come before the call. Should the request finish without
    // suspending, Finish would otherwise run first and leave both up.
    _requesting = true;
    ScreenManager::ViewManager::OpenPopup<SmallLoadingScreen>();
    RequestRedeem(code).Forget("redeem");
}

void RedeemPopup::Finish() {
    _requesting = false;
    ScreenManager::ViewManager::ClosePopup<SmallLoadingScreen>();
}

// The code is taken by value because the coroutine can outlive the caller's string; a reference
// could dangle after a suspension.
Platform::Task<void> RedeemPopup::RequestRedeem(std::string code) {
    using Architecture::Core::Backend;
    // The popup may be destroyed while the request waits, so it is looked up again through this
    // Ref after the awaits instead of being used through this.
    Platform::Ref<RedeemPopup> self(this);
    std::optional<Architecture::Core::Redeem> redeem;
    // Failures are carried out of the catch blocks as text, so that one path below closes the
    // loading screen for every outcome.
    std::string failure;
    try {
        // A sign-in that fails ends the request here, and says so.
        if (!Backend::IsSignedIn()) co_await Backend::SignInAnonymously();
        redeem = co_await Backend::FetchRedeem(code);
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown error";
    }
    auto* popup = self.Get();
    // With the popup gone the loading screen still has to close. The code is not marked used in
    // the workshop and nothing is granted.
    if (!popup) {
        ScreenManager::ViewManager::ClosePopup<SmallLoadingScreen>();
        co_return;
    }
    popup->Finish();
    if (!failure.empty()) {
        if (auto* field = popup->InputField.Get()) field->SetText("");
        DebugLog::LogError("Redeem failed: " + failure);
        Tell(FAILED);
        co_return;
    }
    // The fetch worked but brought no redeem. The code stays unmarked in the workshop and the
    // typed text stays in the field, whereas a failed request clears the field.
    if (!redeem) {
        Tell(INVALID_REPLY);
        co_return;
    }
    auto* workshop = Architecture::Engine::Interface()->GetSystem<World::Workshop>();
    auto* wallet = Architecture::Engine::Interface()->GetSystem<Inventory::InventoryManager>();
    if (!workshop || !wallet) co_return;
    // Checked again now that the reply is here, and used up before anything is granted.
    if (workshop->HasUsedRedeem(code)) {
        Tell(ALREADY_USED);
        co_return;
    }
    workshop->ConsumeRedeem(code);
    const auto rewards = RewardsOf(*redeem);
    for (const auto& entry : rewards) Grant(entry, *wallet);
    ScreenManager::ViewManager::OpenPopup<RewardUIPopup>(ScreenManager::ViewData(rewards));
    // Saving comes after both the used mark and the grants, so one save covers them together.
    if (auto* saves = Architecture::Engine::Interface()->GetSystem<Architecture::Core::SaveSystem>()) saves->Save();
    if (auto* field = popup->InputField.Get()) field->SetText("");
    popup->Close();
}

}  // namespace UI
