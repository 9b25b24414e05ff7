/*
 * Turns a statistic into its display text and tells which part of the day or which creature race
 * it belongs to. The text is looked up in a table by the statistic's numeric value, so the table
 * and the enum have to keep the same order. The classifications compare with named enum values and
 * don't use the table. Nothing is stored between calls, so they can run in any order.
 */
#include "game/definitions/statistic_extensions.h"

namespace Statistics {

namespace {
// Indexed by value.
constexpr const char* DISPLAY_TEXTS[] = {
    "",
    "Production of Any Dust",
    "Production of Plain Dust",
    "Production of Opal Dust",
    "Production of Moonstone Dust",
    "Production of Amethyst Dust",
    "Production of Ether",
    "Production of Any Ink",
    "Production of Plain Ink",
    "Production of Lesser Ink",
    "Production of Arcane Ink",
    "Production of Eldritch Ink",
    "Production of Parchment",
    "Production of Any Twig",
    "Production of Dry Twig",
    "Production of Enchanted Twig",
    "Production of Mythical Twig",
    "Production of Protection Twig",
    "Production of Twine",
    "Potion Brewing Speed",
    "Scroll Creation Speed",
    "Talisman Crafting Speed",
    "Increase to XP production",
    "All Item Sell Price Increase",
    "Craftable Effect Duration",
    "Respec gold cost reduction",
    "Seed Growth Speed",
    "Craftable Sell Price Increase",
    "All Dust Sell Prices",
    "Plain Dust Sell Price",
    "Opal Dust Sell Price",
    "Moonstone Dust Sell Price",
    "Amethyst Dust Sell Price",
    "Ether Sell Price",
    "All Ink Sell Prices",
    "Plain Ink Sell Price",
    "Lesser Ink Sell Price",
    "Arcane Ink Sell Price",
    "Eldritch Ink Sell Price",
    "Parchment Sell Price",
    "All Twig Sell Prices",
    "Dry Twig Sell Price",
    "Enchanted Twig Sell Price",
    "Mythical Twig Sell Price",
    "Protection Twig Sell Price",
    "Twine Sell Price",
    "Production of all items",
    "Production speed for all Plants",
    "Production speed for all Vegetables",
    "Production speed for all Ghosts",
    "Production speed for all Fungi",
    "Production speed for all Uniques",
    "Sell price increase for all working Plants",
    "Sell price increase for all working Vegetables",
    "Sell price increase for all working Ghosts",
    "Sell price increase for all working Fungi",
    "Sell price increase for all working Uniques",
    "All Sell Prices during the Morning",
    "All Sell Prices during the Day",
    "All Sell Prices during the Evening",
    "All Sell Prices during the Night",
    "Production of all items during the Morning",
    "Production of all items during the Day",
    "Production of all items during the Evening",
    "Production of all items during the Night",
};
}  // namespace
// Value 6 gives "Production of Ether" and value 0 an empty string. Inserting a statistic in the
// middle of the enum shifts every later text unless the table gets a line at the same place.
std::string StatisticExtensions::GetString(Statistic statistic) {
    const int value = static_cast<int>(statistic);
    // An enum variable can hold a number outside its list, so both ends are tested before the
    // value becomes an index. The upper bound is inclusive: the table needs an entry at
    // STATISTIC_LAST itself, and that constant has to grow with the table.
    if (value < 0 || value > STATISTIC_LAST) return "UNDEFINED STATISTIC";
    return DISPLAY_TEXTS[value];
}

// True for the price and the production statistic of this window. A statistic without a window
// fails this test and the three below, so callers can tell it applies at all hours.
bool StatisticExtensions::IsMorningBased(Statistic statistic) {
    return statistic == Statistic::AllSellPriceIncreaseMorning || statistic == Statistic::AllProductionDecreaseMorning;
}

bool StatisticExtensions::IsDayBased(Statistic statistic) {
    return statistic == Statistic::AllSellPriceIncreaseDay || statistic == Statistic::AllProductionDecreaseDay;
}

bool StatisticExtensions::IsEveningBased(Statistic statistic) {
    return statistic == Statistic::AllSellPriceIncreaseEvening || statistic == Statistic::AllProductionDecreaseEvening;
}

bool StatisticExtensions::IsNightBased(Statistic statistic) {
    return statistic == Statistic::AllSellPriceIncreaseNight || statistic == Statistic::AllProductionDecreaseNight;
}

// Compares only with the two statistics tied to the given race. Statistics that cover every
// creature, such as AllSellPriceIncreaseMorning, match no race here.
bool StatisticExtensions::DoesRaceMatchStatistic(Statistic statistic, Definitions::CreatureRace race) {
    switch (race) {
        case Definitions::CreatureRace::Plants:
            return statistic == Statistic::PlantProductionDecrease || statistic == Statistic::PlantSellPriceIncrease;
        case Definitions::CreatureRace::Vegetables:
            return statistic == Statistic::VegetableProductionDecrease ||
                   statistic == Statistic::VegetableSellPriceIncrease;
        case Definitions::CreatureRace::Ghosts:
            return statistic == Statistic::GhostProductionDecrease || statistic == Statistic::GhostSellPriceIncrease;
        case Definitions::CreatureRace::Fungi:
            return statistic == Statistic::FungiProductionDecrease || statistic == Statistic::FungiSellPriceIncrease;
        case Definitions::CreatureRace::Unique:
            return statistic == Statistic::UniqueProductionDecrease || statistic == Statistic::UniqueSellPriceIncrease;
    }
    // Reached for a race value without a case above; such a race matches nothing.
    return false;
}

}  // namespace Statistics
