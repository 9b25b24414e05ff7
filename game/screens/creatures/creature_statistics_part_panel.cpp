/*
 * Shows one creature's level, traits, station and cosmetic effects, and carries out its level-up
 * and its removal from a station. SetFromCreature is the single way in: it stores the creature and
 * redraws everything. Upgrade and OnConfirmation change the creature and then call it again, so
 * the panel matches the new state. Trait and effect rows are destroyed and built anew on each
 * redraw.
 */
#include "game/screens/creatures/creature_statistics_part_panel.h"

#include "game/architecture/engine.h"
#include "game/creatures/creature_manager.h"
#include "game/creatures/puppet_manager.h"
#include "game/definitions/station_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/creatures/active_effect_ui.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/level_pips.h"
#include "game/ui/rows/trait_display_ui.h"
#include "game/vocabulary/confirmation_window_data.h"
#include "game/world/station.h"
#include "platform/runtime/game_object.h"

namespace UI {

Architecture::IArchitecture* CreatureStatisticsPartPanel::GetArchitecture() const {
    return Architecture::Engine::Interface();
}

Inventory::InventoryManager* CreatureStatisticsPartPanel::InventoryManager() {
    if (!_inventoryManager) _inventoryManager = GetArchitecture()->GetSystem<Inventory::InventoryManager>();
    return _inventoryManager;
}

namespace {
void DestroyChildren(Platform::GameObject* parent) {
    // An unset parent is accepted, so the clear methods work on a panel that is only partly wired.
    if (!parent) return;
    for (auto* child : parent->Children()) Platform::Destroy(child);
}
}  // namespace

void CreatureStatisticsPartPanel::SetFromCreature(const std::shared_ptr<Creatures::Creature>& creature) {
    // Callers may pass the stored pointer itself, as the methods below do; assigning a shared
    // pointer to itself is harmless. Null is stored too, but the widgets then keep their last
    // contents.
    _creature = creature;
    if (!creature) return;
    const auto costs = creature->GetUpgradeCosts();
    // Strictly below the cap: level 9 still offers the upgrade, level 10 hides the button.
    const bool belowCap = creature->CurrentLevel < MAX_CREATURE_LEVEL;
    if (auto* button = UpgradeButton.Get()) {
        button->GetGameObject()->SetActive(belowCap);
        // A price out of reach leaves the button visible but disabled, so the player still sees
        // that an upgrade exists.
        button->SetInteractable(belowCap && InventoryManager() && InventoryManager()->CanAfford(costs));
    }
    if (auto* label = UpgradeCostLabel.Get()) label->Set(costs, true);
    if (auto* icon = CurrentStationIcon.Get()) {
        auto station = creature->GetCurrentStation();
        icon->GetGameObject()->SetActive(creature->IsOnStation());
        // The sprite changes only when the station has one; otherwise the icon keeps its previous
        // picture.
        if (station && station->TargetDefinition && station->TargetDefinition->DisplaySprite)
            icon->SetSprite(station->TargetDefinition->DisplaySprite);
    }
    if (auto* unassign = UnassignControl.Get()) unassign->SetActive(creature->IsOnStation());
    SetLevel();
    SetTraits(*creature);
    SetActiveEffects(*creature);
}

// Without a creature the icons are drawn for level 0.
void CreatureStatisticsPartPanel::SetLevel() { LevelPips::Show(LevelIcons, _creature ? _creature->CurrentLevel : 0); }

void CreatureStatisticsPartPanel::ClearTraits() { DestroyChildren(TraitParent.Get()); }
void CreatureStatisticsPartPanel::ClearActiveEffects() { DestroyChildren(ActiveEffectParent.Get()); }

void CreatureStatisticsPartPanel::SetTraits(const Creatures::Creature& creature) {
    // Old rows go before the template is checked, so a missing template leaves the area empty and
    // not showing another creature's traits.
    ClearTraits();
    if (!TraitPrefab || !TraitParent) return;
    for (const auto& trait : creature.OwnedTraits)
        if (auto* row = TraitPrefab(TraitParent.Get()))
            if (auto* ui = row->GetComponent<TraitDisplayUI>())
                ui->SetUI(trait, ScreenManager::ViewData(creature.CurrentLevel));
}

void CreatureStatisticsPartPanel::SetActiveEffects(const Creatures::Creature& creature) {
    ClearActiveEffects();
    // The effects come from the inventory for this creature, so both the inventory and the
    // creature's definition are needed.
    if (!ActiveEffectPrefab || !ActiveEffectParent || !InventoryManager() || !creature.Definition) return;
    for (const auto& bonus : InventoryManager()->GetRelatedCosmeticEffects(creature)) {
        if (!bonus) continue;
        if (auto* row = ActiveEffectPrefab(ActiveEffectParent.Get()))
            if (auto* ui = row->GetComponent<ActiveEffectUI>())
                ui->SetUI(bonus->DisplaySprite, bonus->GetDisplayString());
    }
}

bool CreatureStatisticsPartPanel::CanUpgradeNow() const {
    if (!_creature || _creature->CurrentLevel >= MAX_CREATURE_LEVEL) return false;
    auto* roster = GetArchitecture()->GetSystem<Creatures::CreatureManager>();
    // A creature released meanwhile is not paid for.
    if (!roster || !roster->GetCreatureFromGuid(_creature->Guid)) return false;
    // The getter stores its lookup in a field and is therefore not const; the cast lets this const
    // check share that cache.
    auto* wallet = const_cast<CreatureStatisticsPartPanel*>(this)->InventoryManager();
    return wallet && wallet->CanAfford(_creature->GetUpgradeCosts());
}

void CreatureStatisticsPartPanel::Upgrade() {
    // The button is not the only guard: price, level cap and ownership are checked as it acts.
    if (!CanUpgradeNow()) return;
    // Paid before the level changes, so the amount taken belongs to the same level that
    // CanUpgradeNow has just checked.
    InventoryManager()->DeductResource(_creature->GetUpgradeCosts(), Inventory::SpendLocation::UPGRADE_CREATURE);
    _creature->UpgradeCreature();
    // Redraws cost, button and level; once level 10 is reached this also hides the button.
    SetFromCreature(_creature);
    if (auto* stage = GetArchitecture()->GetMono<Creatures::PuppetManager>()) stage->PopLevelUpParticles();
}

void CreatureStatisticsPartPanel::DeAssignCreatureFromSlot() {
    auto station = _creature ? _creature->GetCurrentStation() : nullptr;
    // No creature, or one without a station, raises no question.
    if (!station) return;
    ConfirmationPopup::AskYesNo(
        "Warning!",
        "Do you wish to unassign this character from " +
            (station->TargetDefinition ? station->TargetDefinition->DisplayName : std::string()) + "?",
        ConfirmationNotifier(this));
}

void CreatureStatisticsPartPanel::OnConfirmation() {
    if (!_creature) return;
    // The station is looked up again, because the creature may have left it while the question was
    // open. The redraw below happens either way and hides the icon and the control once the
    // creature is off its station.
    if (auto station = _creature->GetCurrentStation()) station->RemoveCreature();
    SetFromCreature(_creature);
}

}  // namespace UI
