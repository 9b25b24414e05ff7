#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/definitions/core_definition.h"
#include "game/definitions/stat_adjuster.h"
#include "game/inventory/i_am_storable.h"
#include "game/vocabulary/definition_enums.h"
#include "game/vocabulary/tracked_game_stat.h"
#include "platform/core/math.h"

namespace Definitions {

// An item that stations produce, the sell tray sells and recipes consume.
class ItemDefinition : public CoreDefinition, public Inventory::IAmStorable {
public:
    IDLE_TYPE_NAME("Definitions.ItemDefinition")

    ItemResourceType Type = ItemResourceType::None;
    // Challenge events sent when the item is sold from the tray.
    std::vector<World::TrackedGameStat> GameStatsTriggeredWhenSold;
    bool CanBeUsedInRecipe = false;
    // The bonus the item gives a recipe; none when absent.
    std::shared_ptr<Statistics::StatAdjuster> StatAdjuster;
    int CraftTimeCostInMinutes = 1;
    int SellPriceBonus = 4;
    int BaseDurationInMinutes = 10;
    Platform::Color PotionUIColour = Platform::Color::White();
    // Layer images in the talisman panel, by ingredient position.
    std::vector<std::shared_ptr<const Platform::Sprite>> TalismanImages;
    std::string SellSound;
    std::string CraftingDisplayName;

    void ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) override;
};

}  // namespace Definitions
