/*
 * Loads a station's authored figures and works out prices, costs and XP per level from them.
 * Integer products go through SaturatingProduct, so very large levels stop at the int limit
 * instead of overflowing. GenerateBalancingFigures combines these figures into preview results;
 * ReadFields neither reads nor refreshes those, so it has to be called after loading and again
 * after a change to its inputs.
 */
#include "game/definitions/station_definition.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/common/number_extensions.h"
#include "game/definitions/field_reader.h"

namespace Definitions {

namespace {

constexpr float SELL_PRICE_GROWTH = 1.07f;
constexpr float UPGRADE_COST_GROWTH = 1.14f;

// Multiplies in 64 bits, where the product of two ints cannot overflow, then clamps: 100000 x
// 100000 gives 2147483647.
int SaturatingProduct(int a, int b) {
    const std::int64_t product = static_cast<std::int64_t>(a) * static_cast<std::int64_t>(b);
    if (product > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (product < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(product);
}

float SinglePow(float base, int exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

}  // namespace

float StationDefinition::GetBaseCraftTimeForLevel(int) const { return ItemProductBaseCraftTime; }

int StationDefinition::GetBaseSellPriceForLevel(int level) const {
    // The product saturates before the float factor is applied. Level 3 at a BaseSellPrice of 10
    // gives 30 x 1.07 = 32.1, rounded to 32.
    const float price = static_cast<float>(SaturatingProduct(level, BaseSellPrice)) * SELL_PRICE_GROWTH;
    return Architecture::Extensions::NumberExtensions::ToRoundedInt(price);
}

int StationDefinition::GetUpgradeCostsForLevel(int level) const {
    // Growth is rounded before it is multiplied, so the cost moves in whole steps of
    // BaseUpgradeCost: at 10, levels 1 to 3 cost 10 (1.14 ^ 3 is about 1.48) and level 4 costs 20
    // (about 1.69).
    const int growth = Architecture::Extensions::NumberExtensions::ToRoundedInt(SinglePow(UPGRADE_COST_GROWTH, level));
    return SaturatingProduct(BaseUpgradeCost, growth);
}

int StationDefinition::GetXpForLevel(int level) const { return SaturatingProduct(level, XpPerInterval); }

void StationDefinition::GenerateBalancingFigures() {
    const int level = CheckLevel;
    CraftTimeInSeconds = ItemProductBaseCraftTime;
    ProductionPerMinute = 60.0f / CraftTimeInSeconds;
    SellPrice = static_cast<float>(GetBaseSellPriceForLevel(level));
    // Needs the rate and the price set just above; with the default fields, 1 item a minute at
    // 1070 earns 1070.
    EarningsPerMinute = ProductionPerMinute * SellPrice;
    GoldUpgradeCost = GetUpgradeCostsForLevel(level);
    const float perInterval = static_cast<float>(SaturatingProduct(level, XpPerInterval));
    // XP runs on its own interval, XpBaseCraftTime, not on the item's craft time: 100 XP per 30
    // seconds gives 200 a minute.
    XpPerMin = Architecture::Extensions::NumberExtensions::ToRoundedInt(60.0f / XpBaseCraftTime * perInterval);
}

void StationDefinition::ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) {
    StructureDefinition::ReadFields(fields, resolver);
    const FieldReader reader(fields, resolver);
    reader.Read("StationCategory", StationCategory);
    reader.Read("IsResponsibleForRecipeCrafting", IsResponsibleForRecipeCrafting);
    reader.Read("LinkedProductionStatistic", LinkedProductionStatistic);
    reader.Read("LinkedSellPriceStatistic", LinkedSellPriceStatistic);
    reader.Read("CanAssignCreature", CanAssignCreature);
    reader.Read("UIOrder", UIOrder);
    reader.Read("CanvasUIPrefab", CanvasUIPrefab);
    reader.Read("BuildingUnlocksCreature", BuildingUnlocksCreature);
    reader.Read("UnlockSpecificCreature", UnlockSpecificCreature);
    reader.Read("TraitDefinition", TraitDefinition);
    reader.Read("HandlesWorldStatistic", HandlesWorldStatistic);
    reader.Read("CanBeUpgraded", CanBeUpgraded);
    reader.Read("GeneratesXp", GeneratesXp);
    reader.Read("XpBaseCraftTime", XpBaseCraftTime);
    reader.Read("XpPerInterval", XpPerInterval);
    reader.Read("RequiredWorkshopLevel", RequiredWorkshopLevel);
    reader.Read("MaxLevel", MaxLevel);
    reader.Read("BaseUpgradeCost", BaseUpgradeCost);
    reader.Read("ItemProduct", ItemProduct);
    reader.Read("ItemProductBaseCraftTime", ItemProductBaseCraftTime);
    reader.Read("BaseSellPrice", BaseSellPrice);
    reader.Read("AnimationIndex", AnimationIndex);
    reader.Read("CheckLevel", CheckLevel);
}

}  // namespace Definitions
