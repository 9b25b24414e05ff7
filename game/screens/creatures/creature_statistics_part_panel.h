/*
 * Declares a details panel for a single creature that other screens fill through SetFromCreature.
 * It keeps the creature it was given, so that level-up and unassigning act on the one shown. Rows
 * come from templates supplied as functions, and references that are not set are skipped.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/architecture/i_system.h"
#include "game/creatures/creature.h"
#include "game/ui/resource_cost_display_label.h"
#include "game/vocabulary/i_require_confirmation.h"
#include "platform/runtime/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Inventory {
class InventoryManager;
}

namespace UI {

// One creature's details: level, traits and the cosmetic bonuses that reach it, with level-up and
// taking it off its station.
class CreatureStatisticsPartPanel : public Platform::Component,
                                    public Architecture::ICanGetSystem,
                                    public IRequireConfirmation {
public:
    static constexpr std::string_view TypeFullName = "UI.CreatureStatisticsPartPanel";
    // Highest level offered: the upgrade needs a level strictly below it, both for the button and
    // in the check made when acting.
    static constexpr int MAX_CREATURE_LEVEL = 10;
    using RowTemplate = std::function<Platform::GameObject*(Platform::GameObject* parent)>;

    Platform::Ref<ResourceCostDisplayLabel> UpgradeCostLabel;
    // Builds one trait row under the given parent; when it is unset, no traits are listed.
    RowTemplate TraitPrefab;
    Platform::Ref<Platform::GameObject> TraitParent;
    RowTemplate ActiveEffectPrefab;
    Platform::Ref<Platform::GameObject> ActiveEffectParent;
    Platform::Ref<Platform::Button> UpgradeButton;
    // Handed to LevelPips together with the current level.
    std::vector<Platform::Ref<Platform::Image>> LevelIcons;
    Platform::Ref<Platform::Image> CurrentStationIcon;
    // The unassign control, shown only while the creature works at a station.
    Platform::Ref<Platform::GameObject> UnassignControl;

    Architecture::IArchitecture* GetArchitecture() const override;
    Inventory::InventoryManager* InventoryManager();

    // Must be called again after the creature changes elsewhere, since nothing here watches it.
    void SetFromCreature(const std::shared_ptr<Creatures::Creature>& creature);
    void Upgrade();
    void DeAssignCreatureFromSlot();
    void OnConfirmation() override;
    // Asking to unassign stores nothing, so a refusal has nothing to undo.
    void OnCancellation() override {}

    void SetLevel();
    void SetTraits(const Creatures::Creature& creature);
    void SetActiveEffects(const Creatures::Creature& creature);
    void ClearTraits();
    void ClearActiveEffects();

    // Null until a creature has been set, and after null has been passed to SetFromCreature.
    const std::shared_ptr<Creatures::Creature>& GetCreature() const { return _creature; }
    std::string TypeName() const override { return std::string(TypeFullName); }

private:
    // Checks level cap, ownership and price together, at the moment of the upgrade and not when
    // the button was drawn.
    bool CanUpgradeNow() const;

    std::shared_ptr<Creatures::Creature> _creature;
    // Non-owning cache, filled on first use by InventoryManager().
    Inventory::InventoryManager* _inventoryManager = nullptr;
};

}  // namespace UI
