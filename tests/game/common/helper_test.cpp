/*
 * Pins down the static functions of Helper: gold rewards, chance rolls, time windows, signals,
 * save keys, error dialogs, preference flags and small text and colour tools. Many expected values
 * stand in tables run through one loop. The fixture restores the configuration defaults before
 * each test, since the gold functions read static settings that one test overwrites. Random draws
 * and the clock are scripted or seeded, so outcomes do not depend on the run; a script has to be
 * set before the call that draws from it.
 */
#include "game/common/helper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/signals/challenge_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/world/workshop.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/persistence/player_prefs.h"
#include "platform/persistence/temp_folder.h"

using Architecture::Core::Helper;
using Architecture::Core::RemoteConfig;

namespace {

class HelperTest : public ::testing::Test {
protected:
    void SetUp() override { RemoteConfig::InitialiseDefaults(); }
    TestSupport::PlatformSandbox _sandbox;
};

enum class Form { Tiny, Small, Large };

struct GoldCase {
    Form Reward;
    int Level;
    int Expected;
};

TEST_F(HelperTest, ScaledGoldGrowsInStepsOfTheBaseAndSaturates) {
    // The growth factor is cut to a whole number before it multiplies the base of 150, so 43350 is
    // 289 * 150. Tiny is still at 150 at level 11 and reaches 300 at 12, where its factor gets to
    // 2. At level -5 the factor is below 1 and is cut to 0. Results too big for an int stop at
    // 2147483647.
    const GoldCase cases[] = {
        {Form::Tiny, 0, 150},
        {Form::Small, 0, 150},
        {Form::Large, 0, 150},
        {Form::Small, 1, 150},
        {Form::Small, 10, 300},
        {Form::Large, 10, 450},
        {Form::Tiny, 11, 150},
        {Form::Tiny, 12, 300},
        {Form::Large, 7, 300},
        {Form::Large, 50, 43350},
        {Form::Large, -5, 0},
        {Form::Large, 200, 2147483647},
        {Form::Small, 1000, 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "form " << static_cast<int>(c.Reward) << " level " << c.Level);
        const int got = c.Reward == Form::Tiny    ? Helper::GetTinyGoldScaledReward(c.Level)
                        : c.Reward == Form::Small ? Helper::GetSmallGoldScaledReward(c.Level)
                                                  : Helper::GetLargeGoldScaledReward(c.Level);
        EXPECT_EQ(got, c.Expected);
    }
}

// With base 1000 and a power of 2, level 21 gives 2097152 * 1000, which still fits an int, while
// level 22 gives 4194304000 and is held at the maximum. A product below the int range ends there
// too: -2000000000 * 2 comes back as 2147483647.
TEST_F(HelperTest, ScaledGoldReadsTheSettingsAndSaturatesTheProduct) {
    RemoteConfig::WorkshopSettings.GoldRewardBase = 1000;
    RemoteConfig::WorkshopSettings.SmallRewardGoldPOW = 2.0f;
    EXPECT_EQ(Helper::GetSmallGoldScaledReward(3), 8000);
    EXPECT_EQ(Helper::GetSmallGoldScaledReward(21), 2097152000);
    EXPECT_EQ(Helper::GetSmallGoldScaledReward(22), 2147483647);
    EXPECT_EQ(Helper::ScaledGold(-2000000000, 2.0f, 1), 2147483647);
}

TEST_F(HelperTest, QuadraticScaleIsLevelSquaredTimesModPlusBase) {
    EXPECT_FLOAT_EQ(Helper::GetQuadraticScaledForLevel(10.0f, 0.5f, 4), 18.0f);
    EXPECT_FLOAT_EQ(Helper::GetQuadraticScaledForLevel(10.0f, 0.5f, 0), 10.0f);
    EXPECT_FLOAT_EQ(Helper::GetQuadraticScaledForLevel(0.0f, 6000.0f, 3), 54000.0f);
    // 100000 squared is 10000000000, more than a 32-bit int holds, so the level has to be squared
    // in floating point or a wider type.
    EXPECT_FLOAT_EQ(Helper::GetQuadraticScaledForLevel(1.0f, 1.0f, 100000), 1.0e10f + 1.0f);
}

TEST_F(HelperTest, RollChanceSucceedsWhenTheDrawIsNotGreaterThanTheChance) {
    struct Case {
        int Chance;
        int Draw;
        bool Expected;
    };
    // The draw wins when it equals the chance, so chance 0 still succeeds on a draw of 0, while -1
    // fails even on that draw.
    const Case cases[] = {{0, 0, true},   {0, 1, false},   {50, 50, true}, {50, 51, false},
                          {99, 99, true}, {100, 99, true}, {-1, 0, false}};
    for (const auto& c : cases) {
        Platform::Random::Script({c.Draw});
        EXPECT_EQ(Helper::RollChance(c.Chance), c.Expected) << c.Chance << " with draw " << c.Draw;
        EXPECT_EQ(Platform::Random::ScriptedRanges().back(), (std::pair<int, int>{0, 100}));
    }
    Platform::Random::Script({0, 1, 25});
    EXPECT_TRUE(Helper::RollChance(0.5f));
    EXPECT_FALSE(Helper::RollChance(0.5f));
    EXPECT_TRUE(Helper::RollChance(25.0f));
}

TEST_F(HelperTest, TimeOfDayWindowsFollowTheLocalHour) {
    // Hour -> morning, day, evening, night.
    struct Window {
        bool Morning, Day, Evening, Night;
    };
    const Window none{false, false, false, false}, morning{true, false, false, false}, day{false, true, false, false},
        evening{false, false, true, false}, night{false, false, false, true};
    // Indexed by local hour: night is 23 to 5, morning 8 to 11, day 12 to 17 and evening 18 to 21.
    // Hours 6, 7 and 22 belong to no window, so callers cannot count on one of the four being
    // true.
    const Window hours[24] = {night,   night,   night,   night,   night,   night,   none, none,
                              morning, morning, morning, morning, day,     day,     day,  day,
                              day,     day,     evening, evening, evening, evening, none, night};
    Platform::ManualClock clock(Platform::MakeUtc(2026, 3, 1, 0, 30));
    clock.Install();
    // Local time runs two hours ahead of UTC: the windows follow the local hour.
    Platform::Clock::SetLocalOffset(std::chrono::minutes(120));
    for (int hour = 0; hour < 24; ++hour) {
        // The two hours taken off cancel the local offset, and the added 24 keep the sum positive:
        // for hour 0 the clock is set to 22:30 UTC on 1 March, which is 00:30 local on 2 March.
        clock.Set(Platform::MakeUtc(2026, 3, 1, 0, 30) + std::chrono::hours(hour - 2 + 24));
        SCOPED_TRACE(::testing::Message() << "local hour " << hour);
        ASSERT_EQ(Helper::LocalHour(), hour);
        EXPECT_EQ(Helper::IsMorning(), hours[hour].Morning);
        EXPECT_EQ(Helper::IsDay(), hours[hour].Day);
        EXPECT_EQ(Helper::IsEvening(), hours[hour].Evening);
        EXPECT_EQ(Helper::IsNight(), hours[hour].Night);
    }
    Platform::Clock::SetLocalOffset(std::chrono::minutes(0));
    clock.Set(Platform::MakeUtc(2026, 3, 1, 5, 59, 59));
    EXPECT_TRUE(Helper::IsNight());
    clock.Set(Platform::MakeUtc(2026, 3, 1, 8, 0, 0));
    EXPECT_TRUE(Helper::IsMorning());
}

TEST_F(HelperTest, ChallengeStatsRaiseTheirSignals) {
    using namespace Architecture::Signals;
    std::vector<World::TrackedGameStat> one;
    std::vector<std::vector<World::TrackedGameStat>> lists;
    auto a = SignalRegistry::Get<SendChallengeStatistic>().AddListener(
        [&](const World::TrackedGameStat& s) { one.push_back(s); });
    auto b = SignalRegistry::Get<SendChallengeStatisticList>().AddListener(
        [&](const std::vector<World::TrackedGameStat>& s) { lists.push_back(s); });
    Helper::SendChallengeStat(World::TrackedGameStat::PotionsSold);
    Helper::SendChallengeStat({World::TrackedGameStat::SoldAnyDust, World::TrackedGameStat::SoldOpalDust});
    // Sending the list must not raise the single signal as well, so this still holds just the
    // first statistic.
    EXPECT_EQ(one, (std::vector<World::TrackedGameStat>{World::TrackedGameStat::PotionsSold}));
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0], (std::vector<World::TrackedGameStat>{World::TrackedGameStat::SoldAnyDust,
                                                             World::TrackedGameStat::SoldOpalDust}));
}

