#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/architecture/i_system.h"
#include "game/creatures/creature.h"
#include "game/definitions/station_definition.h"
#include "game/screen_manager/popup.h"
#include "game/ui/resource_cost_display_label.h"
#include "game/vocabulary/i_can_request_creature.h"
#include "game/vocabulary/resource_type.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Inventory {
class InventoryManager;
}
namespace World {
class Station;
}

namespace UI {

class TraitSelectionDisplay;

// What a roll took and gave, for the reroll popup.
struct RerollData {
    std::vector<std::shared_ptr<Definitions::TraitDefinition>> OldTraits;
    std::vector<std::shared_ptr<Definitions::TraitDefinition>> NewTraits;
    std::shared_ptr<Creatures::Creature> Creature;
};

// The respec station: pay to replace marked traits of a creature with random new ones.
class RespecView : public ScreenManager::Popup, public ICanRequestCreature, public Architecture::ICanGetSystem {
public:
    IDLE_TYPE_NAME("UI.RespecView")
    using RowTemplate = std::function<Platform::GameObject*(Platform::GameObject* parent)>;
    static constexpr int TRAIT_SLOTS = 3;

    Platform::Ref<Platform::Label> CreatureNameLabel, CreatureLevelLabel;
    RowTemplate TraitDisplayPrefab;
    Platform::Ref<Platform::GameObject> TraitDisplayParent;
    Platform::Ref<ResourceCostDisplayLabel> CostLabel;
    Platform::Ref<Platform::Button> UpgradeButton;
    Platform::Ref<Platform::Image> CharacterImageUI;
    Platform::Ref<Platform::GameObject> ClearButton;
    std::shared_ptr<Definitions::StationDefinition> TargetDefinition;

    Architecture::IArchitecture* GetArchitecture() const override;
    Inventory::InventoryManager* InventoryManager();

    void Close() override;
    void RefreshUI(const ScreenManager::ViewData& data) override;
    void RequestCharacter();
    void OnCreatureFetched(const std::shared_ptr<Creatures::Creature>& creature) override;
    void ClearCharacter();
    void OnSelectionChanged();
    void BeginRoll();

    // Gold per marked slot: the base price lowered by the station's strength in percent, never below 0.
    static int GoldPerSlot(int baseGold, float stationStrength);
    // The traits a roll draws from: every enabled trait but those the creature keeps.
    static std::vector<std::shared_ptr<Definitions::TraitDefinition>> DrawPool(const Creatures::Creature& creature);

    const std::map<Inventory::ResourceType, int>& Costs() const { return _costs; }

private:
    void ClearRows();

    std::shared_ptr<World::Station> _linkedStation;
    std::vector<TraitSelectionDisplay*> _traitSelections;
    std::map<Inventory::ResourceType, int> _costs;
    std::shared_ptr<Creatures::Creature> _creature;
    Inventory::InventoryManager* _inventoryManager = nullptr;
};

}  // namespace UI
