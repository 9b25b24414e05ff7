/*
 * Checks how stat adjusters compute, describe, save and copy themselves. The concrete kinds are
 * handled mostly through pointers to the base StatAdjuster, so the tests depend on virtual calls
 * for the texts, the kind name and the clone. Saving writes the kind name next to the fields, and
 * reading uses that name to choose the class to build, which is why the round trips compare kind
 * as well as values. Sprites are saved by name only and need a resolver to become objects again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/definitions/stat_adjuster_json.h"
#include "game/definitions/stat_modifier.h"
#include "game/definitions/stat_multiplier.h"
#include "tests/game/definitions/record_fixture.h"

using Statistics::StatAdjuster;
using Statistics::StatAdjusterJson;
using Statistics::Statistic;
using Statistics::StatModifier;
using Statistics::StatMultiplier;

namespace {

class StatAdjusterTest : public RecordTests::RecordTest {};

}  // namespace

// The result is Value + Scalar^Level - Scalar. For 5 and 1.1 at level 2 that is 5 + 1.21 - 1.1 =
// 5.11, and at level 0 it is 5 + 1 - 1.1 = 4.9, which is below the plain value.
TEST_F(StatAdjusterTest, ScaledStatisticAddsThePowerBeforeSubtractingTheScalar) {
    struct Case {
        float Value;
        float Scalar;
        int Level;
        float Expected;
    };
    // At level 1 the power and the subtraction cancel, so the plain value comes back whatever the
    // scalar. A scalar of 1 cancels at every level, and 2 with scalar 2 at level 3 gives 2 + 8 - 2
    // = 8.
    const std::vector<Case> cases = {
        {5.0f, 1.1f, 1, 5.0f}, {5.0f, 1.1f, 2, 5.11f}, {5.0f, 1.1f, 0, 4.9f},
        {3.0f, 1.0f, 0, 3.0f}, {3.0f, 1.0f, 40, 3.0f}, {3.0f, 0.0f, 1, 3.0f},
        {3.0f, 0.0f, 9, 3.0f}, {2.0f, 2.0f, 3, 8.0f},  {10.0f, 1.05f, 10, 10.0f + 1.6288946f - 1.05f},
    };
    for (const auto& c : cases) {
        StatModifier modifier(Statistic::EtherPriceIncrease, c.Value, c.Scalar);
        EXPECT_NEAR(modifier.GetScaledStatistic(c.Level), c.Expected, 1e-5f)
            << c.Value << " " << c.Scalar << " level " << c.Level;
    }
}

TEST_F(StatAdjusterTest, DisplayTextsByKind) {
    struct Case {
        std::shared_ptr<StatAdjuster> Adjuster;
        std::string Plain;
        std::string ScaledAt2;
    };
    // A modifier shows a signed percentage and a multiplier an "x" factor, with no decimals on
    // whole numbers. A statistic of None overrides both: the plain text is empty, while the scaled
    // text says "No Bonus". The base class has no wording of its own and returns fixed marker
    // strings, which differ between the two calls.
    const std::vector<Case> cases = {
        {std::make_shared<StatModifier>(Statistic::EtherProductionDecrease, 5.0f, 1.1f), "+5% Production of Ether",
         "+5.11% Production of Ether"},
        {std::make_shared<StatModifier>(Statistic::None, 5.0f, 1.1f), "", "No Bonus"},
        {std::make_shared<StatMultiplier>(Statistic::AllSellPricesBoost, 2.0f, 1.0f), "x2 All Item Sell Price Increase",
         "x2 All Item Sell Price Increase"},
        {std::make_shared<StatMultiplier>(Statistic::None, 2.0f, 1.0f), "", "No Bonus"},
        {std::make_shared<StatAdjuster>(Statistic::EtherProductionDecrease, 5.0f, 1.0f), "UndefinedStatType",
         "UNDEFINEDSCALEDSTATTYPE"},
        {std::make_shared<StatModifier>(Statistic::AllInkProductionDecrease, 2.5f, 1.0f), "+2.5% Production of Any Ink",
         "+2.5% Production of Any Ink"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Adjuster->GetDisplayString(), c.Plain);
        EXPECT_EQ(c.Adjuster->GetScaledDisplayString(2), c.ScaledAt2);
    }
}

TEST_F(StatAdjusterTest, SavedFormKeepsTheKindAndEveryField) {
    const std::vector<std::shared_ptr<StatAdjuster>> adjusters = {
        std::make_shared<StatAdjuster>(Statistic::SeedGrowSpeed, 1.5f, 1.2f),
        std::make_shared<StatModifier>(Statistic::AllDustPriceIncrease, 7.0f, 1.03f),
        std::make_shared<StatMultiplier>(Statistic::AllProductionDecreaseNight, 1.25f, 0.0f),
    };
    for (const auto& original : adjusters) {
        // Going through text, not just a Json object, also proves that the values survive being
        // printed and parsed.
        const auto text = StatAdjusterJson::Write(original).dump();
        const auto read = StatAdjusterJson::Read(Platform::Json::parse(text));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Kind(), original->Kind());
        // The pointers are dereferenced so that typeid reports the class of the object itself,
        // here compared apart from the kind name it returns.
        EXPECT_EQ(typeid(*read), typeid(*original));
        EXPECT_EQ(read->TargetStatistic, original->TargetStatistic);
        EXPECT_FLOAT_EQ(read->Value, original->Value);
        EXPECT_FLOAT_EQ(read->PerLevelScalar, original->PerLevelScalar);
        EXPECT_EQ(read->GetDisplayString(), original->GetDisplayString());
    }
    // Null is a legal value in both directions: a JSON null reads as a null pointer, and a null
    // pointer is written as a JSON null.
    EXPECT_EQ(StatAdjusterJson::Read(Platform::Json(nullptr)), nullptr);
    EXPECT_TRUE(StatAdjusterJson::Write(nullptr).is_null());
}

TEST_F(StatAdjusterTest, SpriteIsSavedByNameAndStatisticReadsByName) {
    auto modifier = std::make_shared<StatModifier>(Statistic::EtherPriceIncrease, 3.0f, 1.0f);
    modifier->DisplaySprite = Platform::AssetLoader::MakePlaceholder("Boost_Ether");
    const auto saved = StatAdjusterJson::Write(modifier);
    // The saved form holds just the sprite's name, so the image itself never enters the save.
    EXPECT_EQ(saved.at("DisplaySprite"), "Boost_Ether");
    EXPECT_EQ(saved.at("Kind"), "StatModifier");

    RecordTests::MapResolver resolver;
    // The statistic may be given by name instead of number, and PerLevelScalar may be left out.
    // The resolver passed here is what turns the sprite name into a sprite.
    const auto read = StatAdjusterJson::Read(
        Platform::Json::parse(R"({"Kind":"StatModifier","TargetStatistic":"TwinePriceIncrease","Value":4,
                                  "DisplaySprite":"Boost_Twine"})"),
        resolver);
    EXPECT_EQ(read->TargetStatistic, Statistic::TwinePriceIncrease);
    ASSERT_TRUE(read->DisplaySprite);
    EXPECT_EQ(read->DisplaySprite->Name, "Boost_Twine");
}

TEST_F(StatAdjusterTest, UnreadableFormsAreRejectedWithTheirReason) {
    struct Case {
        std::string Json;
        std::string Reason;
    };
    // The valid statistic numbers run from 0 to 64, so 65 and -1 are the nearest values on either
    // side that must be refused. Each reason is a fragment of the message, not the whole of it.
    const std::vector<Case> cases = {
        {R"({"Kind":"StatBooster","Value":1})", "unknown stat adjuster kind 'StatBooster'"},
        {R"({"Value":1})", "\"Kind\""},
        {R"({"Kind":"StatModifier","TargetStatistic":65})", "65 is outside 0 to 64"},
        {R"({"Kind":"StatModifier","TargetStatistic":-1})", "-1 is outside 0 to 64"},
        {R"({"Kind":"StatModifier","TargetStatistic":"Speed"})", "'Speed' names no value"},
        {R"({"Kind":"StatModifier","Value":"five"})", "Value must be a number"},
        {R"([1,2])", "must be an object"},
    };
    for (const auto& c : cases) {
        try {
            StatAdjusterJson::Read(Platform::Json::parse(c.Json));
            // Reached only when reading did not throw. An exception of another type passes the
            // catch below and fails the test as well.
            ADD_FAILURE() << "accepted " << c.Json;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.Reason), std::string::npos) << e.what();
        }
    }
}

TEST_F(StatAdjusterTest, CloneKeepsTheKindAndIsIndependent) {
    StatMultiplier original(Statistic::AllSellPricesBoost, 2.0f, 1.0f);
    const StatAdjuster& asBase = original;
    // Called through a base reference, so the copy is a multiplier only if Clone is dispatched to
    // the real class.
    auto copy = asBase.Clone();
    EXPECT_EQ(copy->Kind(), "StatMultiplier");
    // Changes the copy alone: it becomes 2 + 3 = 5 and shows "x5", while the original must stay at
    // 2.
    copy->Value += 3.0f;
    EXPECT_FLOAT_EQ(original.Value, 2.0f);
    EXPECT_EQ(copy->GetDisplayString(), "x5 All Item Sell Price Increase");
}

TEST_F(StatAdjusterTest, ListsOfAdjustersSaveThroughTheConverter) {
    const std::vector<std::shared_ptr<StatAdjuster>> bonuses = {
        std::make_shared<StatModifier>(Statistic::CraftableSellPriceBoost, 10.0f, 0.0f),
        std::make_shared<StatMultiplier>(Statistic::CraftableSellPriceBoost, 2.0f, 0.0f),
    };
    // The list is converted element by element through the adjusters' own JSON conversion, which
    // has to keep each kind for the mixed list to come back as it was.
    const Platform::Json saved = bonuses;
    const auto read = Platform::Json::parse(saved.dump()).get<std::vector<std::shared_ptr<StatAdjuster>>>();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]->Kind(), "StatModifier");
    EXPECT_EQ(read[1]->Kind(), "StatMultiplier");
    EXPECT_EQ(read[1]->GetDisplayString(), "x2 Craftable Sell Price Increase");
}