class NamedThing : public Architecture::ITypeNamed {
public:
    // This string, not the C++ class name, ends up in the save key, so changing it leads to
    // different keys.
    IDLE_TYPE_NAME("Inventory.InventoryManager")
};

TEST_F(HelperTest, SaveKeysJoinTheFullTypeNameAndTheKey) {
    EXPECT_EQ(Helper::GetSaveKey(NamedThing{}, "TotalResources"), "Inventory.InventoryManager_TotalResources");
    World::Workshop workshop;
    EXPECT_EQ(Helper::GetSaveKey(static_cast<const Architecture::IPersistent*>(&workshop), "XP"), "World.Workshop_XP");
}

TEST_F(HelperTest, SaveGameSavesThroughTheContainersSaveSystem) {
    Helper::SaveGame();
    EXPECT_TRUE(_sandbox.Data().Exists("Idle_Main_Save.qmv"));
}

TEST_F(HelperTest, ErrorCodesOpenTheErrorDialogWithTheFormattedMessage) {
    std::vector<std::string> shown;
    // Stands in for the dialog and captures its three texts. The message is the first argument, a
    // space, a newline, a space, then the second and third joined by a colon.
    Helper::SetErrorPopupOpener([&](const std::string& header, const std::string& message, const std::string& confirm) {
        shown = {header, message, confirm};
    });
    Helper::ShowErrorCode("", "Potato", "17");
    EXPECT_EQ(shown, (std::vector<std::string>{"Error!", " \n Potato:17", "Ok"}));
    EXPECT_EQ(Helper::FormatErrorCode("Oops", "Tomato", "3"), "Oops \n Tomato:3");
}

