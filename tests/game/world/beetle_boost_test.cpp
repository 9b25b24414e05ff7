// Beetle boosts on the floor: when they come, what they offer, and what a watched, skipped, failed
// or never-answered ad does with them.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/remote_config/remote_config.h"
#include "game/definitions/global_boost_definition.h"
#include "game/definitions/stat_modifier.h"
#include "game/definitions/station_definition.h"
#include "game/scenes/boost_and_pickup_builder.h"
#include "game/support/service_parts_fixture.h"
#include "game/support/tap_pace.h"
#include "game/world/global_boost_incentive_controller.h"
#include "game/world/workshop.h"
#include "game/world/world_global_boost.h"
#include "game/world/world_manager.h"
#include "platform/assets/asset_loader.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/ui_driver.h"

using Architecture::Core::RemoteConfig;
using Platform::FakeAdsService;
using Platform::UiDriver;
using World::WorkshopBoosts::GlobalBoostIncentiveController;
using World::WorkshopBoosts::WorldGlobalBoost;

namespace {

class BeetleBoostTest : public TestSupport::ServicePartsFixture {
protected:
    // The definition is added before Build starts the game. Apart from the station test it is the
    // only boost there is, so an offer can be compared with it directly.
    void SetUp() override {
        ServicePartsFixture::SetUp();
        Speed = Add<Definitions::GlobalBoostDefinition>(9001, "SpeedBeetle");
        Speed->StatAdjuster =
            std::make_shared<Statistics::StatModifier>(Statistics::Statistic::EtherProductionDecrease, 10, 0);
        Speed->DurationInSeconds = 600;
    }
    // The controller on the floor, with the beetle template; the tutorial done unless told otherwise.
    void Build(bool tutorialDone = true) {
        // The game has to be running before its workshop can be changed, and the templates have to
        // be registered before the controller's prefab is looked up by name.
        Start();
        System<World::Workshop>().HasCompletedTutorial = tutorialDone;
        _ads->MarkInitialized();
        BuildCanvas([this](Platform::GameObject&) {
            Scenes::RegisterBoostAndPickupTemplates();
            auto* object = Platform::GameObject::Create("Beetles");
            Controller = object->AddComponent<GlobalBoostIncentiveController>();
            Controller->BoostPrefab = Platform::AssetLoader::Current().GetTemplate(Scenes::BEETLE_TEMPLATE);
        });
    }
    // Null while no beetle has been placed.
    WorldGlobalBoost* Beetle() const { return Controller->CurrentBoost(); }
    std::size_t TableBoosts() {
        std::size_t count = 0;
        // Counts by source, so a boost from elsewhere would not disturb the totals.
        for (const auto& boost : System<World::Workshop>().ActiveBoosts())
            if (boost->Source == World::BoostSource::TableBoost) ++count;
        return count;
    }
    WorldGlobalBoost* PlaceAndTap() {
        // The wait comes first so that a tap made shortly before does not get in the way of this
        // one. The beetle is placed directly, without the timed checks. Tests that outlive the
        // beetle wrap the returned pointer in a Ref, which turns false once the object is
        // destroyed.
        TestSupport::WaitOutTapGuard();
        auto* beetle = Controller->GenerateNewBoost();
        beetle->Click();
        return beetle;
    }

    std::shared_ptr<Definitions::GlobalBoostDefinition> Speed;
    GlobalBoostIncentiveController* Controller = nullptr;
};

}  // namespace

TEST_F(BeetleBoostTest, TheFirstCheckAfterTheTutorialPlacesABeetleAndTheNextComesThreeMinutesLater) {
    Build();
    System<World::Workshop>().MinutesSinceLastGlobalIncentiveBoost = 0;
    Platform::LogCapture log;
    // The first check falls at about 60 seconds: nothing at 59, a beetle at 61, and the minute
    // counter goes from 0 to 1.
    StepSeconds(59);
    EXPECT_EQ(Beetle(), nullptr);
    StepSeconds(2);
    ASSERT_NE(Beetle(), nullptr);
    EXPECT_EQ(System<World::Workshop>().MinutesSinceLastGlobalIncentiveBoost, 1);
    EXPECT_EQ(Beetle()->Offer(), Speed);
    EXPECT_TRUE(log.Contains("Attempting to Generate a new Boost!"));
    // Cleared so that lines from the first check cannot satisfy the ones below. The next check is
    // due 180 seconds after the first, at about 240; the steps stop at 239 and then at 241.
    log.Clear();
    StepSeconds(178);
    EXPECT_FALSE(log.Contains("Checking for new global boost"));
    StepSeconds(2);
    EXPECT_TRUE(log.Contains("Checking for new global boost"));
}

