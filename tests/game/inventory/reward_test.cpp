/*
 * Turns rewards into JSON and back, checks that unreadable JSON is refused with a telling reason,
 * and checks which sprite a reward shows. The fixture puts one equipment, one creature and one
 * decoration record into a map resolver and installs it for saved references, so a reward's target
 * can be written as a record id and found again through that id. RewardJson::Read throws
 * std::invalid_argument on bad input, while TryRead logs the reason and gives null. Definition
 * rewards therefore need a resolver, installed or passed in, before they can be read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/definitions/decoration_definition.h"
#include "game/definitions/saved_references.h"
#include "game/inventory/creature_reward.h"
#include "game/inventory/equipment_reward.h"
#include "game/inventory/large_scaled_gold_reward.h"
#include "game/inventory/resource_reward.h"
#include "game/inventory/small_scaled_gold_reward.h"
#include "platform/core/log.h"
#include "tests/game/definitions/record_fixture.h"

using namespace Inventory;

namespace {

class RewardTest : public RecordTests::RecordTest {
protected:
    // The base set-up runs first, then the resolver is filled and installed. The three ids differ,
    // so a test can name a record that exists but is of the wrong kind. Hat gets a placeholder
    // sprite because SpritesByKind looks for the name "Hat_Icon".
    void SetUp() override {
        RecordTest::SetUp();
        _resolver = std::make_shared<RecordTests::MapResolver>();
        Hat = _resolver->Add<Definitions::EquipmentDefinition>(501, "TopKittenHat");
        Hat->DisplaySprite = Platform::AssetLoader::MakePlaceholder("Hat_Icon");
        Lily = _resolver->Add<Definitions::CreatureDefinition>(601, "LilyPlant");
        Rug = _resolver->Add<Definitions::DecorationDefinition>(701, "RoundRug");
        Definitions::SavedReferences::SetResolver(_resolver);
    }

    // Goes through dumped text and a fresh parse, so a field has to survive as written JSON and
    // not merely inside the Json object that Write returned.
    static std::shared_ptr<Reward> RoundTrip(const std::shared_ptr<Reward>& reward) {
        return RewardJson::Read(Platform::Json::parse(RewardJson::Write(reward).dump()));
    }

    // Kept as a member so that a test can pass it to Read explicitly after the installed one has
    // been taken away.
    std::shared_ptr<RecordTests::MapResolver> _resolver;
    std::shared_ptr<Definitions::EquipmentDefinition> Hat;
    std::shared_ptr<Definitions::CreatureDefinition> Lily;
    std::shared_ptr<Definitions::DecorationDefinition> Rug;
};

}  // namespace

TEST_F(RewardTest, EveryKindComesBackAsItselfWithItsFields) {
    struct Case {
        std::shared_ptr<Reward> Original;
        std::string Kind;
    };
    auto plain = std::make_shared<Reward>(4);
    auto resource = std::make_shared<ResourceReward>(ResourceType::PremiumCurrency, 15);
    auto small = std::make_shared<SmallScaledGoldReward>(6);
    auto large = std::make_shared<LargeScaledGoldReward>(9);
    // The amounts 4, 15, 6 and 9 all differ, so a reader that mixed up two kinds or fell back to a
    // default would show.
    const std::vector<Case> cases = {
        {plain, "Reward"},
        {std::make_shared<DefinitionReward>(Rug), "DefinitionReward"},
        {std::make_shared<EquipmentReward>(Hat), "EquipmentReward"},
        {std::make_shared<CreatureReward>(Lily), "CreatureReward"},
        {resource, "ResourceReward"},
        {small, "SmallScaledGoldReward"},
        {large, "LargeScaledGoldReward"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RewardJson::Write(c.Original).at("Kind"), c.Kind);
        const auto read = RoundTrip(c.Original);
        // A null result ends the test here, because the next lines dereference it.
        ASSERT_TRUE(read) << c.Kind;
        // Applied to the dereferenced pointers, typeid gives the dynamic type, so a reward that
        // came back as its base class would fail even with the right amount.
        EXPECT_EQ(typeid(*read), typeid(*c.Original)) << c.Kind;
        EXPECT_EQ(read->Amount, c.Original->Amount) << c.Kind;
        // The cast gives null for rewards that are not DefinitionReward or derived from it, so the
        // target is compared only where there is one.
        if (auto definition = std::dynamic_pointer_cast<DefinitionReward>(c.Original)) {
            EXPECT_EQ(std::dynamic_pointer_cast<DefinitionReward>(read)->Target, definition->Target) << c.Kind;
        }
    }
    EXPECT_EQ(std::dynamic_pointer_cast<ResourceReward>(RoundTrip(resource))->RewardType,
              ResourceType::PremiumCurrency);
    // A target is saved as its bare record id, not as the record's name or contents.
    EXPECT_EQ(RewardJson::Write(std::make_shared<EquipmentReward>(Hat)).at("Target"), 501);
    // JSON null is a valid way to say "no reward": it reads as a null pointer and does not throw.
    EXPECT_EQ(RewardJson::Read(Platform::Json(nullptr)), nullptr);
}

// A reward built from a definition alone has the amount 1, while a plain Reward built without an
// argument has 0.
TEST_F(RewardTest, DefinitionRewardsPayOneCopy) {
    EXPECT_EQ(EquipmentReward(Hat).Amount, 1);
    EXPECT_EQ(CreatureReward(Lily).Amount, 1);
    EXPECT_EQ(Reward().Amount, 0);
}

TEST_F(RewardTest, UnreadableRewardsAreRejectedWithTheirReason) {
    struct Case {
        std::string Json;
        std::string Reason;
    };
    // Each case breaks one thing. RewardType 0 lies within 0 to 3 yet is refused as no currency,
    // and 7 is outside the range. 3000000000 is above 2147483647, the largest 32-bit int. Id 999
    // is unknown, whereas 601 and 501 exist but belong to the other kind, which gives a longer
    // message.
    const std::vector<Case> cases = {
        {R"({"Kind":"Inventory.GoldChest","Amount":5})", "unknown reward kind 'Inventory.GoldChest'"},
        {R"({"Amount":5})", "\"Kind\""},
        {R"({"Kind":"ResourceReward","Amount":5,"RewardType":0})", "must be a currency"},
        {R"({"Kind":"ResourceReward","Amount":5,"RewardType":7})", "7 is outside 0 to 3"},
        {R"({"Kind":"ResourceReward","Amount":5})", "RewardType is missing"},
        {R"({"Kind":"ResourceReward","Amount":-5,"RewardType":1})", "outside 0 to 2147483647"},
        {R"({"Kind":"ResourceReward","Amount":3000000000,"RewardType":1})", "outside 0 to 2147483647"},
        {R"({"Kind":"EquipmentReward","Amount":1,"Target":999})", "999 names no record"},
        {R"({"Kind":"EquipmentReward","Amount":1,"Target":601})",
         "601 names no record of the kind Definitions.EquipmentDefinition"},
        {R"({"Kind":"CreatureReward","Amount":1,"Target":501})",
         "501 names no record of the kind Definitions.CreatureDefinition"},
        {R"({"Kind":"DefinitionReward","Amount":1})", "Target must be a record id"},
    };
    for (const auto& c : cases) {
        try {
            RewardJson::Read(Platform::Json::parse(c.Json));
            // Reached only when Read did not throw. An exception of another type is not caught
            // below and fails the test too.
            ADD_FAILURE() << "accepted " << c.Json;
        } catch (const std::invalid_argument& e) {
            // Looks for a part of the message, so the wording around the reason may change.
            EXPECT_NE(std::string(e.what()).find(c.Reason), std::string::npos) << e.what();
        }
    }
}

TEST_F(RewardTest, TryReadLogsAndGivesNoReward) {
    Platform::LogCapture capture;
    EXPECT_EQ(RewardJson::TryRead(Platform::Json::parse(R"({"Kind":"Nope"})")), nullptr);
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error, "unknown reward kind 'Nope'"));
    EXPECT_TRUE(RewardJson::TryRead(Platform::Json::parse(R"({"Kind":"Reward","Amount":2})")));
}

TEST_F(RewardTest, DefinitionTargetsNeedLoadedContent) {
    // Undoes the installation made in SetUp. The next test's SetUp installs a new resolver.
    Definitions::SavedReferences::SetResolver(nullptr);
    EXPECT_THROW(RewardJson::Read(Platform::Json::parse(R"({"Kind":"EquipmentReward","Target":501})")),
                 std::invalid_argument);
    // An explicit resolver works without the installed one.
    const auto read = RewardJson::Read(Platform::Json::parse(R"({"Kind":"EquipmentReward","Target":501})"), *_resolver);
    // Shared pointers compare by address, so this asks for the very record held by the resolver.
    // The JSON has no Amount, which does not stop the read.
    EXPECT_EQ(std::dynamic_pointer_cast<EquipmentReward>(read)->Equipment(), Hat);
}

TEST_F(RewardTest, SpritesByKind) {
    struct Case {
        std::shared_ptr<Inventory::Reward> Paid;
        std::string Sprite;
    };
    const std::vector<Case> cases = {
        {std::make_shared<ResourceReward>(ResourceType::Currency, 1), "Currency_Coin"},
        {std::make_shared<ResourceReward>(ResourceType::UnlockCurrency, 1), "Currency_LevelUp"},
        {std::make_shared<ResourceReward>(ResourceType::PremiumCurrency, 1), "Currency_Gem"},
        {std::make_shared<SmallScaledGoldReward>(), "Currency_Coin"},
        {std::make_shared<LargeScaledGoldReward>(), "Currency_Coin"},
        {std::make_shared<EquipmentReward>(Hat), "Hat_Icon"},
    };
    for (const auto& c : cases) {
        const auto sprite = c.Paid->GetRewardSprite();
        ASSERT_TRUE(sprite) << c.Sprite;
        EXPECT_EQ(sprite->Name, c.Sprite);
    }
    // Having no sprite is a normal answer and comes back as null. A ResourceType value outside the
    // known ones, such as 9, throws instead.
    EXPECT_EQ(Reward(3).GetRewardSprite(), nullptr);
    EXPECT_EQ(ResourceReward(ResourceType::None, 3).GetRewardSprite(), nullptr);
    EXPECT_EQ(CreatureReward(Lily).GetRewardSprite(), nullptr);
    EXPECT_THROW(ResourceReward::ResourceSpriteName(static_cast<ResourceType>(9)), std::out_of_range);
}

TEST_F(RewardTest, ListsOfRewardsSaveThroughTheConverter) {
    const std::vector<std::shared_ptr<Reward>> rewards = {
        std::make_shared<ResourceReward>(ResourceType::UnlockCurrency, 3),
        std::make_shared<CreatureReward>(Lily),
        nullptr,
    };
    // The assignment converts the whole vector, element by element. The null entry keeps its place
    // as JSON null, so the positions of the others do not shift.
    const Platform::Json saved = rewards;
    ASSERT_TRUE(saved.is_array());
    EXPECT_EQ(saved[0].at("Kind"), "ResourceReward");
    EXPECT_TRUE(saved[2].is_null());
    const auto read = Platform::Json::parse(saved.dump()).get<std::vector<std::shared_ptr<Reward>>>();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(std::dynamic_pointer_cast<ResourceReward>(read[0])->Amount, 3);
    EXPECT_EQ(std::dynamic_pointer_cast<CreatureReward>(read[1])->Species(), Lily);
    EXPECT_EQ(read[2], nullptr);
    // One unreadable element makes the whole list fail; it is not skipped.
    EXPECT_THROW(Platform::Json::parse(R"([{"Kind":"Chest"}])").get<std::vector<std::shared_ptr<Reward>>>(),
                 std::invalid_argument);
}