TEST_F(HelperTest, CloudSyncFlagsReadTheirPreferences) {
    EXPECT_FALSE(Helper::IsCloudSynced());
    EXPECT_FALSE(Helper::HasAskedToCloudSync());
    Platform::PlayerPrefs::SetInt("ISCLOUDSYNCED", 1);
    Platform::PlayerPrefs::SetInt("HASASKEDTOCLOUD", -1);
    EXPECT_TRUE(Helper::IsCloudSynced());
    EXPECT_FALSE(Helper::HasAskedToCloudSync());
}

TEST_F(HelperTest, LinearBlendAveragesColourAndKeepsTheFirstAlpha) {
    const Platform::Color blended = Helper::LinearBlend({1.0f, 0.0f, 0.2f, 0.3f}, {0.0f, 0.5f, 0.6f, 1.0f});
    EXPECT_FLOAT_EQ(blended.r, 0.5f);
    EXPECT_FLOAT_EQ(blended.g, 0.25f);
    EXPECT_FLOAT_EQ(blended.b, 0.4f);
    EXPECT_FLOAT_EQ(blended.a, 0.3f);
}

TEST_F(HelperTest, TextUtilities) {
    struct Case {
        std::string (*Fn)(std::string_view);
        const char* In;
        const char* Out;
    };
    // Letters, digits, dots and underscores survive RemoveSpecialCharacters, and both bytes of a
    // UTF-8 accented letter are dropped. RemoveWhitespace takes out spaces but leaves the tab.
    // FirstCharacterUpper keeps the rest of the text as it was.
    const Case cases[] = {
        {Helper::RemoveSpecialCharacters, "Top Kitten-Hat! v1.2_x", "TopKittenHatv1.2_x"},
        {Helper::RemoveSpecialCharacters, "caf\xC3\xA9", "caf"},
        {Helper::RemoveWhitespace, " a b\tc ", "ab\tc"},
        {Helper::FirstCharacterUpper, "potion of ink", "Potion of ink"},
        {Helper::FirstCharacterUpper, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.Fn(c.In), c.Out) << c.In;
}

TEST_F(HelperTest, RandomUtilitiesStayInTheirRanges) {
    Platform::Random::Seed(7);
    for (int i = 0; i < 50; ++i) {
        // With a minimum of 0 the bounds are a sixth and a half of each maximum: 12 gives 2 to 6
        // and 30 gives 5 to 15.
        const Platform::Vector2 v = Helper::NormalisedDistribute(0.0f, 12.0f, 0.0f, 30.0f);
        EXPECT_GE(v.x, 2.0f);
        EXPECT_LE(v.x, 6.0f);
        EXPECT_GE(v.y, 5.0f);
        EXPECT_LE(v.y, 15.0f);
        const int stat = Helper::WeightedRandomStatNumber(1.0f, 10.0f);
        EXPECT_GE(stat, 1);
        EXPECT_LE(stat, 10);
    }
    enum class Colour { Red, Green, Blue };
    // The scripted draw serves as the index, so 2 selects the last of three.
    Platform::Random::Script({2});
    EXPECT_EQ(Helper::GetRandom(std::array{Colour::Red, Colour::Green, Colour::Blue}), Colour::Blue);
}

}  // namespace
