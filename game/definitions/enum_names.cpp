/*
 * Translates between the numbers of the content enumerations and their authored names. Each list
 * holds its names in value order, and an accessor pairs it with the number of its first entry, so
 * a name's position plus that start is the value. Parsing takes either form from JSON and refuses
 * what the list does not cover; naming goes the other way. Inserting, removing or reordering an
 * entry therefore shifts the meaning of the numbers after it.
 */
#include "game/definitions/enum_names.h"

#include <stdexcept>

namespace Definitions {

namespace {
// Counts from 0, so None is 0 and AllProductionDecreaseNight, the 65th entry, is 64. Stat
// adjusters are saved with this number, so a change of order would make saved bonuses point at
// other statistics.
constexpr std::string_view STATISTIC_NAMES[] = {
    "None",
    "AllDustProductionDecrease",
    "BasicDustProductionDecrease",
    "OpalDustProductionDecrease",
    "MoonstoneDustProductionDecrease",
    "AmethystDustProductionDecrease",
    "EtherProductionDecrease",
    "AllInkProductionDecrease",
    "PlainInkProductionDecrease",
    "LesserInkProductionDecrease",
    "ArcaneInkProductionDecrease",
    "EldritchInkProductionDecrease",
    "ParchmentProductionDecrease",
    "AllTwigProductionDecrease",
    "BasicTwigProductionDecrease",
    "EnchantedTwigProductionDecrease",
    "MythicalTwigProductionDecrease",
    "ProtectionTwigProductionDecrease",
    "TwineProductionDecrease",
    "PotionCreationTimeDecrease",
    "ScrollCreationTimeDecrease",
    "TalismanCreationTimeDecrease",
    "XpGenerationBoos",
    "AllSellPricesBoost",
    "CraftableDurationBoost",
    "RespecCost",
    "SeedGrowSpeed",
    "CraftableSellPriceBoost",
    "AllDustPriceIncrease",
    "BasicDustPriceIncrease",
    "OpalDustPriceIncrease",
    "MoonstoneDustPriceIncrease",
    "AmethystDustPriceIncrease",
    "EtherPriceIncrease",
    "AllInkPriceIncrease",
    "PlainInkPriceIncrease",
    "LesserInkPriceIncrease",
    "ArcaneInkPriceIncrease",
    "EldritchInkPriceIncrease",
    "ParchmentPriceIncrease",
    "AllTwigPriceIncrease",
    "BasicTwigPriceIncrease",
    "EnchantedTwigPriceIncrease",
    "MythicalTwigPriceIncrease",
    "ProtectionTwigPriceIncrease",
    "TwinePriceIncrease",
    "AllProductionDecrease",
    "PlantProductionDecrease",
    "VegetableProductionDecrease",
    "GhostProductionDecrease",
    "FungiProductionDecrease",
    "UniqueProductionDecrease",
    "PlantSellPriceIncrease",
    "VegetableSellPriceIncrease",
    "GhostSellPriceIncrease",
    "FungiSellPriceIncrease",
    "UniqueSellPriceIncrease",
    "AllSellPriceIncreaseMorning",
    "AllSellPriceIncreaseDay",
    "AllSellPriceIncreaseEvening",
    "AllSellPriceIncreaseNight",
    "AllProductionDecreaseMorning",
    "AllProductionDecreaseDay",
    "AllProductionDecreaseEvening",
    "AllProductionDecreaseNight",
};
// None is -1 in this list, which puts SoldBasicDust at 0 and SoldAnyTwig, the last of 28 entries,
// at 26.
constexpr std::string_view TRACKEDGAMESTAT_NAMES[] = {
    "None",
    "SoldBasicDust",
    "SoldAmethystDust",
    "SoldMoonstoneDust",
    "SoldOpalDust",
    "SoldEther",
    "SoldInkPlain",
    "SoldInkArcane",
    "SoldInkLesser",
    "SoldInkEldritch",
    "SoldPaper",
    "SoldTwigBasic",
    "SoldTwigEnchanted",
    "SoldTwigMythical",
    "SoldTwigProtection",
    "SoldTwine",
    "PotionsCreated",
    "ScrollsCreated",
    "AmuletsCreated",
    "CreaturesUnlocked",
    "CreatureDestroyed",
    "TraitsRerolled",
    "PotionsSold",
    "ScrollsSold",
    "AmuletsSold",
    "SoldAnyDust",
    "SoldAnyInk",
    "SoldAnyTwig",
};
constexpr std::string_view CREATURERACE_NAMES[] = {
    "Plants", "Vegetables", "Ghosts", "Fungi", "Unique",
};
constexpr std::string_view STATIONCATEGORY_NAMES[] = {
    "Potion",
    "Scroll",
    "Amulet",
    "Other",
};
constexpr std::string_view STRUCTURECATEGORY_NAMES[] = {
    "Structure", "Rugs", "Surface", "Background", "Table",
};
// None closes this list as number 3; in the other lists that have a None it comes first.
constexpr std::string_view DECORATIONLAYER_NAMES[] = {
    "Rug",
    "Structure",
    "Station",
    "None",
};
constexpr std::string_view EQUIPSLOTTYPE_NAMES[] = {
    "Top", "Body", "Back", "Eye", "Brow", "Mouth",
};
// Not interchangeable with RESOURCETYPE_NAMES: both start with None at 0, but 1 is PotionBase here
// and Currency there.
constexpr std::string_view ITEMRESOURCETYPE_NAMES[] = {
    "None", "PotionBase", "Dust", "Potion", "Parchments", "Ink", "Scroll", "Twine", "Twigs", "Amulets",
};
constexpr std::string_view WORKSHOPLEVELAVAILABLEREWARD_NAMES[] = {
    "SmallGold", "LargeGold", "SmallUpgrade", "LargeUpgrade", "SmallPremium", "LargePremium", "Equipment", "Creature",
};
constexpr std::string_view RESOURCETYPE_NAMES[] = {
    "None",
    "Currency",
    "UnlockCurrency",
    "PremiumCurrency",
};
}  // namespace

// The object is built on the first call and stays until the program ends, as does the constant
// array its span points to, so callers may keep the reference. The other accessors work the same
// way.
const EnumNames& StatisticNames() {
    static const EnumNames names{0, STATISTIC_NAMES};
    return names;
}

const EnumNames& TrackedGameStatNames() {
    // The start of -1 has to stay in step with the list: with 0, the number 0 would read as None
    // instead of SoldBasicDust.
    static const EnumNames names{-1, TRACKEDGAMESTAT_NAMES};
    return names;
}

const EnumNames& CreatureRaceNames() {
    static const EnumNames names{0, CREATURERACE_NAMES};
    return names;
}

const EnumNames& StationCategoryNames() {
    static const EnumNames names{0, STATIONCATEGORY_NAMES};
    return names;
}

const EnumNames& StructureCategoryNames() {
    static const EnumNames names{0, STRUCTURECATEGORY_NAMES};
    return names;
}

const EnumNames& DecorationLayerNames() {
    static const EnumNames names{0, DECORATIONLAYER_NAMES};
    return names;
}

const EnumNames& EquipSlotTypeNames() {
    static const EnumNames names{0, EQUIPSLOTTYPE_NAMES};
    return names;
}

const EnumNames& ItemResourceTypeNames() {
    static const EnumNames names{0, ITEMRESOURCETYPE_NAMES};
    return names;
}

const EnumNames& WorkshopLevelAvailableRewardNames() {
    static const EnumNames names{0, WORKSHOPLEVELAVAILABLEREWARD_NAMES};
    return names;
}

const EnumNames& ResourceTypeNames() {
    static const EnumNames names{0, RESOURCETYPE_NAMES};
    return names;
}

std::string_view EnumNames::NameOf(int value) const {
    // For tracked stats the value 0 gives index 0 - (-1) = 1, SoldBasicDust, while -2 gives index
    // -1 and so an empty name.
    const int index = value - First;
    if (index < 0 || index >= static_cast<int>(Names.size())) return {};
    return Names[static_cast<std::size_t>(index)];
}

// Text is only compared with the names, so a quoted "3" is refused and not converted. `what`
// serves only to label the error.
int ParseEnumValue(const Platform::Json& json, const EnumNames& names, std::string_view what) {
    if (json.is_number_integer()) {
        // Held as a long long so that the range check comes before the narrowing to int;
        // 4294967297 cut to 32 bits would otherwise pass as 1.
        const auto value = json.get<long long>();
        // Five creature races from 0 give 0 + 5 - 1 = 4; the tracked stats give -1 + 28 - 1 = 26.
        const long long last = names.First + static_cast<long long>(names.Names.size()) - 1;
        if (value < names.First || value > last)
            throw std::invalid_argument(std::string(what) + ": " + std::to_string(value) + " is outside " +
                                        std::to_string(names.First) + " to " + std::to_string(last));
        return static_cast<int>(value);
    }
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        // The match is exact and case-sensitive. "Fungi" at index 3 of a list from 0 returns 3;
        // "SoldEther" at index 5 of the list from -1 returns 4.
        for (std::size_t i = 0; i < names.Names.size(); ++i)
            if (names.Names[i] == text) return names.First + static_cast<int>(i);
        throw std::invalid_argument(std::string(what) + ": '" + text + "' names no value");
    }
    // Also reached by numbers written with a decimal point, such as 2.0, which JSON holds as
    // floating point.
    throw std::invalid_argument(std::string(what) + ": must be a number or a value name");
}

}  // namespace Definitions
