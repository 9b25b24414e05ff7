// Floor pickups: the weighted draw, the daily counts, collecting by tap or after an ad, and leaving.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/remote_config/remote_config.h"
#include "game/common/helper.h"
#include "game/inventory/inventory_manager.h"
#include "game/scenes/boost_and_pickup_builder.h"
#include "game/support/service_parts_fixture.h"
#include "game/world/floor_pickup_templates.h"
#include "game/world/global_pickup_controller.h"
#include "game/world/workshop.h"
#include "game/world/world_resource_collector.h"
#include "platform/assets/asset_loader.h"
#include "platform/core/random.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/ui_driver.h"

using Architecture::Core::RemoteConfig;
using Inventory::ResourceType;
using Platform::FakeAdsService;
using Platform::UiDriver;
using World::WorkshopBoosts::FloorPickupTemplate;
using World::WorkshopBoosts::FloorPickupTemplates;
using World::WorkshopBoosts::GlobalPickupController;
using World::WorkshopBoosts::WorldResourceCollector;
using RandomType = GlobalPickupController::RandomType;

namespace {

// Tests reach a pickup in three ways: Place spawns a chosen template at once, PlaceNext makes a
// weighted draw, and stepping time lets the controller's own routine act. The first two keep a
// test independent of the routine's timing.
class FloorPickupTest : public TestSupport::ServicePartsFixture {
protected:
    // Needed before Place or any use of Controller. The templates are registered first because the
    // prefab fields are filled from them by key. The tutorial flag is set before the controller
    // exists, so its routine sees the intended value from its first frame.
    void Build(bool tutorialDone = true) {
        Start();
        System<World::Workshop>().HasCompletedTutorial = tutorialDone;
        _ads->MarkInitialized();
        BuildCanvas([this](Platform::GameObject&) {
            Scenes::RegisterBoostAndPickupTemplates();
            auto& loader = Platform::AssetLoader::Current();
            Controller = Platform::GameObject::Create("Pickups")->AddComponent<GlobalPickupController>();
            Controller->GoldPrefab = loader.GetTemplate("GoldPickup");
            Controller->SeedPrefab = loader.GetTemplate("SeedPickup");
            Controller->PremiumPrefab = loader.GetTemplate("PremiumPickup");
            Controller->SeedAdPrefab = loader.GetTemplate("SeedAdPickup");
            Controller->PremiumAdPrefab = loader.GetTemplate("PremiumAdPickup");
        });
    }
    // Goes straight to SpawnPickup, so neither the type draw nor the ad roll decides what appears.
    // One frame runs before the component is handed out.
    WorldResourceCollector* Place(const std::string& key) {
        auto* object = Controller->SpawnPickup(Platform::AssetLoader::Current().GetTemplate(key));
        Step();
        return object->GetComponent<WorldResourceCollector>();
    }
    // A placed object carries its template key as its name, which is how the tests tell a plain
    // pickup from its ad variant. With nothing on the floor the result is an empty string.
    std::string LastKey() const { return Controller->LastPickup() ? Controller->LastPickup()->Name : ""; }
    int Wallet(ResourceType type) { return System<Inventory::InventoryManager>().GetResource(type); }

    // Null until Build has run.
    GlobalPickupController* Controller = nullptr;
};

}  // namespace

TEST_F(FloorPickupTest, TheDrawFollowsTheWeightsClampedAtZero) {
    struct Case {
        int Gold, Seed, Premium, Draw;
        RandomType Expected;
    };
    // With weights 500, 40 and 100 the ranges are 0-499 gold, 500-539 seed and 540-639 premium, so
    // the cases sit on both sides of each border. A weight of -50 counts as 0 and takes nothing
    // from its neighbours: draw 0 then already belongs to seed.
    for (const auto& c : {Case{500, 40, 100, 499, RandomType::Gold}, Case{500, 40, 100, 500, RandomType::Seed},
                          Case{500, 40, 100, 539, RandomType::Seed}, Case{500, 40, 100, 540, RandomType::Premium},
                          Case{-50, 10, 10, 0, RandomType::Seed}, Case{0, 0, 5, 0, RandomType::Premium}}) {
        SCOPED_TRACE(c.Draw);
        Platform::Random::Script({c.Draw});
        EXPECT_EQ(GlobalPickupController::SelectType(c.Gold, c.Seed, c.Premium), c.Expected);
    }
    for (const auto& weights : {std::vector<int>{0, 0, 0}, std::vector<int>{-1, -5, -9}}) {
        EXPECT_EQ(GlobalPickupController::SelectType(weights[0], weights[1], weights[2]), RandomType::Gold)
            << "nothing to draw from places gold";
    }
    // The three weights add up to 6442450941, far more than an int holds. The type drawn is left
    // open here; the point is that the sum does not upset the draw.
    EXPECT_NO_THROW(GlobalPickupController::SelectType(2147483647, 2147483647, 2147483647));
}

