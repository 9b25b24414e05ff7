#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include <limits>

#include "game/architecture/i_persistent.h"
#include "game/creatures/creature_manager.h"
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
#include "game/world/challenge_manager.h"
#include "game/world/workshop_reward_manager.h"
#include "game/world/world_manager.h"
#include "platform/core/log.h"

namespace {

using Platform::Json;

// One bad field of a saved record takes its default with a warning; the record, and every other
// system's data, stays.
class SavedRecordsTest : public TestSupport::SystemsFixture {
protected:
    void SetUp() override {
        SystemsFixture::SetUp();
        Add<Definitions::CreatureDefinition>(11, "Kitten");
        Add<Definitions::EquipmentDefinition>(21, "Hat");
        Add<Definitions::DailyChallengeDefinition>(31, "SellThings");
        Add<Definitions::StationDefinition>(41, "EtherStation");
        Add<Definitions::DecorationDefinition>(51, "Rug");
        Start();
    }
    void Store(const std::string& key, const char* json) {
        Platform::SaveSerializer::SaveJson(key, Json::parse(json), Settings());
    }
    void Reload() {
        ASSERT_TRUE(Platform::SaveSerializer::StoreCachedFile(Settings()));
        Platform::SaveSerializer::ClearCache();
        LoadAll();
    }
};

TEST_F(SavedRecordsTest, AWrongTypedNullOrHugeFieldKeepsTheRecordWithItsDefault) {
    Store("Creatures.CreatureManager_OwnedCreatures",
          R"([{"CustomName":null,"Guid":7,"Definition":11,"CurrentLevel":"high","Equipment":{"x":1}},
              {"CustomName":"Ada","Guid":"g2","Definition":11,"CurrentLevel":1e12}])");
    Store("Creatures.CreatureManager_NewGrowthSlots",
          R"([{"Index":"first","IsUnlocked":true,"CompletionTime":5},{"Index":1e12,"CompletionTime":null}])");
    Store("Mailbox.MailboxManager_CurrentMailBox", R"([{"Header":null,"Message":"Hello"},{"Header":"Two"}, 5])");
    Store("Inventory.InventoryManager_UnlockedEquipment", R"([{"Definition":21,"CurrentLevel":"2","TotalUnlocked":{}}])");
    Store("Inventory.InventoryManager_TotalResources", R"([{"Key":1,"Value":900}])");
    Store("World.ChallengeManager_DailyChallenges", R"([{"Definition":31,"Progress":"lots","Collected":1}])");
    Store("World.WorkshopRewardManager_WorkshopRewards",
          R"([{"Key":2,"Value":[{"Reward":{"Kind":"ResourceReward","Amount":5,"RewardType":1},"Collected":"yes"}]},{"Key":"3","Value":[]}])");
    Store("World.WorldManager_OwnedStructures",
          R"([{"Key":{"x":"one","y":0,"z":0},"Value":{"TargetDefinition":41}},
              {"Key":{"x":1e12,"y":2.5,"z":0},"Value":{"TargetDefinition":41,"CurrentLevel":null}}])");
    Platform::LogCapture log;
    Reload();

    const auto& creatures = System<Creatures::CreatureManager>().AllCreatures();
    ASSERT_EQ(creatures.size(), 2u);
    EXPECT_EQ(creatures[0]->CustomName, "");
    EXPECT_EQ(creatures[0]->Guid, "");
    EXPECT_EQ(creatures[0]->CurrentLevel, 1);
    EXPECT_TRUE(creatures[0]->Equipment.Empty());
    EXPECT_EQ(creatures[1]->CustomName, "Ada");
    EXPECT_EQ(creatures[1]->CurrentLevel, std::numeric_limits<int>::max());

    const auto& slots = System<Creatures::CreatureManager>().GrowthSlots();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0]->Index, 0);
    EXPECT_TRUE(slots[0]->IsUnlocked);
    EXPECT_EQ(slots[1]->Index, std::numeric_limits<int>::max());

    const auto& mail = System<Mailbox::MailboxManager>().CurrentMail();
    ASSERT_EQ(mail.size(), 2u);
    EXPECT_EQ(mail[0]->Header, "");
    EXPECT_EQ(mail[0]->Message, "Hello");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Dropped a saved mail"));

    auto& wallet = System<Inventory::InventoryManager>();
    EXPECT_EQ(wallet.GetResource(Inventory::ResourceType::Currency), 900);
    const auto equipment = wallet.GetUnlockedEquipment();
    ASSERT_EQ(equipment.size(), 1u);
    EXPECT_EQ(equipment[0]->CurrentLevel, 1);
    EXPECT_EQ(equipment[0]->TotalUnlocked, 1);

    const auto& daily = System<World::ChallengeManager>().DailyChallenges;
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_EQ(daily[0]->Progress, 0);
    EXPECT_FALSE(daily[0]->Collected);

    const auto* level2 = System<World::WorkshopRewardManager>().LevelRewards.TryGet(2);
    ASSERT_NE(level2, nullptr);
    ASSERT_EQ(level2->size(), 1u);
    EXPECT_FALSE((*level2)[0]->Collected);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Dropped a reward-track level"));

    // The station with a text for its cell cannot be placed: dropped with a line. The other saturates.
    auto& world = System<World::WorldManager>();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "without a readable cell"));
    const auto station = world.GetStructureAtPosition({std::numeric_limits<int>::max(), 2, 0});
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->CurrentLevel, 1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Saved field"));
}