TEST_F(BeetleBoostTest, NothingComesBeforeTheTutorialIsDone) {
    Build(false);
    // Five minutes cover several of the one-minute checks, so the missing beetle is not a matter
    // of timing.
    StepSeconds(300);
    EXPECT_EQ(Beetle(), nullptr);
}

TEST_F(BeetleBoostTest, ALongWaitPlacesABeetleWithoutRolling) {
    // With a chance this far below zero no roll can succeed, so a beetle can come only from the
    // long wait.
    RemoteConfig::PickupSettings.PercentageChancePerMinuteForBoostOpportunity = -1000;
    Build();
    System<World::Workshop>().MinutesSinceLastGlobalIncentiveBoost = 5;
    StepSeconds(61);
    EXPECT_NE(Beetle(), nullptr) << "a counter of 6 is above the maximum of 5";
}

TEST_F(BeetleBoostTest, EachFailedRollRaisesTheNextChanceByHalfAPercent) {
    RemoteConfig::PickupSettings.PercentageChancePerMinuteForBoostOpportunity = 10;
    Build();
    // Far below zero, the counter cannot reach the maximum wait during this test, so both checks
    // have to roll.
    System<World::Workshop>().MinutesSinceLastGlobalIncentiveBoost = -100;
    // Scripted rolls of 99 miss a chance of 10. The checks at about 60 and 120 seconds each fail
    // and add 0.5, which gives the 1.0 expected below.
    Platform::Random::Script({99, 99});
    StepSeconds(123);
    EXPECT_EQ(Beetle(), nullptr);
    EXPECT_FLOAT_EQ(Controller->RollChanceCompensation(), 1.0f);
}

TEST_F(BeetleBoostTest, AStationBoundBoostIsOfferedOnlyWhenNothingElseQualifies) {
    auto station = Add<Definitions::StationDefinition>(9100, "RareStation");
    auto bound = Add<Definitions::GlobalBoostDefinition>(9002, "BoundBeetle");
    bound->StatAdjuster = Speed->StatAdjuster;
    bound->RequiresStation = station;
    Build();
    // The offer is picked at random, so one draw could be right by luck; twenty in a row make that
    // very unlikely.
    for (int i = 0; i < 20; ++i) {
        auto* beetle = Controller->GenerateNewBoost();
        ASSERT_NE(beetle, nullptr);
        EXPECT_EQ(beetle->Offer(), Speed);
    }
    // Now both definitions need a station that is not on the floor, which leads to the fallback.
    Speed->RequiresStation = station;
    EXPECT_NE(Controller->GenerateNewBoost(), nullptr) << "with none qualifying, any definition is offered";
}

TEST_F(BeetleBoostTest, TappingAsksWhetherToWatchAnAdForTheBonus) {
    Build();
    auto* beetle = PlaceAndTap();
    EXPECT_TRUE(ConfirmationShown());
    // The bonus text is taken from the modifier, so the test checks the sentence around it and not
    // how a statistic is worded.
    EXPECT_EQ(ConfirmationMessage(),
              "Do you want to watch an ad to get " + Speed->StatAdjuster->GetDisplayString() + "?");
    EXPECT_TRUE(beetle->HasBeenClicked());
    EXPECT_EQ(UiDriver::LabelText("ConfirmButton"), "Yes");
    EXPECT_EQ(UiDriver::LabelText("CancelButton"), "No");
}

