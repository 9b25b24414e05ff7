#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/definitions/creature_definition.h"
#include "game/definitions/item_definition.h"
#include "game/definitions/statistic.h"
#include "game/definitions/structure_definition.h"
#include "game/definitions/trait_definition.h"

namespace Definitions {

// A production or service station.
class StationDefinition : public StructureDefinition {
public:
    IDLE_TYPE_NAME("Definitions.StationDefinition")

    Definitions::StationCategory StationCategory = Definitions::StationCategory::Potion;
    // Removing its creature cancels the category's running recipe.
    bool IsResponsibleForRecipeCrafting = false;
    std::vector<Statistics::Statistic> LinkedProductionStatistic;
    std::vector<Statistics::Statistic> LinkedSellPriceStatistic;
    bool CanAssignCreature = true;
    int UIOrder = 0;
    // The object template key of the station's action menu.
    std::string CanvasUIPrefab;
    bool BuildingUnlocksCreature = true;
    // The species of the creature building it gives; none: random.
    std::shared_ptr<CreatureDefinition> UnlockSpecificCreature;
    // That creature's only trait; none: rolled.
    std::shared_ptr<Definitions::TraitDefinition> TraitDefinition;
    // The statistic of the station's global service.
    Statistics::Statistic HandlesWorldStatistic = Statistics::Statistic::None;
    bool CanBeUpgraded = true;
    bool GeneratesXp = false;
    float XpBaseCraftTime = 60.0f;
    int XpPerInterval = 1;
    int RequiredWorkshopLevel = 1;
    int MaxLevel = 100;
    int BaseUpgradeCost = 10;
    // The item produced; none for service stations.
    std::shared_ptr<ItemDefinition> ItemProduct;
    float ItemProductBaseCraftTime = 60.0f;
    int BaseSellPrice = 10;
    int AnimationIndex = 0;
    // Balancing preview (design time only).
    int CheckLevel = 100;
    float CraftTimeInSeconds = 0.0f;
    float SellPrice = 0.0f;
    float ProductionPerMinute = 0.0f;
    float EarningsPerMinute = 0.0f;
    int GoldUpgradeCost = 0;
    int XpPerMin = 0;

    // ItemProductBaseCraftTime; the level plays no part.
    float GetBaseCraftTimeForLevel(int level) const;
    // round-half-even((level x BaseSellPrice) x 1.07) in single precision, saturated.
    int GetBaseSellPriceForLevel(int level) const;
    // BaseUpgradeCost x round-half-even(1.14 ^ level), saturated.
    int GetUpgradeCostsForLevel(int level) const;
    // level x XpPerInterval, saturated.
    int GetXpForLevel(int level) const;
    // Fills the preview fields at CheckLevel.
    void GenerateBalancingFigures();

    void ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) override;
};

}  // namespace Definitions