TEST_F(SavedRecordsTest, ExperienceOutOfRangeSaturates) {
    struct Case {
        const char* Saved;
        int Expected;
    };
    const Case cases[] = {
        {R"({"_totalXp":4294967597,"TotalXp":4294967597})", std::numeric_limits<int>::max()},
        // A negative total keeps the total of the counter it is read into.
        {R"({"_totalXp":-5000,"TotalXp":-5000})", Creatures::Xp().TotalXp},
        {R"({"_totalXp":12.5,"TotalXp":12.5})", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Saved);
        Creatures::Xp xp;
        Creatures::XpFromJson(Json::parse(c.Saved), xp);
        EXPECT_EQ(xp.TotalXp, c.Expected);
    }
}

// Saves write over the records of the save before them; what they leave must be what a save into
// an empty file writes, whatever the records were before.
TEST_F(SavedRecordsTest, ASaveOverTheLastOneWritesWhatASaveFromNothingWrites) {
    Store("Creatures.CreatureManager_OwnedCreatures",
          R"([{"CustomName":"Ada","Guid":"g1","Definition":11,"OwnedTraits":[],"CurrentLevel":2,"Equipment":[{"Slot":0,"Item":21}]},
              {"CustomName":"Bo","Guid":"g2","Definition":11,"OwnedTraits":[],"CurrentLevel":1,"Equipment":[]},
              {"CustomName":"Cy","Guid":"g3","Definition":11,"OwnedTraits":[],"CurrentLevel":1,"Equipment":[]}])");
    Store("World.WorldManager_OwnedStructures",
          R"([{"Key":{"x":0,"y":0,"z":0},"Value":{"TargetDefinition":41,"CurrentCreatureGuid":"g1","CurrentLevel":3}}])");
    Store("World.WorldManager_OwnedRugDecorations",
          R"([{"Key":{"x":1,"y":1,"z":0},"Value":51},{"Key":{"x":2,"y":1,"z":0},"Value":51}])");
    Reload();

    auto& creatures = System<Creatures::CreatureManager>();
    ASSERT_EQ(creatures.AllCreatures().size(), 3u);
    const auto second = creatures.AllCreatures()[1];
    creatures.RemoveCreature(second);
    creatures.AllCreatures()[0]->CustomName = "A name longer than any buffer kept for short texts";
    creatures.AllCreatures()[0]->Equipment.Clear();
    auto& world = System<World::WorldManager>();
    ASSERT_TRUE(world.RemoveRugOnSlot({1, 1, 0}));
    world.GetStructureAtPosition({0, 0, 0})->CurrentCreatureGuid.clear();
    const auto saveEverySystem = [this] {
        for (auto* persistent : Architecture::Engine::Interface()->GetSystemsOfType<Architecture::IPersistent>())
            persistent->Save(Settings());
        std::map<std::string, std::string> written;
        for (const char* key : {"Creatures.CreatureManager_OwnedCreatures", "World.WorldManager_OwnedStructures",
                                "World.WorldManager_OwnedRugDecorations"})
            written[key] = Platform::SaveSerializer::LoadJson(key, Settings()).value_or(Json()).dump();
        return written;
    };
    const auto over = saveEverySystem();
    Platform::SaveSerializer::CacheEmpty(Settings());
    const auto fromNothing = saveEverySystem();
    for (const auto& [key, text] : fromNothing) EXPECT_EQ(over.at(key), text) << key;
    EXPECT_EQ(Json::parse(over.at("Creatures.CreatureManager_OwnedCreatures")).size(), 2u);
}

}  // namespace