TEST_F(FloorPickupTest, TheDailyCountAllowsOneMoreThanTheMaximumThenGivesGold) {
    Build();
    auto& workshop = System<World::Workshop>();
    // With gold and premium at 0, seed is the one type left with a weight, so a result of gold can
    // come from the daily count alone.
    RemoteConfig::PickupSettings.GlobalPickupGoldChance = 0;
    RemoteConfig::PickupSettings.GlobalPickupPremiumChance = 0;
    struct Case {
        int Counter;
        int AdRoll;
        std::string Expected;
        int CounterAfter;
    };
    // The maximum is 3 and a count equal to it still passes, so a fourth plain seed pickup is
    // placed and the count becomes 4. At 4 the draw falls back to gold and the count stays. The ad
    // variant, chosen by the low roll of 5, does not raise the count.
    for (const auto& c : {Case{3, 50, "SeedPickup", 4}, Case{3, 5, "SeedAdPickup", 3}, Case{4, 50, "GoldPickup", 4}}) {
        SCOPED_TRACE(c.Expected + " at " + std::to_string(c.Counter));
        workshop.TotalSeedPickupsToday = c.Counter;
        // Two values are used in this order: the type draw, then the roll between the plain and
        // the ad variant.
        Platform::Random::Script({0, c.AdRoll});
        Controller->PlaceNext();
        EXPECT_EQ(LastKey(), c.Expected);
        EXPECT_EQ(workshop.TotalSeedPickupsToday, c.CounterAfter);
        // Clears the floor so that the next case starts without a pickup; the step lets the
        // removal take effect.
        Platform::Destroy(Controller->LastPickup());
        Step();
    }
}

TEST_F(FloorPickupTest, TheCountsStartAgainOnANewLocalDayOnly) {
    Build();
    auto& workshop = System<World::Workshop>();
    // Local time is UTC+10: 20:00 UTC on 1 March is already 2 March here.
    Platform::Clock::SetLocalOffset(std::chrono::hours(10));
    // 22:00 local time on 1 March, so the first case below falls on the same local day and the
    // second on the next.
    _clock->Set(Platform::MakeUtc(2026, 3, 1, 12, 0, 0));
    workshop.TotalSeedPickupsToday = 4;
    workshop.TotalPremiumPickupsToday = 11;
    // The stamp has to be set before saving, since the day of the last visit decides on loading
    // whether the counts survive.
    workshop.UpdateLastOnlineTime();
    SaveAll();
    struct Case {
        Platform::UtcTime Now;
        int Seeds;
    };
    // 23:30 local on 1 March still counts as that day (the count clamped to the maximum); 08:00 local on 2 March does
    // not, although it is still 1 March in UTC.
    for (const auto& c :
         {Case{Platform::MakeUtc(2026, 3, 1, 13, 30, 0), 3}, Case{Platform::MakeUtc(2026, 3, 1, 22, 0, 0), 0}}) {
        _clock->Set(c.Now);
        // Both cases load the same save, so the second starts from the stored 4 and not from the 3
        // the first one left in memory.
        LoadAll();
        EXPECT_EQ(workshop.TotalSeedPickupsToday, c.Seeds);
    }
}

TEST_F(FloorPickupTest, APlainPickupIsCollectedByATap) {
    Build();
    auto* gold = Place("GoldPickup");
    const int amount = Architecture::Core::Helper::GetSmallGoldScaledReward(1);
    EXPECT_EQ(gold->Amount(), amount);
    const int before = Wallet(ResourceType::Currency);
    // The click destroys the object, after which the raw pointer must not be used. The Ref turns
    // false instead and can still be asked.
    Platform::Ref<WorldResourceCollector> pickup(gold);
    gold->Click();
    EXPECT_FALSE(pickup);
    EXPECT_EQ(Wallet(ResourceType::Currency), before + amount);
    EXPECT_FALSE(ConfirmationShown());
}

TEST_F(FloorPickupTest, AnAdPickupOfGemsGivesFiveAfterAWatchedAdAndLeavesTheCount) {
    Build();
    auto* gems = Place("PremiumAdPickup");
    EXPECT_EQ(gems->Amount(), 5);
    const int before = Wallet(ResourceType::PremiumCurrency);
    gems->Click();
    EXPECT_EQ(ConfirmationMessage(), "Do you want to watch an ad to get [sprite 2] 5?");
    UiDriver::Click("ConfirmButton");
    // The reward is not paid inside the click: the ad's reply and the payout need a few frames.
    Step(4);
    EXPECT_EQ(Wallet(ResourceType::PremiumCurrency), before + 5);
    // A plain premium pickup would be counted when placed by the draw; watching an ad must not use
    // up the day's allowance.
    EXPECT_EQ(System<World::Workshop>().TotalPremiumPickupsToday, 0);
    EXPECT_EQ(Controller->LastPickup(), nullptr);
}

