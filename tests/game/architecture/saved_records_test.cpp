/*
 * Checks that a damaged save costs only the bad field or record, and that repeated saves leave
 * nothing stale behind. Except for the experience test, which calls its JSON reader directly, the
 * tests put raw JSON under a system's key with Store, send it through the stored file with Reload,
 * and then look at the live systems and the captured log. Systems and the serializer's cache live
 * through a whole test, so order matters: a case that needs a blank save empties the cache before
 * Store, and a log capture starts before Reload. The last test also saves the same live state
 * twice, over the loaded records and into an empty save, and compares the texts.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include <limits>

#include "game/creatures/creature_manager.h"
#include "game/creatures/player_name.h"
#include "game/creatures/xp.h"
#include "game/definitions/creature_definition.h"
#include "game/definitions/daily_challenge_definition.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/station_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/mailbox_manager.h"
#include "game/inventory/resource_reward.h"
#include "game/support/systems_fixture.h"
#include "game/vocabulary/i_persistent.h"
#include "game/world/challenge_manager.h"
#include "game/world/workshop_reward_manager.h"
#include "game/world/world_manager.h"
#include "platform/core/log.h"
#include "platform/persistence/load_report.h"

namespace {

using Platform::Json;

// One bad field of a saved record takes its default with a warning; the record, and every other
// system's data, stays.
class SavedRecordsTest : public TestSupport::SystemsFixture {
protected:
    // The numbers are the ids that the JSON in the tests refers to: "Definition":11 is the Kitten,
    // "TargetDefinition":41 the station. Changing one here means changing it in the JSON strings
    // too, or a test about a bad field becomes one about an unknown definition. GoogleTest calls
    // only this override, so the base set-up has to be called by hand.
    void SetUp() override {
        SystemsFixture::SetUp();
        Add<Definitions::CreatureDefinition>(11, "Kitten");
        Add<Definitions::EquipmentDefinition>(21, "Hat");
        Add<Definitions::DailyChallengeDefinition>(31, "SellThings");
        Add<Definitions::StationDefinition>(41, "EtherStation");
        Add<Definitions::DecorationDefinition>(51, "Rug");
        Start();
    }
    // Hands the JSON to the serializer only; the live systems keep their old state until Reload.
    // The key is the system's type name, an underscore and the field name, as in
    // "World.WorldManager_OwnedStructures".
    void Store(const std::string& key, const char* json) {
        Platform::SaveSerializer::SaveJson(key, Json::parse(json), Settings());
    }
    // Writes the cache out and empties it before loading, so the systems read what was stored and
    // not the values still held in memory. A failed ASSERT_TRUE leaves only this helper: the
    // calling test goes on with systems that were not loaded again.
    void Reload() {
        ASSERT_TRUE(Platform::SaveSerializer::StoreCachedFile(Settings()));
        Platform::SaveSerializer::ClearCache();
        LoadAll();
    }
};

TEST_F(SavedRecordsTest, AWrongTypedNullOrHugeFieldKeepsTheRecordWithItsDefault) {
    // Each record mixes bad fields with good ones, so the test can tell a field that fell back to
    // its default from a record that was lost.
    Store("Creatures.CreatureManager_OwnedCreatures",
          R"([{"CustomName":null,"Guid":7,"Definition":11,"CurrentLevel":"high","Equipment":{"x":1}},
              {"CustomName":"Ada","Guid":"g2","Definition":11,"CurrentLevel":1e12}])");
    Store("Creatures.CreatureManager_NewGrowthSlots",
          R"([{"Index":"first","IsUnlocked":true,"CompletionTime":5},{"Index":1e12,"CompletionTime":null}])");
    Store("Mailbox.MailboxManager_CurrentMailBox", R"([{"Header":null,"Message":"Hello"},{"Header":"Two"}, 5])");
    Store("Inventory.InventoryManager_UnlockedEquipment",
          R"([{"Definition":21,"CurrentLevel":"2","TotalUnlocked":{}}])");
    Store("Inventory.InventoryManager_TotalResources", R"([{"Key":1,"Value":900}])");
    Store("World.ChallengeManager_DailyChallenges", R"([{"Definition":31,"Progress":"lots","Collected":1}])");
    Store(
        "World.WorkshopRewardManager_WorkshopRewards",
        R"([{"Key":2,"Value":[{"Reward":{"Kind":"ResourceReward","Amount":5,"RewardType":1},"Collected":"yes"}]},{"Key":"3","Value":[]}])");
    Store("World.WorldManager_OwnedStructures",
          R"([{"Key":{"x":"one","y":0,"z":0},"Value":{"TargetDefinition":41}},
              {"Key":{"x":1e12,"y":2.5,"z":0},"Value":{"TargetDefinition":41,"CurrentLevel":null}}])");
    // Has to exist before Reload, since the warnings checked further down are raised during the
    // load.
    Platform::LogCapture log;
    Reload();

    const auto& creatures = System<Creatures::CreatureManager>().AllCreatures();
    ASSERT_EQ(creatures.size(), 2u);
    EXPECT_EQ(creatures[0]->CustomName, "");
    // A creature whose Guid cannot be read gets a fresh one rather than none.
    EXPECT_FALSE(creatures[0]->Guid.empty());
    // The saved 7 is a number, not a text, so it is not taken as a Guid; the new one must also not
    // collide with the "g2" of the second record.
    EXPECT_NE(creatures[0]->Guid, creatures[1]->Guid);
    EXPECT_EQ(creatures[0]->CurrentLevel, 1);
    EXPECT_TRUE(creatures[0]->Equipment.Empty());
    EXPECT_EQ(creatures[1]->CustomName, "Ada");
    // 1e12 is a number, just too large for an int, so it is held at 2147483647. The text "high" in
    // the first record has no number to hold and gives the default of 1.
    EXPECT_EQ(creatures[1]->CurrentLevel, std::numeric_limits<int>::max());

    const auto& slots = System<Creatures::CreatureManager>().GrowthSlots();
    ASSERT_EQ(slots.size(), 2u);
    // "first" falls back to 0 while IsUnlocked, from the same record, keeps its saved true.
    EXPECT_EQ(slots[0]->Index, 0);
    EXPECT_TRUE(slots[0]->IsUnlocked);
    EXPECT_EQ(slots[1]->Index, std::numeric_limits<int>::max());

    const auto& mail = System<Mailbox::MailboxManager>().CurrentMail();
    // Three entries were saved. The bare 5 is no record and is dropped; the mail with a null
    // Header and the one with no Message both stay.
    ASSERT_EQ(mail.size(), 2u);
    EXPECT_EQ(mail[0]->Header, "");
    EXPECT_EQ(mail[0]->Message, "Hello");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Dropped a saved mail"));

    auto& wallet = System<Inventory::InventoryManager>();
    EXPECT_EQ(wallet.GetResource(Inventory::ResourceType::Currency), 900);
    const auto equipment = wallet.GetUnlockedEquipment();
    ASSERT_EQ(equipment.size(), 1u);
    // The text "2" is not converted to a number: the level becomes the default 1, as does the
    // total saved as an object.
    EXPECT_EQ(equipment[0]->CurrentLevel, 1);
    EXPECT_EQ(equipment[0]->TotalUnlocked, 1);

    const auto& daily = System<World::ChallengeManager>().DailyChallenges;
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_EQ(daily[0]->Progress, 0);
    // A saved 1 does not count as true, so the reward stays uncollected.
    EXPECT_FALSE(daily[0]->Collected);

    // Level 2 loads although its Collected is the text "yes", which reads as false. The entry
    // whose key is the text "3" is the one dropped.
    const auto* level2 = System<World::WorkshopRewardManager>().LevelRewards.TryGet(2);
    ASSERT_NE(level2, nullptr);
    ASSERT_EQ(level2->size(), 1u);
    EXPECT_FALSE((*level2)[0]->Collected);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Dropped a reward-track level"));

    // The station with a text for its cell cannot be placed: dropped with a line. The other saturates.
    auto& world = System<World::WorldManager>();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "without a readable cell"));
    // The saved cell had x 1e12 and y 2.5: x is held at the largest int and y loses its fraction,
    // giving {2147483647, 2, 0}.
    const auto station = world.GetStructureAtPosition({std::numeric_limits<int>::max(), 2, 0});
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->CurrentLevel, 1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Saved field"));
}

// Each piece of the save that is dropped or takes its default is a warning naming its key, and
// counts towards what the player is told after the load.
TEST_F(SavedRecordsTest, EveryDroppedRecordOrDefaultedFieldIsAWarningNamingItsKey) {
    // Named is the text some warning must contain, either the save key or the single field at
    // fault. A null Named marks the opposite case, a save that must load with no problem counted.
    struct Case {
        const char* Name;
        const char* Key;
        const char* Saved;
        const char* Named;
    };
    const Case cases[] = {
        {"a station that is not a record", "World.WorldManager_OwnedStructures",
         R"([{"Key":{"x":0,"y":0,"z":0},"Value":7}])", "World.WorldManager_OwnedStructures"},
        {"a station level that is text", "World.WorldManager_OwnedStructures",
         R"([{"Key":{"x":0,"y":0,"z":0},"Value":{"TargetDefinition":41,"CurrentLevel":"three"}}])", "CurrentLevel"},
        {"a wallet that is not a list", "Inventory.InventoryManager_TotalResources", R"({"1":900})",
         "Inventory.InventoryManager_TotalResources"},
        {"decorations that are not a list", "Inventory.InventoryManager_OwnedDecorations", "51",
         "Inventory.InventoryManager_OwnedDecorations"},
        {"a creature that is not a record", "Creatures.CreatureManager_OwnedCreatures", "[5]",
         "Creatures.CreatureManager_OwnedCreatures"},
        {"mail that is not a list", "Mailbox.MailboxManager_CurrentMailBox", R"({"Header":"Hi"})",
         "Mailbox.MailboxManager_CurrentMailBox"},
        {"a challenge that is not a record", "World.ChallengeManager_DailyChallenges", "[31]",
         "World.ChallengeManager_DailyChallenges"},
        {"a recipe without a station kind", "Inventory.RecipeManager_ActiveRecipes", R"([{"Key":"ether","Value":{}}])",
         "Inventory.RecipeManager_ActiveRecipes"},
        {"boosts that are not a list", "World.Workshop_ActiveBoosts", "{}", "World.Workshop_ActiveBoosts"},
        {"a whole save", "World.WorldManager_CurrentTable", "null", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case starts from an empty save; otherwise the bad record of the case before would
        // still be there and could raise the warning or the count by itself.
        Platform::SaveSerializer::ClearCache();
        Platform::SaveSerializer::CacheEmpty(Settings());
        Store(c.Key, c.Saved);
        // The count is set back just before the load, so a problem found in an earlier case cannot
        // satisfy the check for this one.
        Platform::LoadReport::Reset();
        Platform::LogCapture log;
        Reload();
        if (c.Named) {
            EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, c.Named));
            EXPECT_GT(Platform::LoadReport::Problems(), 0);
        } else {
            // The control case: a null saved under CurrentTable loads without adding to the count,
            // which shows that the count is not raised by every load.
            EXPECT_EQ(Platform::LoadReport::Problems(), 0);
        }
    }
    // The wallet that could not be read holds the starting currencies, not nothing.
    Platform::SaveSerializer::ClearCache();
    Platform::SaveSerializer::CacheEmpty(Settings());
    Store("Inventory.InventoryManager_TotalResources", "7");
    Reload();
    EXPECT_EQ(System<Inventory::InventoryManager>().GetResource(Inventory::ResourceType::Currency), 200);
}

// The first creature has an unreadable Guid and the other two share "g2". One station names "g1",
// which no creature holds, and the other names "g2".
TEST_F(SavedRecordsTest, ACreatureWithoutAReadableGuidGetsAFreshOneAndNoStationNamesAGuidThatIsGone) {
    Store("Creatures.CreatureManager_OwnedCreatures",
          R"([{"Guid":{"lost":true},"Definition":11},{"Guid":"g2","Definition":11},{"Guid":"g2","Definition":11}])");
    Store("World.WorldManager_OwnedStructures",
          R"([{"Key":{"x":0,"y":0,"z":0},"Value":{"TargetDefinition":41,"CurrentCreatureGuid":"g1"}},
              {"Key":{"x":1,"y":0,"z":0},"Value":{"TargetDefinition":41,"CurrentCreatureGuid":"g2"}}])");
    Platform::LogCapture log;
    Reload();

    const auto& creatures = System<Creatures::CreatureManager>().AllCreatures();
    ASSERT_EQ(creatures.size(), 3u);
    EXPECT_FALSE(creatures[0]->Guid.empty());
    EXPECT_EQ(creatures[1]->Guid, "g2");
    // Of two creatures with the same Guid the earlier keeps it and the later gets a new one, so a
    // Guid still leads to a single creature.
    EXPECT_NE(creatures[2]->Guid, "g2");
    EXPECT_NE(creatures[0]->Guid, creatures[2]->Guid);
    auto& world = System<World::WorldManager>();
    const auto unstaffed = world.GetStructureAtPosition({0, 0, 0});
    ASSERT_NE(unstaffed, nullptr);
    // Only the reference is emptied; the station itself stays in its cell.
    EXPECT_EQ(unstaffed->CurrentCreatureGuid, "");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "'g1', which is not in the roster"));
    const auto staffed = world.GetStructureAtPosition({1, 0, 0});
    ASSERT_NE(staffed, nullptr);
    EXPECT_EQ(staffed->CurrentCreatureGuid, "g2");
    // Compares the creature itself and not just the Guid text: "g2" must lead to the one that kept
    // it, not to the later duplicate.
    EXPECT_EQ(staffed->GetCreature(), creatures[1]);
}

TEST_F(SavedRecordsTest, NamesFromTheSaveAreCleanedAsARenameIs) {
    // Puts a text-direction mark and two spaces in front, a control character after "Pip", and
    // then 5000 letters, so both the stripping and the length limit are put to work.
    const std::string huge = "\xE2\x80\xAE  Pip\x07" + std::string(5000, 'p');
    Store("Creatures.CreatureManager_OwnedCreatures",
          Json::array({Json{{"CustomName", huge}, {"Guid", "g1"}, {"Definition", 11}},
                       Json{{"CustomName", "Ada"}, {"Guid", "g2"}, {"Definition", 11}}})
              .dump()
              .c_str());
    Platform::LogCapture log;
    Reload();
    const auto& creatures = System<Creatures::CreatureManager>().AllCreatures();
    ASSERT_EQ(creatures.size(), 2u);
    EXPECT_EQ(creatures[0]->CustomName, Creatures::PlayerName::Clean(huge));
    // Spells out the result, 3 + 21 = 24 characters, because the line above would still pass if
    // Clean itself changed.
    EXPECT_EQ(creatures[0]->CustomName, "Pip" + std::string(21, 'p'));
    EXPECT_EQ(creatures[1]->CustomName, "Ada");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Creature.CustomName"));
}

TEST_F(SavedRecordsTest, ExperienceOutOfRangeSaturates) {
    struct Case {
        const char* Saved;
        int Expected;
    };
    // 4294967597 is 2^32 + 301, so cutting it to 32 bits would give a believable 301; expecting
    // the largest int tells saturation from wrap-around. The fraction in 12.5 is dropped, giving
    // 12.
    const Case cases[] = {
        {R"({"_totalXp":4294967597,"TotalXp":4294967597})", std::numeric_limits<int>::max()},
        // A negative total keeps the total of the counter it is read into.
        {R"({"_totalXp":-5000,"TotalXp":-5000})", Creatures::Xp().TotalXp},
        {R"({"_totalXp":12.5,"TotalXp":12.5})", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Saved);
        // A new counter for each case, because a negative total leaves the old value in place: a
        // shared one would still hold the largest int from the first case.
        Creatures::Xp xp;
        Creatures::XpFromJson(Json::parse(c.Saved), xp);
        EXPECT_EQ(xp.TotalXp, c.Expected);
    }
}

// Saves write over the records of the save before them; what they leave must be what a save into
// an empty file writes, whatever the records were before.
TEST_F(SavedRecordsTest, ASaveOverTheLastOneWritesWhatASaveFromNothingWrites) {
    // Starts from a save with more in it than will be left at the end: three creatures, one
    // wearing an item, a staffed station and two rugs.
    Store(
        "Creatures.CreatureManager_OwnedCreatures",
        R"([{"CustomName":"Ada","Guid":"g1","Definition":11,"OwnedTraits":[],"CurrentLevel":2,"Equipment":[{"Slot":0,"Item":21}]},
              {"CustomName":"Bo","Guid":"g2","Definition":11,"OwnedTraits":[],"CurrentLevel":1,"Equipment":[]},
              {"CustomName":"Cy","Guid":"g3","Definition":11,"OwnedTraits":[],"CurrentLevel":1,"Equipment":[]}])");
    Store(
        "World.WorldManager_OwnedStructures",
        R"([{"Key":{"x":0,"y":0,"z":0},"Value":{"TargetDefinition":41,"CurrentCreatureGuid":"g1","CurrentLevel":3}}])");
    Store("World.WorldManager_OwnedRugDecorations",
          R"([{"Key":{"x":1,"y":1,"z":0},"Value":51},{"Key":{"x":2,"y":1,"z":0},"Value":51}])");
    Reload();

    auto& creatures = System<Creatures::CreatureManager>();
    ASSERT_EQ(creatures.AllCreatures().size(), 3u);
    // Copied out of the list first, so the argument is not a reference into the list that
    // RemoveCreature changes.
    const auto second = creatures.AllCreatures()[1];
    // Taking the middle creature moves Cy into the place of Bo's record. The changes after it
    // lengthen a text, empty a list, drop the first of two rugs and clear a Guid, each a way for
    // old data to linger.
    creatures.RemoveCreature(second);
    creatures.AllCreatures()[0]->CustomName = "A name longer than any buffer kept for short texts";
    creatures.AllCreatures()[0]->Equipment.Clear();
    auto& world = System<World::WorldManager>();
    ASSERT_TRUE(world.RemoveRugOnSlot({1, 1, 0}));
    world.GetStructureAtPosition({0, 0, 0})->CurrentCreatureGuid.clear();
    // Saves every persistent system and returns the text of the three keys this test changes. A
    // key with nothing saved gives the text "null", so it shows up as a difference and not as a
    // missing entry.
    const auto saveEverySystem = [this] {
        for (auto* persistent : Architecture::Engine::Interface()->GetSystemsOfType<Architecture::IPersistent>())
            persistent->Save(Settings());
        std::map<std::string, std::string> written;
        for (const char* key : {"Creatures.CreatureManager_OwnedCreatures", "World.WorldManager_OwnedStructures",
                                "World.WorldManager_OwnedRugDecorations"})
            written[key] = Platform::SaveSerializer::LoadJson(key, Settings()).value_or(Json()).dump();
        return written;
    };
    // This save has to come first, while the loaded records are still there to be written over.
    // The cache is then emptied but nothing is reloaded, so both saves describe the same live
    // state.
    const auto over = saveEverySystem();
    Platform::SaveSerializer::CacheEmpty(Settings());
    const auto fromNothing = saveEverySystem();
    for (const auto& [key, text] : fromNothing) EXPECT_EQ(over.at(key), text) << key;
    // Two equally wrong texts would pass the comparison, so this also checks that the removal was
    // written: three creatures less one leaves two.
    EXPECT_EQ(Json::parse(over.at("Creatures.CreatureManager_OwnedCreatures")).size(), 2u);
}

}  // namespace
