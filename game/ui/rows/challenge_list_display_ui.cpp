/*
 * Shows a challenge as a list row and pays its reward when it is collected. SetUI links the row to
 * the challenge and fills the parts that depend on the reward, then Refresh draws the progress and
 * the state of the collect button. Collect marks the challenge, pays, reports a permanent
 * challenge to the device's game service, announces the change, redraws the row and saves.
 * ShownAmount computes scaled gold for both the label and the payout, so the two follow the same
 * rule.
 */
#include "game/ui/rows/challenge_list_display_ui.h"

#include <exception>

#include <fmt/format.h>

#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/debug_log.h"
#include "game/common/helper.h"
#include "game/common/string_extensions.h"
#include "game/creatures/creature_factory.h"
#include "game/definitions/permanent_challenge_definition.h"
#include "game/inventory/creature_reward.h"
#include "game/inventory/equipment_reward.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/large_scaled_gold_reward.h"
#include "game/inventory/resource_reward.h"
#include "game/inventory/small_scaled_gold_reward.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/reward_popup_ui_data.h"
#include "game/ui/reward_ui_popup.h"
#include "game/ui/rows/definition_grant.h"
#include "game/world/workshop.h"
#include "platform/services/services.h"

namespace UI {

using Architecture::Core::Helper;
using Architecture::Extensions::StringExtensions;

float ChallengeListDisplayUI::Progress() const { return _linked ? _linked->PercentageComplete() : 0.0f; }

// Scaled gold depends on the workshop's level at the time of the call, so the same reward can give
// another number after the workshop has grown. Without a workshop it counts as level 1. Other
// rewards give their stored amount.
int ChallengeListDisplayUI::ShownAmount(const Inventory::Reward& reward) {
    auto* workshop = CachedSystem(_workshop);
    const int level = workshop ? workshop->CurrentLevel() : 1;
    if (dynamic_cast<const Inventory::SmallScaledGoldReward*>(&reward)) return Helper::GetSmallGoldScaledReward(level);
    if (dynamic_cast<const Inventory::LargeScaledGoldReward*>(&reward)) return Helper::GetLargeGoldScaledReward(level);
    return reward.Amount;
}

void ChallengeListDisplayUI::SetUI(const std::shared_ptr<ICanDisplayInList>& target) {
    GenericListItemUI::SetUI(target);
    // Null, or a target that is no challenge, gives a null link; the row is then blanked and its
    // button disabled, so a reused row keeps nothing of the challenge it showed before.
    _linked = std::dynamic_pointer_cast<World::Challenge>(target);
    const auto reward = _linked && _linked->Definition ? _linked->Definition->Reward : nullptr;
    if (auto* image = DisplayImage.Get()) {
        if (reward && reward->GetRewardSprite()) image->SetSprite(reward->GetRewardSprite());
        else image->ClearSprite();
    }
    if (auto* amount = RewardAmountLabel.Get())
        amount->SetText(reward ? StringExtensions::ToKiloFormatString(ShownAmount(*reward)) : std::string());
    if (auto* name = DisplayNameLabel.Get()) name->SetText(_linked ? _linked->ToString() : std::string());
    if (!_linked) {
        if (auto* label = ProgressLabel.Get()) label->SetText("");
        if (auto* slider = ProgressSlider.Get()) slider->SetValueWithoutNotify(0);
        if (auto* done = CompletedParent.Get()) done->SetActive(false);
        if (auto* button = CollectButton.Get()) button->SetInteractable(false);
        return;
    }
    Refresh();
}

void ChallengeListDisplayUI::Refresh() {
    if (!_linked) return;
    // The bar counts up to the target itself, so a finished challenge shows a full bar.
    if (auto* slider = ProgressSlider.Get()) {
        // The maximum is set before the value, so the new progress is measured against this
        // challenge's target and not the one shown before.
        slider->SetMaxValue(static_cast<float>(_linked->Target()));
        slider->SetValueWithoutNotify(static_cast<float>(_linked->Progress));
    }
    if (auto* label = ProgressLabel.Get())
        label->SetText(fmt::format("{0} / {1}", _linked->Progress, _linked->Target()));
    if (auto* done = CompletedParent.Get()) done->SetActive(_linked->Collected);
    // The button works only between finishing and collecting.
    if (auto* button = CollectButton.Get()) button->SetInteractable(!_linked->Collected && _linked->IsFinished());
}

void ChallengeListDisplayUI::Collect() {
    // The local copy keeps the challenge alive and the same through the steps below, even if a
    // listener of the signal links this row to another one.
    const auto challenge = _linked;
    if (!challenge || challenge->Collected || !challenge->IsFinished()) return;
    // Marked before paying, so a second call arriving during the payout or the signal stops at the
    // check above and does not pay again.
    challenge->Collected = true;
    const auto definition = challenge->Definition;
    if (definition && definition->Reward) PayReward(*definition->Reward);
    if (definition) ReportAchievement(*definition);
    Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnChallengesChanged>().Dispatch();
    SetUI(challenge);
    // Saving comes last, so that the collected mark and the payout are both in place by then.
    Helper::SaveGame();
}

// Tests the kinds of reward in turn and leaves at the first match, so the order matters for a
// reward that fits several tests: equipment and creatures come before the general definition
// reward.
void ChallengeListDisplayUI::PayReward(const Inventory::Reward& reward) {
    auto* wallet = CachedSystem(_inventoryManager);
    if (!wallet) return;
    if (const auto* equipment = dynamic_cast<const Inventory::EquipmentReward*>(&reward)) {
        if (auto cosmetic = equipment->Equipment()) wallet->AddEquipment(cosmetic);
        return;
    }
    if (const auto* creature = dynamic_cast<const Inventory::CreatureReward*>(&reward)) {
        if (auto species = creature->Species())
            Creatures::CreatureFactory::CreateAddAndNotify(species, nullptr, nullptr);
        return;
    }
    if (const auto* definition = dynamic_cast<const Inventory::DefinitionReward*>(&reward)) {
        // The popup only shows what has been granted, so a failed grant is logged and returns
        // before opening it.
        if (!DefinitionGrant::Grant(definition->Target, *wallet)) {
            Architecture::Extensions::DebugLog::LogError("A challenge reward names a record that cannot be granted");
            return;
        }
        RewardPopupUIData data;
        data.Definition = definition->Target;
        ScreenManager::ViewManager::OpenPopup<RewardUIPopup>(ScreenManager::ViewData(data));
        return;
    }
    int gold = 0;
    if (const auto* resource = dynamic_cast<const Inventory::ResourceReward*>(&reward)) {
        // The wallet is credited whatever the currency; the calls below only add a spawn for
        // premium, unlock and ordinary currency.
        wallet->AddResource(resource->RewardType, resource->Amount, REWARD_SOURCE);
        if (resource->RewardType == Inventory::ResourceType::PremiumCurrency) Helper::SpawnPremium(resource->Amount);
        else if (resource->RewardType == Inventory::ResourceType::UnlockCurrency) Helper::SpawnSeed(resource->Amount);
        else if (resource->RewardType == Inventory::ResourceType::Currency) Helper::SpawnGold(resource->Amount);
        return;
    }
    // The gold is worked out anew here, so the payout follows the workshop's level at collection,
    // not the level when the row was last drawn.
    if (dynamic_cast<const Inventory::SmallScaledGoldReward*>(&reward) ||
        dynamic_cast<const Inventory::LargeScaledGoldReward*>(&reward))
        gold = ShownAmount(reward);
    else return;
    wallet->AddResource(Inventory::ResourceType::Currency, gold, REWARD_SOURCE);
    Helper::SpawnGold(gold);
}

void ChallengeListDisplayUI::ReportAchievement(const Definitions::ChallengeDefinition& definition) {
    const auto* permanent = dynamic_cast<const Definitions::PermanentChallengeDefinition*>(&definition);
    if (!permanent) return;
    // A failing service is logged and goes no further, because Collect still has to send its
    // signal, redraw and save after this call. The result passed to the callback is ignored.
    try {
        Platform::Services::DeviceGames().ReportProgress(permanent->AchievementID, 100.0, [](bool) {});
    } catch (const std::exception& e) {
        Architecture::Extensions::DebugLog::Log(fmt::format(fmt::runtime(ACHIEVEMENT_FAILED), e.what()));
    }
}

}  // namespace UI