TEST_F(FloorPickupTest, SayingNoOrALostAdLeavesItUntilItsLifetimeIsOver) {
    Build();
    const int seedsBefore = Wallet(ResourceType::UnlockCurrency);
    for (const bool answersNo : {true, false}) {
        SCOPED_TRACE(answersNo ? "no" : "skipped ad");
        Platform::Ref<WorldResourceCollector> seeds(Place("SeedAdPickup"));
        EXPECT_EQ(seeds->Amount(), 2);
        seeds->Click();
        if (answersNo) {
            UiDriver::Click("CancelButton");
        } else {
            _ads->ShowReplies.push_back(FakeAdsService::ShowReply::Skipped);
            UiDriver::Click("ConfirmButton");
        }
        // Just short of the 20 s lifetime. HasBeenClicked must be false again by now, or the
        // player could not try a second time.
        StepSeconds(19);
        ASSERT_TRUE(seeds);
        EXPECT_FALSE(seeds->HasBeenClicked());
        // 21.5 s in all, which is past the 20 s lifetime plus the one second of shrinking.
        StepSeconds(2.5);
        EXPECT_FALSE(seeds);
        EXPECT_EQ(Wallet(ResourceType::UnlockCurrency), seedsBefore);
    }
}

TEST_F(FloorPickupTest, ANeverAnsweredAdKeepsThePickupAndPausesSpawning) {
    Build();
    // With this reply the ad neither succeeds nor fails, so the pickup stays in its clicked state
    // and outlives the usual 20 s.
    _ads->ShowReplies.push_back(FakeAdsService::ShowReply::Never);
    Platform::Ref<WorldResourceCollector> gems(Place("PremiumAdPickup"));
    gems->Click();
    UiDriver::Click("ConfirmButton");
    StepSeconds(60);
    ASSERT_TRUE(gems);
    EXPECT_EQ(Controller->LastPickup(), gems->GetGameObject()) << "no other pickup meanwhile";
    // A second tap brings the question back, and answering no releases the pickup. Its lifetime
    // ran out long ago, so just the one-second shrink remains and 1.5 s is enough.
    gems->Click();
    UiDriver::Click("CancelButton");
    StepSeconds(1.5);
    EXPECT_FALSE(gems);
}

TEST_F(FloorPickupTest, ATapDuringTheShrinkDoesNothing) {
    Build();
    Platform::Ref<WorldResourceCollector> gold(Place("GoldPickup"));
    // Between 20 s, when the shrink starts, and 21 s, when the object goes.
    StepSeconds(20.5);
    ASSERT_TRUE(gold);
    EXPECT_TRUE(gold->IsLeaving());
    const int before = Wallet(ResourceType::Currency);
    gold->Click();
    EXPECT_EQ(Wallet(ResourceType::Currency), before);
    StepSeconds(1);
    EXPECT_FALSE(gold);
}

TEST_F(FloorPickupTest, TheRoutinePlacesOneAtATimeTwentyFiveSecondsApart) {
    // Set before Build so that the routine's first draw already sees them; gold is then the
    // certain result.
    RemoteConfig::PickupSettings.GlobalPickupSeedChance = 0;
    RemoteConfig::PickupSettings.GlobalPickupPremiumChance = 0;
    Build();
    StepSeconds(4.9);
    EXPECT_EQ(Controller->LastPickup(), nullptr);
    StepSeconds(0.2);
    Platform::Ref<Platform::GameObject> first(Controller->LastPickup());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name, "GoldPickup");
    // At about 27 s: the first pickup came at 5 s and was gone at about 26 s, and the next is not
    // due before 30 s.
    StepSeconds(22);
    EXPECT_FALSE(first) << "it shrank away after 20 s and a second";
    EXPECT_EQ(Controller->LastPickup(), nullptr);
    StepSeconds(3);
    EXPECT_NE(Controller->LastPickup(), nullptr) << "the next comes 25 s after the first";
}

TEST_F(FloorPickupTest, NothingComesBeforeTheTutorialIsDone) {
    Build(false);
    StepSeconds(60);
    EXPECT_EQ(Controller->LastPickup(), nullptr);
}

TEST_F(FloorPickupTest, TheContentCheckNamesATemplateWithAnUnknownCurrency) {
    auto templates = FloorPickupTemplates::Load();
    ASSERT_EQ(templates.size(), 5u);
    EXPECT_TRUE(FloorPickupTemplates::Check(templates).empty());
    // Index 3 is SeedAdPickup while the list is still whole, so the type is changed before the
    // erase shifts the entries. Erasing index 1 takes out SeedPickup, and its absence is reported
    // ahead of the bad type.
    templates[3].Type = 7;
    templates.erase(templates.begin() + 1);
    const auto problems = FloorPickupTemplates::Check(templates);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("SeedPickup"), std::string::npos);
    EXPECT_NE(problems[1].find("SeedAdPickup has Type 7"), std::string::npos);
}
