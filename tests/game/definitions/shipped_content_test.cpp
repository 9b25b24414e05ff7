/*
 * Checks the shipped records as a whole, beyond what a single record can show about itself:
 * coverage of kinds and categories, prices that rise, complete challenges and boosts, and
 * unambiguous crafting names. Each test builds its own ShippedContent, whose constructor already
 * reports a record that cannot be read as a failure, so the bodies look only at relations between
 * loaded records. Records are then fetched by type through All, which leaves out disabled ones, or
 * by asset name through Named, which gives null when no enabled record matches. That is why named
 * records are asserted before they are used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/definitions/creature_definition.h"
#include "game/definitions/daily_challenge_definition.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/global_boost_definition.h"
#include "game/definitions/item_definition.h"
#include "game/definitions/permanent_challenge_definition.h"
#include "game/definitions/station_definition.h"
#include "game/definitions/trait_definition.h"
#include "game/definitions/workshop_definition.h"
#include "game/inventory/resource_reward.h"
#include "platform/core/log.h"
#include "tests/game/definitions/record_fixture.h"
#include "tests/game/definitions/shipped_content.h"

using namespace Definitions;

namespace {

class ShippedContentTest : public RecordTests::RecordTest {};

// The new player's wallet (remote defaults) and what the tutorial pays in.
constexpr int STARTING_GOLD = 200;
constexpr int STARTING_SEEDS = 5;
// Joins the gold left after the first station when the second one is checked. For instance, if the
// ether station took 50 gold, the cauldron could cost at most 200 - 50 + 5 = 155.
constexpr int TUTORIAL_WATER_PRICE = 5;

}  // namespace

TEST_F(ShippedContentTest, EveryRecordLoadsWithoutErrors) {
    // The capture has to open before the content is built, because errors logged during loading
    // are what the loop below looks for.
    Platform::LogCapture capture;
    const RecordTests::ShippedContent content;
    for (const auto& entry : capture.Entries()) EXPECT_NE(entry.Level, Platform::LogLevel::Error) << entry.Text;
    std::set<std::string> kinds;
    // Raw lists what the content folder holds, including records that were later dropped, so this
    // proves that each kind is present. That the records can be read is covered by the
    // constructor's own failures.
    for (const auto& raw : content.Raw) kinds.insert(raw.Kind);
    for (const auto& kind : {"ItemDefinition", "EquipmentDefinition", "StationDefinition", "DecorationDefinition",
                             "CreatureDefinition", "TraitDefinition", "GlobalBoostDefinition",
                             "DailyChallengeDefinition", "PermanentChallengeDefinition", "WorkshopDefinition"})
        EXPECT_TRUE(kinds.count(kind)) << kind;
}

TEST_F(ShippedContentTest, CoversEveryCategorySlotAndRace) {
    const RecordTests::ShippedContent content;
    std::set<StationCategory> stationCategories;
    for (const auto& s : content.All<StationDefinition>()) stationCategories.insert(s.get()->StationCategory);
    // A set keeps one entry per distinct value, so its size is the number of categories in use
    // among enabled stations. Content that adds or drops a category has to change this number, and
    // the same goes for the counts below.
    EXPECT_EQ(stationCategories.size(), 4u);
    std::set<StructureCategory> decorationCategories;
    for (const auto& d : content.All<DecorationDefinition>()) decorationCategories.insert(d->Category);
    EXPECT_EQ(decorationCategories.size(), 5u);
    std::set<EquipSlotType> slots;
    for (const auto& e : content.All<EquipmentDefinition>()) slots.insert(e->EquipSlot);
    EXPECT_EQ(slots.size(), 6u);
    std::set<CreatureRace> races;
    for (const auto& c : content.All<CreatureDefinition>()) races.insert(c->Race);
    EXPECT_EQ(races.size(), 5u);
    // Each crafting category has a station that crafts it.
    for (auto category : {StationCategory::Potion, StationCategory::Scroll, StationCategory::Amulet}) {
        const auto stations = content.All<StationDefinition>();
        // The category alone is not enough: a station that has it but does not handle recipe
        // crafting leaves the category without a crafter.
        EXPECT_TRUE(std::any_of(stations.begin(), stations.end(), [category](const auto& s) {
            return s->StationCategory == category && s->IsResponsibleForRecipeCrafting;
        })) << static_cast<int>(category);
    }
}

TEST_F(ShippedContentTest, TheFirstStationsAreAffordableAndPricesRise) {
    const RecordTests::ShippedContent content;
    const auto ether = content.Named<StationDefinition>("EtherProductionStation");
    const auto cauldron = content.Named<StationDefinition>("CauldronStation");
    ASSERT_TRUE(ether && cauldron);
    EXPECT_EQ(ether->RequiredWorkshopLevel, 1);
    EXPECT_EQ(cauldron->RequiredWorkshopLevel, 1);
    EXPECT_LE(ether->GoldUnlockCost, STARTING_GOLD);
    // The stations are bought in order from one wallet, so the cauldron is measured against what
    // the ether station leaves plus the tutorial's payment, not against the full starting gold.
    EXPECT_LE(cauldron->GoldUnlockCost, STARTING_GOLD - ether->GoldUnlockCost + TUTORIAL_WATER_PRICE);
    EXPECT_LE(cauldron->SeedUnlockCost, STARTING_SEEDS);
    ASSERT_TRUE(ether->ItemProduct);

    std::vector<std::shared_ptr<StationDefinition>> producers;
    for (const auto& station : content.All<StationDefinition>()) {
        // Stations without a product have no sale to price, so they take part neither in the level
        // checks nor in the cost ordering below.
        if (!station->ItemProduct) continue;
        producers.push_back(station);
        // Compares neighbours from 1 and 2 up to 19 and 20. The comparison is strict, so rounding
        // must not make two successive levels sell for the same price.
        for (int level = 1; level < 20; ++level)
            EXPECT_GT(station->GetBaseSellPriceForLevel(level + 1), station->GetBaseSellPriceForLevel(level))
                << station->AssetName << " level " << level;
        // Only the two ends are compared, since neighbouring levels may share an upgrade cost:
        // with a base cost of 10, levels 1 to 3 all cost 10.
        EXPECT_GT(station->GetUpgradeCostsForLevel(station->MaxLevel - 1), station->GetUpgradeCostsForLevel(1));
    }
    // Stations that unlock later cost more to build.
    std::stable_sort(producers.begin(), producers.end(),
                     [](const auto& a, const auto& b) { return a->RequiredWorkshopLevel < b->RequiredWorkshopLevel; });
    // Only a step up in the required level is checked, so stations that unlock together may have
    // their costs in any order. With required levels 1, 1 and 3, just the second and third
    // stations are compared.
    for (std::size_t i = 1; i < producers.size(); ++i) {
        if (producers[i]->RequiredWorkshopLevel > producers[i - 1]->RequiredWorkshopLevel) {
            EXPECT_GE(producers[i]->GoldUnlockCost, producers[i - 1]->GoldUnlockCost) << producers[i]->AssetName;
        }
    }
}

TEST_F(ShippedContentTest, ChallengesBoostsAndTheWorkshopAreUsable) {
    const RecordTests::ShippedContent content;
    const auto workshop = content.Named<WorkshopDefinition>("WorkshopSettings");
    ASSERT_TRUE(workshop);
    EXPECT_GE(workshop->StartingRewards.Size(), 2u);
    EXPECT_FALSE(workshop->AvailableRewards.empty());
    // Both the entry and the reward inside it are pointers, and either one being null would leave
    // a level with nothing to give.
    for (const auto& [level, rewards] : workshop->StartingRewards)
        for (const auto& entry : rewards) EXPECT_TRUE(entry && entry->Reward) << "level " << level;
    ASSERT_FALSE(workshop->NewGameDailyChallenges.empty());

    // A new game owns the tutorial's two stations; four dailies must be drawable then.
    int drawableAtStart = 0;
    for (const auto& daily : content.All<DailyChallengeDefinition>()) {
        EXPECT_TRUE(daily->Reward) << daily->AssetName;
        EXPECT_GT(daily->Target, 0) << daily->AssetName;
        EXPECT_FALSE(daily->LinkedStat.empty()) << daily->AssetName;
        // An opening brace left in the text would be a placeholder that was not filled in.
        EXPECT_EQ(daily->GetDisplayString().find('{'), std::string::npos) << daily->AssetName;
        // A daily that requires nothing can be drawn at once. One that requires a station counts
        // only if it is one of the two owned from the start.
        const auto& needed = daily->RequiresDefinition;
        if (!needed || needed->AssetName == "EtherProductionStation" || needed->AssetName == "CauldronStation")
            ++drawableAtStart;
    }
    EXPECT_GE(drawableAtStart, 4);
    for (const auto& permanent : content.All<PermanentChallengeDefinition>()) {
        EXPECT_TRUE(permanent->Reward) << permanent->AssetName;
        EXPECT_FALSE(permanent->AchievementID.empty()) << permanent->AssetName;
    }
    for (const auto& boost : content.All<GlobalBoostDefinition>()) {
        // Asserted rather than expected, because the next line reads through the pointer.
        ASSERT_TRUE(boost->StatAdjuster) << boost->AssetName;
        EXPECT_NE(boost->StatAdjuster->TargetStatistic, Statistics::Statistic::None);
        EXPECT_GT(boost->DurationInSeconds, 0);
    }
    for (const auto& trait : content.All<TraitDefinition>()) EXPECT_GT(trait->Amount, 0.0f) << trait->AssetName;
    const auto hat = content.Named<EquipmentDefinition>("TopKittenHat");
    ASSERT_TRUE(hat);
    EXPECT_TRUE(hat->Bonus);
}

// A crafted item is named by its ingredients' crafting names followed by its kind ("Potion",
// "Scroll", "Talisman"): the names are single words that never repeat the kind or each other.
TEST_F(ShippedContentTest, CraftedNamesNeverRepeatAWord) {
    const RecordTests::ShippedContent content;
    using Definitions::ItemResourceType;
    const std::set<ItemResourceType> crafted = {ItemResourceType::Potion, ItemResourceType::Scroll,
                                                ItemResourceType::Amulets};
    const std::set<std::string> kinds = {"Potion", "Scroll", "Talisman"};
    std::map<std::string, std::string> usedBy;
    for (const auto& item : content.All<Definitions::ItemDefinition>()) {
        // Crafted items take their names from the ingredients, and items without a crafting name
        // add no word, so neither can cause a repetition.
        if (crafted.count(item->Type) || item->CraftingDisplayName.empty()) continue;
        const std::string& name = item->CraftingDisplayName;
        EXPECT_EQ(name.find(' '), std::string::npos) << item->AssetName << ": \"" << name << "\"";
        EXPECT_FALSE(kinds.count(name)) << item->AssetName;
        // A duplicate leaves the earlier entry in place, so on failure the message can name both
        // items: the stored one and the current one.
        const auto [it, fresh] = usedBy.emplace(name, item->AssetName);
        EXPECT_TRUE(fresh) << "\"" << name << "\" names both " << it->second << " and " << item->AssetName;
    }
    // Without this the test would also pass if the loop skipped every item and compared nothing.
    EXPECT_GT(usedBy.size(), 10u);
}