TEST_F(BeetleBoostTest, AWatchedAdGrantsTheBoostOnceAndTheBeetleLeaves) {
    Build();
    const float before = Speed->StatAdjuster->Value;
    // The beetle is destroyed during the steps below, so it is held by a reference that can tell.
    Platform::Ref<WorldGlobalBoost> beetle(PlaceAndTap());
    UiDriver::Click("ConfirmButton");
    Step(4);
    EXPECT_EQ(TableBoosts(), 1u);
    EXPECT_FALSE(beetle) << "the beetle is gone";
    EXPECT_FLOAT_EQ(Speed->StatAdjuster->Value, before) << "the definition keeps its own value";
    const auto expiry = System<World::Workshop>().ActiveBoosts().back()->ExpiryTime;
    // An exact match: the 600 seconds are counted from the same clock reading that is used here.
    EXPECT_EQ(expiry, Platform::Clock::UtcNow() + std::chrono::seconds(600));
}

TEST_F(BeetleBoostTest, AGrantedBoostCarriesItsDurationSoTheClockSetBackNeverLengthensIt) {
    Build();
    PlaceAndTap();
    UiDriver::Click("ConfirmButton");
    Step(4);
    ASSERT_EQ(TableBoosts(), 1u);
    EXPECT_EQ(System<World::Workshop>().ActiveBoosts().back()->Duration,
              Platform::Milliseconds{std::chrono::seconds(600)});

    SaveAll();
    Restart();
    // Set back after the restart and before loading, so the saved boost meets a clock 72 hours
    // behind. Its expiry time alone would then suggest 72 hours and 10 minutes left; the stored
    // duration limits that to 10 minutes.
    _clock->Advance(-std::chrono::hours(72));
    LoadAll();
    // Fetched after the restart, so it belongs to the new session.
    auto& workshop = System<World::Workshop>();
    ASSERT_EQ(TableBoosts(), 1u);
    EXPECT_LE(workshop.ActiveBoosts().back()->Remaining(_clock->Now(), Platform::Runtime::Current().Time()),
              Platform::Milliseconds{std::chrono::seconds(600)});
    // The runtime moves on 601 seconds, just past the duration, and the boost ends on the next
    // tick although the calendar clock is still far behind its expiry time.
    Platform::Runtime::Current().StepFrame(601.0f);
    workshop.OnSecondTick();
    EXPECT_EQ(TableBoosts(), 0u);
}

TEST_F(BeetleBoostTest, ASkippedOrFailedAdGrantsNothingAndTheBeetleCanBeTappedAgain) {
    Build();
    for (const auto reply : {FakeAdsService::ShowReply::Skipped, FakeAdsService::ShowReply::Fails}) {
        SCOPED_TRACE(static_cast<int>(reply));
        // The reply is queued before the confirmation, because that is what requests the ad.
        _ads->ShowReplies.push_back(reply);
        Platform::Ref<WorldGlobalBoost> beetle(PlaceAndTap());
        UiDriver::Click("ConfirmButton");
        Step(4);
        EXPECT_EQ(TableBoosts(), 0u);
        ASSERT_TRUE(beetle);
        EXPECT_FALSE(beetle->HasBeenClicked());
        EXPECT_EQ(ConfirmationShown(), reply == FakeAdsService::ShowReply::Fails) << "only a failure apologises";
        // The notice after a failure must be closed first; left open, it would satisfy the check
        // for a new question below.
        if (ConfirmationShown()) UiDriver::Click("ConfirmButton");
        beetle->Click();
        EXPECT_TRUE(ConfirmationShown());
        EXPECT_TRUE(beetle->HasBeenClicked());
        // Closes the question so that the next round starts without a dialog.
        UiDriver::Click("CancelButton");
    }
}

