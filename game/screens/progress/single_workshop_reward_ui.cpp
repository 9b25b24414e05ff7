/*
 * Shows one reward of a track level and pays it out when its button is pressed. SetUI binds the
 * cell to a shared reward record and draws it; Collect checks the level, marks that record, hands
 * the reward to the branch of Grant that fits its type, then redraws and saves. The collected flag
 * lives in the record and not in the cell, so a cell rebuilt later for the same record still shows
 * it as taken.
 */
#include "game/screens/progress/single_workshop_reward_ui.h"

#include "game/architecture/engine.h"
#include "game/common/debug_log.h"
#include "game/common/helper.h"
#include "game/common/string_extensions.h"
#include "game/creatures/creature_factory.h"
#include "game/inventory/creature_reward.h"
#include "game/inventory/definition_reward.h"
#include "game/inventory/equipment_reward.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/resource_reward.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/reward_popup_ui_data.h"
#include "game/ui/reward_ui_popup.h"
#include "game/ui/rows/definition_grant.h"
#include "game/world/workshop.h"

namespace UI {

namespace {

World::Workshop* TheWorkshop() { return Architecture::Engine::Interface()->GetSystem<World::Workshop>(); }

void ShowRewardPopup(const std::shared_ptr<Definitions::CoreDefinition>& definition) {
    RewardPopupUIData data;
    data.Definition = definition;
    ScreenManager::ViewManager::OpenPopup<RewardUIPopup>(ScreenManager::ViewData(data));
}

// Plays the matching effect for three of the resource types; any other type is paid without
// particles.
void SpawnParticles(Inventory::ResourceType type, int amount) {
    using Architecture::Core::Helper;
    if (type == Inventory::ResourceType::Currency) Helper::SpawnGold(amount);
    else if (type == Inventory::ResourceType::UnlockCurrency) Helper::SpawnSeed(amount);
    else if (type == Inventory::ResourceType::PremiumCurrency) Helper::SpawnPremium(amount);
}

// Picks the payout by the reward's runtime type. A type that matches no branch pays nothing and
// logs nothing.
void Grant(const Inventory::Reward& reward, Inventory::InventoryManager& wallet) {
    if (const auto* resource = dynamic_cast<const Inventory::ResourceReward*>(&reward)) {
        wallet.AddResource(resource->RewardType, resource->Amount, SingleWorkshopRewardUI::SOURCE);
        SpawnParticles(resource->RewardType, resource->Amount);
    } else if (const auto* creature = dynamic_cast<const Inventory::CreatureReward*>(&reward)) {
        // A reward that yields no species is skipped without a message, as is one below that
        // yields no equipment.
        if (auto species = creature->Species())
            Creatures::CreatureFactory::CreateAddAndNotify(species, nullptr, nullptr);
    } else if (const auto* equipment = dynamic_cast<const Inventory::EquipmentReward*>(&reward)) {
        if (auto cosmetic = equipment->Equipment()) {
            wallet.AddEquipment(cosmetic);
            ShowRewardPopup(cosmetic);
        }
    } else if (const auto* definition = dynamic_cast<const Inventory::DefinitionReward*>(&reward)) {
        // The popup opens only after the grant has succeeded, so the player is not shown an item
        // they did not get.
        if (DefinitionGrant::Grant(definition->Target, wallet)) ShowRewardPopup(definition->Target);
        else Architecture::Extensions::DebugLog::LogError("A track reward names a record that cannot be granted");
    }
}

}  // namespace

void SingleWorkshopRewardUI::SetUI(int level, const std::shared_ptr<World::WorkshopLevelReward>& target) {
    _level = level;
    _reward = target;
    // Mixing a shared pointer with nullptr makes the result a temporary copy; binding it to a
    // const reference keeps it alive to the end of the method.
    const auto& reward = target ? target->Reward : nullptr;
    if (auto* image = DisplayImage.Get()) {
        // Cells without a sprite are cleared, so no picture from an earlier reward stays behind.
        if (reward && reward->GetRewardSprite()) image->SetSprite(reward->GetRewardSprite());
        else image->ClearSprite();
    }
    if (auto* name = DisplayNameLabel.Get()) {
        if (const auto* resource = dynamic_cast<const Inventory::ResourceReward*>(reward.get()))
            name->SetText(Architecture::Extensions::StringExtensions::ToKiloFormatString(resource->Amount));
        else if (const auto* definition = dynamic_cast<const Inventory::DefinitionReward*>(reward.get()))
            name->SetText(definition->Target ? definition->Target->DisplayName : std::string());
    }
    Redraw();
}

void SingleWorkshopRewardUI::Redraw() {
    const bool collected = _reward && _reward->Collected;
    const auto* workshop = TheWorkshop();
    if (auto* button = CollectButton.Get()) {
        button->GetGameObject()->SetActive(!collected);
        // The button stays visible but dead below the level: for a level 5 reward it is greyed at
        // 4 and can be pressed from 5 on. Once collected it is hidden and CollectedParent takes
        // its place.
        button->SetInteractable(!collected && workshop && workshop->CurrentLevel() >= _level);
    }
    if (auto* done = CollectedParent.Get()) done->SetActive(collected);
}

void SingleWorkshopRewardUI::Collect() {
    auto* workshop = TheWorkshop();
    auto* wallet = Architecture::Engine::Interface()->GetSystem<Inventory::InventoryManager>();
    // Repeats the button's conditions, because WorkshopRewardPopup also calls this directly
    // without going through the button.
    if (!_reward || _reward->Collected || !workshop || !wallet || workshop->CurrentLevel() < _level) return;
    // Marked first, so nothing the grant opens can pay it again.
    _reward->Collected = true;
    if (_reward->Reward) Grant(*_reward->Reward, *wallet);
    Redraw();
    // Saved last, so the flag and the payout go into the same save.
    Architecture::Core::Helper::SaveGame();
}

}  // namespace UI