TEST_F(BeetleBoostTest, ANeverAnsweredAdKeepsTheBeetleUntilATapAndNoReleaseIt) {
    Build();
    _ads->ShowReplies.push_back(FakeAdsService::ShowReply::Never);
    Platform::Ref<WorldGlobalBoost> beetle(PlaceAndTap());
    UiDriver::Click("ConfirmButton");
    // Longer than the two minutes a beetle normally stays. The unanswered ad keeps it on the
    // floor.
    StepSeconds(130);
    ASSERT_TRUE(beetle) << "still waiting past its two minutes on screen";
    // A second tap asks again, and answering no ends the wait. The beetle's time ran out long
    // before, so it leaves within the next frames.
    beetle->Click();
    UiDriver::Click("CancelButton");
    Step(2);
    EXPECT_FALSE(beetle) << "released, and its time is long over";
    // The ad answering late grants nothing.
    _ads->CompletePendingShows(Platform::AdsShowCompletionState::Completed);
    EXPECT_EQ(TableBoosts(), 0u);
}

TEST_F(BeetleBoostTest, OnlyTheNewestAdRequestOfABeetleCanGrant) {
    Build();
    // Two replies that never come leave both requests open, so the test can complete them in the
    // order it wants.
    _ads->ShowReplies.push_back(FakeAdsService::ShowReply::Never);
    _ads->ShowReplies.push_back(FakeAdsService::ShowReply::Never);
    Platform::Ref<WorldGlobalBoost> beetle(PlaceAndTap());
    UiDriver::Click("ConfirmButton");
    Step(3);
    TestSupport::WaitOutTapGuard();
    beetle->Click();
    UiDriver::Click("ConfirmButton");
    Step(3);
    ASSERT_EQ(_ads->PendingShows.size(), 2u);
    // Copied before the list is cleared, because clearing removes the entries themselves.
    auto first = _ads->PendingShows[0];
    auto second = _ads->PendingShows[1];
    _ads->PendingShows.clear();
    first.Listener->OnShowComplete(first.Placement, Platform::AdsShowCompletionState::Completed);
    EXPECT_EQ(TableBoosts(), 0u) << "the replaced request is stale";
    second.Listener->OnShowComplete(second.Placement, Platform::AdsShowCompletionState::Completed);
    // The second completion of the same request is deliberate: one request may grant one boost, so
    // the total stays at 1.
    second.Listener->OnShowComplete(second.Placement, Platform::AdsShowCompletionState::Completed);
    EXPECT_EQ(TableBoosts(), 1u);
}

TEST_F(BeetleBoostTest, AnOpenQuestionKeepsTheBeetleUntilAnswered) {
    Build();
    Platform::Ref<WorldGlobalBoost> beetle(PlaceAndTap());
    // Well past the two minutes on screen; here it is the open question, not an ad, that holds the
    // beetle.
    StepSeconds(200);
    ASSERT_TRUE(beetle);
    UiDriver::Click("CancelButton");
    Step(2);
    EXPECT_FALSE(beetle);
}

TEST_F(BeetleBoostTest, TheBeetleWalksAndWearsTheLookOfItsBoost) {
    Build();
    auto* beetle = Controller->GenerateNewBoost();
    auto* looks = beetle->BoosterParent.Get();
    // The look is a child object with the same name as the boost definition; the default look
    // stays hidden when there is a match.
    EXPECT_TRUE(looks->Find("SpeedBeetle")->ActiveSelf());
    EXPECT_FALSE(looks->Find(WorldGlobalBoost::DEFAULT_LOOK)->ActiveSelf());
    // Keeps a copy of the position, since the transform itself changes as the beetle walks.
    const auto start = beetle->GetGameObject()->GetTransform().Position();
    StepSeconds(1);
    EXPECT_NE(beetle->GetGameObject()->GetTransform().Position().x, start.x);
}

TEST_F(BeetleBoostTest, WithoutAFreeCellTheBeetleLandsNearTheOrigin) {
    Build();
    // Repeated so that a single well-placed beetle cannot pass the test by chance.
    for (int i = 0; i < 10; ++i) {
        const auto p = Controller->GenerateNewBoost()->GetGameObject()->GetTransform().Position();
        // 144 is 12 squared, so the beetle lands within 12 units of the origin; the small extra
        // allows for float rounding.
        EXPECT_LE(p.x * p.x + p.y * p.y, 144.0f + 1e-3f);
        EXPECT_EQ(p.z, 0.0f);
    }
}
