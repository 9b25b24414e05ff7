// The progress and reward popups through the real start-up, driven by taps: the gold earned while
// away, the challenges and the mailbox.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/account_reset.h"
#include "game/architecture/backend/backend.h"
#include "game/architecture/definition_library.h"
#include "game/architecture/save_system.h"
#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/architecture/tos_manager.h"
#include "game/common/time_manager.h"
#include "game/creatures/creature_manager.h"
#include "game/creatures/xp.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/station_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/mail.h"
#include "game/inventory/mailbox_manager.h"
#include "game/inventory/resource_reward.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/progress/challenge_popup_ui.h"
#include "game/screens/progress/collect_reward_popup.h"
#include "game/screens/progress/iap_purchase_button.h"
#include "game/screens/progress/idle_gold_popup_ui.h"
#include "game/screens/progress/purchase_list_ui.h"
#include "game/screens/progress/settings_popup_ui.h"
#include "game/screens/progress/treasure_chest_ui.h"
#include "game/screens/progress/workshop_reward_popup.h"
#include "game/ui/rows/challenge_list_display_ui.h"
#include "game/ui/sliding_toggle.h"
#include "game/vocabulary/spend_location.h"
#include "game/world/challenge_manager.h"
#include "game/world/workshop.h"
#include "game/world/workshop_reward_manager.h"
#include "game/world/world_manager.h"
#include "platform/audio/audio_manager.h"
#include "platform/persistence/file_layer.h"
#include "platform/persistence/player_prefs.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_driver.h"
#include "scenarios/support/main_scene_fixture.h"

namespace {

using Inventory::ResourceType;
using namespace std::chrono_literals;

// One confirmation popup serves every question and notice in these tests, from ad offers to
// "Cannot Afford!". That is why many tests read its Message before they answer, and why CONFIRM
// also dismisses plain notices.
constexpr const char* CONFIRM = "Canvas/ConfirmationPopup/Root/Panel/ConfirmButton";
constexpr const char* CANCEL = "Canvas/ConfirmationPopup/Root/Panel/CancelButton";

// Tests open screens through the HUD buttons, act by taps and then compare the managers' state
// with a value read beforehand. The helpers look up their system or screen object on each call, so
// Gold, Seeds and IdlePopup work on both sides of a Restart. The derived classes add the paths and
// set-up for one screen each.
class ProgressScreensScenario : public TestSupport::MainSceneFixture {
protected:
    static constexpr const char* IDLE = "Canvas/IdleGoldPopupUI/Root";
    static constexpr const char* IDLE_AD = "Canvas/IdleGoldPopupUI/Root/Panel/AdButton";
    static constexpr const char* IDLE_COLLECT = "Canvas/IdleGoldPopupUI/Root/Panel/CollectButton";

    static constexpr const char* CHALLENGES = "Canvas/ChallengePopupUI/Root";
    // The path names a ChallengeRow without an index, and the tests take what it finds as the top
    // row of the list.
    static constexpr const char* TOP_DAILY =
        "Canvas/ChallengePopupUI/Root/Panel/DailyList/ScrollView/Content/ChallengeRow";
    static constexpr const char* MAILBOX = "Canvas/MailboxPopup/Root";
    static constexpr const char* TOP_MAIL = "Canvas/MailboxPopup/Root/Panel/MailList/ScrollView/Content/MailRow";
    static constexpr const char* COLLECT_REWARD = "Canvas/CollectRewardPopup/Root";

    // An ASSERT returns only from the function it stands in, which must return void. A failure
    // here is reported, but does not by itself end the calling test.
    void OpenChallenges() {
        ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/ButtonBar/ChallengesButton"));
        ASSERT_TRUE(IsShown(CHALLENGES));
    }
    // Dereferences the found row directly, so the challenges must be open with at least one daily
    // row.
    UI::ChallengeListDisplayUI* TopDailyRow() { return Find(TOP_DAILY)->GetComponent<UI::ChallengeListDisplayUI>(); }
    // Holds gold, seeds and gems, in that order, so a single comparison notices a change to any of
    // the three.
    std::vector<int> Wallet() {
        auto& inventory = System<Inventory::InventoryManager>();
        return {inventory.GetResource(ResourceType::Currency), inventory.GetResource(ResourceType::UnlockCurrency),
                inventory.GetResource(ResourceType::PremiumCurrency)};
    }
    int Seeds() { return System<Inventory::InventoryManager>().GetResource(ResourceType::UnlockCurrency); }
    // Leaves the expiry unset, and the test of the empty expiry label depends on that.
    std::shared_ptr<Mailbox::Mail> SendSeeds(int amount) {
        auto mail = std::make_shared<Mailbox::Mail>();
        mail->Header = "A gift";
        mail->Message = "Seeds for the garden";
        mail->Reward = std::make_shared<Inventory::ResourceReward>(ResourceType::UnlockCurrency, amount);
        System<Mailbox::MailboxManager>().AddMail(mail);
        return mail;
    }
    // The row's own button pays nothing yet. It opens the reward popup, whose plain and double
    // buttons do the crediting, so a wallet value read before this call is still right after it.
    void OpenFirstMail() {
        ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/ButtonBar/MailButton"));
        ASSERT_TRUE(IsShown(MAILBOX));
        ASSERT_TRUE(TapButton(TOP_MAIL + std::string("/CollectButton")));
        ASSERT_TRUE(IsShown(COLLECT_REWARD));
    }

    int Gold() { return System<Inventory::InventoryManager>().GetResource(ResourceType::Currency); }
    UI::IdleGoldPopupUI* IdlePopup() { return Find("Canvas/IdleGoldPopupUI")->GetComponent<UI::IdleGoldPopupUI>(); }

    // A staffed station past the tutorial, so time away earns gold; then two hours away.
    void ComeBackAfterTwoHours() {
        System<World::Workshop>().HasCompletedTutorial = true;
        const auto definition =
            Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
                "EtherProductionStation");
        ASSERT_NE(definition, nullptr);
        // AddStructure can give null, so the station is checked before a creature is assigned to
        // it.
        auto station = System<World::WorldManager>().AddStructure({0, -1, 0}, definition);
        ASSERT_NE(station, nullptr);
        auto& roster = System<Creatures::CreatureManager>();
        // Reuses a creature the roster already has and adds one only when it is empty, so front()
        // below is valid.
        if (roster.TotalCreatureCount() == 0) roster.AddCreature(std::make_shared<Creatures::Creature>());
        station->AssignCreature(roster.AllCreatures().front());
        Step(2);
        // The restart itself is given the two hours away. The workshop, station and roster taken
        // above belong to the session before it, and nothing below uses them.
        ASSERT_TRUE(Restart(false, 2h));
        Step(2);
    }
};

TEST_F(ProgressScreensScenario, AfterTwoHoursAwayTheDoubledGoldIsCollectedOnce) {
    ComeBackAfterTwoHours();
    ASSERT_TRUE(IsShown(IDLE)) << "the return offers the gold earned away";
    // The offer is read while the popup is open, because the payment closes it.
    const int offered = IdlePopup()->TargetGold();
    ASSERT_GT(offered, 0);
    const int before = Gold();

    // With 50 gold and an offer of 120, the wallet must reach 50 + 2 * 120 = 290 and stay there. A
    // second payment would show as 530.
    ASSERT_TRUE(TapButton(IDLE_AD));
    // A second press while the ad runs starts nothing that could pay again.
    TapButton(IDLE_AD);
    Step(240);
    EXPECT_EQ(Gold(), before + 2 * offered);
    EXPECT_FALSE(IsShown(IDLE));
    EXPECT_FALSE(TapButton(IDLE_AD));
    // A further 240 steps with the popup closed would bring out a payment that arrives late.
    Step(240);
    EXPECT_EQ(Gold(), before + 2 * offered);
}

TEST_F(ProgressScreensScenario, CollectingWithoutTheBonusAsksFirstAndNoKeepsThePopupOpen) {
    ComeBackAfterTwoHours();
    ASSERT_TRUE(IsShown(IDLE));
    const int offered = IdlePopup()->TargetGold();
    const int before = Gold();

    ASSERT_TRUE(TapButton(IDLE_COLLECT));
    EXPECT_EQ(LabelText("Canvas/ConfirmationPopup/Root/Panel/Message"),
              "Are your sure you wish to collect without multiplying rewards?");
    ASSERT_TRUE(TapButton(CANCEL));
    EXPECT_TRUE(IsShown(IDLE));
    // The refusal has to leave the wallet untouched, or the sum expected after the second try,
    // before plus one offer, would not hold.
    EXPECT_EQ(Gold(), before);

    ASSERT_TRUE(TapButton(IDLE_COLLECT));
    ASSERT_TRUE(TapButton(CONFIRM));
    EXPECT_EQ(Gold(), before + offered);
    EXPECT_FALSE(IsShown(IDLE));
}

TEST_F(ProgressScreensScenario, AnAdThatAnswersAfterThePopupClosedPaysNothing) {
    // Keeps each ad unanswered until CompletePendingShows is called. It is set ahead of the
    // restart and has to hold for the ad started after it.
    Services().Ads->StandingShow = Platform::FakeAdsService::ShowReply::Never;
    ComeBackAfterTwoHours();
    ASSERT_TRUE(IsShown(IDLE));
    const int before = Gold();
    ASSERT_TRUE(TapButton(IDLE_AD));
    Step(10);
    IdlePopup()->Close();
    // The reply is Completed, the one that would earn the doubled gold, so only the closed popup
    // can be the reason nothing is paid.
    Services().Ads->CompletePendingShows(Platform::AdsShowCompletionState::Completed);
    Step(10);
    EXPECT_EQ(Gold(), before);
}

TEST_F(ProgressScreensScenario, AFinishedDailyChallengeShowsOnTopAndIsCollectedOnce) {
    auto& challenges = System<World::ChallengeManager>();
    // With a single challenge, first and last would be the same and the order on screen would
    // prove nothing.
    ASSERT_GE(challenges.DailyChallenges.size(), 2u);
    for (auto& challenge : challenges.DailyChallenges) challenge->Progress = 0;
    // The last challenge of the set is the finished one, so it can reach the top row only by being
    // sorted there.
    auto finished = challenges.DailyChallenges.back();
    finished->Progress = finished->Target();

    OpenChallenges();
    EXPECT_TRUE(IsShown("Canvas/ChallengePopupUI/Root/Panel/Refresh")) << "opening lands on the daily tab";
    EXPECT_FALSE(IsShown("Canvas/ChallengePopupUI/Root/Panel/PermanentList"));
    ASSERT_EQ(TopDailyRow()->Linked(), finished) << "the closest to done is on top";
    ASSERT_TRUE(TapButton(TOP_DAILY + std::string("/CollectButton")));
    EXPECT_TRUE(finished->Collected);
    // Read after the first collection: the size of that payment is not checked, only that a second
    // tap adds nothing to it.
    const auto paid = Wallet();
    EXPECT_FALSE(TapButton(TOP_DAILY + std::string("/CollectButton")));
    EXPECT_EQ(Wallet(), paid);

    ASSERT_TRUE(TapButton("Canvas/ChallengePopupUI/Root/Panel/PermanentTab"));
    EXPECT_TRUE(IsShown("Canvas/ChallengePopupUI/Root/Panel/PermanentList"));
    EXPECT_FALSE(IsShown("Canvas/ChallengePopupUI/Root/Panel/Refresh"));
}

TEST_F(ProgressScreensScenario, ReopeningTheChallengesShowsTheManagersCurrentDailySet) {
    OpenChallenges();
    ASSERT_TRUE(TapButton("Canvas/ChallengePopupUI/Root/Panel/CloseButton"));
    auto& challenges = System<World::ChallengeManager>();
    // The set changes while the popup is closed, so opening it again has to bring the rows up to
    // date.
    challenges.RefreshDailyTasks();
    OpenChallenges();
    std::vector<std::shared_ptr<World::Challenge>> shown;
    for (auto* row : ScreenManager::ViewManager::AccessPopup<UI::ChallengePopupUI>()->DailyChallengeListUI->Tracked())
        shown.push_back(dynamic_cast<UI::ChallengeListDisplayUI*>(row)->Linked());
    // The search and the count are both needed. With three current challenges and four rows, each
    // challenge would be found, and only the size would betray the leftover row.
    for (const auto& challenge : challenges.DailyChallenges)
        EXPECT_NE(std::find(shown.begin(), shown.end(), challenge), shown.end()) << "no stale rows";
    EXPECT_EQ(shown.size(), challenges.DailyChallenges.size());
}

TEST_F(ProgressScreensScenario, TheAdRefreshReplacesTheDailySetOnceADay) {
    auto& challenges = System<World::ChallengeManager>();
    // A copy, not a reference, so it still holds the old set after the refresh. Its shared
    // pointers also keep the old challenges alive, so no new one can take an old address and
    // compare equal.
    const auto before = challenges.DailyChallenges;
    OpenChallenges();
    ASSERT_TRUE(TapButton("Canvas/ChallengePopupUI/Root/Panel/Refresh/RefreshButton"));
    EXPECT_EQ(LabelText("Canvas/ConfirmationPopup/Root/Panel/Message"), "Watch an Ad to instantly refresh challenges?");
    ASSERT_TRUE(TapButton(CONFIRM));
    Step(240);
    EXPECT_TRUE(System<World::Workshop>().HasRefreshedChallengesToday);
    EXPECT_NE(challenges.DailyChallenges, before);
    EXPECT_EQ(TopDailyRow()->Linked() != nullptr, true);
    EXPECT_FALSE(TapButton("Canvas/ChallengePopupUI/Root/Panel/Refresh/RefreshButton")) << "once a day";
}

TEST_F(ProgressScreensScenario, TheCountdownShowsTwoDigitsForHoursMinutesAndSeconds) {
    using namespace std::chrono;
    // Each part has a single digit here, 7, 5 and 9, so missing padding would show in all three
    // places. For a negative span the sign is dropped.
    EXPECT_EQ(UI::ChallengePopupUI::FormatRemaining(hours(7) + minutes(5) + seconds(9)), "07:05:09");
    EXPECT_EQ(UI::ChallengePopupUI::FormatRemaining(-seconds(3)), "00:00:03") << "a passed time counts up again";
}

TEST_F(ProgressScreensScenario, AMailThatNeverExpiresShowsNoExpiryDate) {
    SendSeeds(300);
    ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/ButtonBar/MailButton"));
    // The row is checked first, so the empty expiry text below is read from a mail that is really
    // listed.
    ASSERT_TRUE(IsShown(TOP_MAIL));
    EXPECT_EQ(LabelText(TOP_MAIL + std::string("/Expiry")), "");
}

TEST_F(ProgressScreensScenario, AMailCollectedDoubledByAdCreditsTwiceItsSeedsOnceAndLeavesTheList) {
    auto mail = SendSeeds(300);
    const int before = Seeds();
    OpenFirstMail();
    ASSERT_TRUE(TapButton("Canvas/CollectRewardPopup/Root/Panel/DoubleButton"));
    // The result of the second press does not matter, only the seeds: a mail of 300 must give 600
    // in total, not 1200.
    TapButton("Canvas/CollectRewardPopup/Root/Panel/DoubleButton");
    Step(240);
    EXPECT_EQ(Seeds(), before + 600);
    EXPECT_FALSE(IsShown(COLLECT_REWARD));
    EXPECT_TRUE(IsShown(MAILBOX)) << "back on the redrawn list";
    EXPECT_TRUE(System<Mailbox::MailboxManager>().CurrentMail().empty());
    EXPECT_FALSE(IsShown(TOP_MAIL));
    Step(240);
    EXPECT_EQ(Seeds(), before + 600);
}

TEST_F(ProgressScreensScenario, AMailCollectedPlainCreditsItsSeedsAndASkippedAdCreditsNothing) {
    SendSeeds(300);
    const int before = Seeds();
    // Queues one skipped reply, so the double button below runs an ad that earns nothing.
    Services().Ads->ShowReplies.push_back(Platform::FakeAdsService::ShowReply::Skipped);
    OpenFirstMail();
    ASSERT_TRUE(TapButton("Canvas/CollectRewardPopup/Root/Panel/DoubleButton"));
    Step(240);
    EXPECT_EQ(Seeds(), before);
    // The mail must survive the skipped ad, as the second half of the test collects it plain.
    EXPECT_EQ(System<Mailbox::MailboxManager>().CurrentMail().size(), 1u);
    // If a notice came up after the skipped ad, it is closed by a tap on its shade so that it
    // cannot lie over the collect button.
    if (IsShown("Canvas/InfoPopup/Root")) TapButton("Canvas/InfoPopup/Root/Shade");
    // The seeds are credited while the mail is still held: it goes only once its reward is in.
    std::vector<std::size_t> heldAtCredit;
    // The lambda writes to heldAtCredit by reference, so the vector is declared first and outlives
    // the listener, as locals are destroyed in reverse order.
    auto listener = Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnResourceChanged>().AddListener(
        [&](ResourceType, std::int32_t) {
            heldAtCredit.push_back(System<Mailbox::MailboxManager>().CurrentMail().size());
        });
    ASSERT_TRUE(TapButton("Canvas/CollectRewardPopup/Root/Panel/CollectButton"));
    // One element with the value 1 says two things: the resource signal came exactly once, and the
    // mail was still in the box when it did.
    EXPECT_EQ(heldAtCredit, std::vector<std::size_t>{1u});
    EXPECT_EQ(Seeds(), before + 300);
    EXPECT_TRUE(System<Mailbox::MailboxManager>().CurrentMail().empty());
    EXPECT_FALSE(TapButton("Canvas/CollectRewardPopup/Root/Panel/CollectButton"));
    EXPECT_EQ(Seeds(), before + 300);
}

TEST_F(ProgressScreensScenario, LevellingUpLetsTheTrackRewardsOfThatLevelBeCollectedOnce) {
    constexpr const char* FIRST_CELL =
        "Canvas/WorkshopRewardPopup/Root/Panel/ScrollView/Content/LevelRow/Rewards/RewardCell/CollectButton";
    auto& track = System<World::WorkshopRewardManager>();
    auto& workshop = System<World::Workshop>();
    ASSERT_FALSE(track.LevelRewards.Empty());
    // Both names refer into the live track, so level and rewards follow it. The entry below is
    // held by its own pointer, so its Collected flag can be read after the taps.
    const auto& [level, rewards] = *track.LevelRewards.begin();
    ASSERT_FALSE(rewards.empty());
    const auto entry = rewards.front();
    ASSERT_TRUE(TapButton("Canvas/WorkshopLevel/LevelButton"));
    // A workshop that already stands at the first reward's level skips the too-early check.
    // Otherwise the popup is closed, the level is earned and the popup opened again, so either way
    // it is open after this block.
    if (workshop.CurrentLevel() < level) {
        EXPECT_FALSE(TapButton(FIRST_CELL)) << "not before its level";
        EXPECT_FALSE(entry->Collected);
        ASSERT_TRUE(TapButton("Canvas/WorkshopRewardPopup/Root/Panel/CloseButton"));
        for (int i = 0; i < 100000 && workshop.CurrentLevel() < level; ++i) workshop.Xp->AddXp(10);
        ASSERT_GE(workshop.CurrentLevel(), level);
        Step(2);
        EXPECT_TRUE(IsShown("Canvas/WorkshopLevel/LevelButton/Notifier")) << "a reached reward waits";
        ASSERT_TRUE(TapButton("Canvas/WorkshopLevel/LevelButton"));
    }
    EXPECT_EQ(LabelText("Canvas/WorkshopLevel/LevelButton/Number"), std::to_string(workshop.CurrentLevel()));
    const auto before = Wallet();
    ASSERT_TRUE(TapButton(FIRST_CELL));
    EXPECT_TRUE(entry->Collected);
    // Taken after the one good collection, as the reference for the refused second tap.
    const auto paid = Wallet();
    EXPECT_FALSE(TapButton(FIRST_CELL)) << "a collected entry shows no button";
    EXPECT_TRUE(
        IsShown("Canvas/WorkshopRewardPopup/Root/Panel/ScrollView/Content/LevelRow/Rewards/RewardCell/Collected"));
    EXPECT_EQ(Wallet(), paid);
    (void)before;
}

TEST_F(ProgressScreensScenario, TheLevelBadgeGlowsForAFewSecondsOnALevelUpOnly) {
    constexpr const char* GLOW = "Canvas/WorkshopLevel/LevelUpGlow";
    auto& workshop = System<World::Workshop>();
    Step(2);
    const int level = workshop.CurrentLevel();
    // One point normally stays within the level. Should it cross into the next one, the check
    // below is skipped, since a glow would then be right.
    workshop.Xp->AddXp(1);
    Step(2);
    if (workshop.CurrentLevel() == level) {
        EXPECT_FALSE(IsShown(GLOW)) << "no glow within a level";
    }
    // Single points stop the loop on the first level gained, so the glow below belongs to one
    // level-up.
    for (int i = 0; i < 100000 && workshop.CurrentLevel() == level; ++i) workshop.Xp->AddXp(1);
    Step(2);
    ASSERT_TRUE(IsShown(GLOW));
    auto* glow = Find(GLOW);
    // The glow is followed through its run: under 0.2 alpha right after the level-up, over 0.9 and
    // larger than 1.15 a second later, and hidden 3.5 seconds in.
    const float startAlpha = glow->GetComponent<Platform::Image>()->Color.a;
    EXPECT_LT(startAlpha, 0.2f) << "it fades in";
    StepSeconds(1);
    EXPECT_GT(glow->GetComponent<Platform::Image>()->Color.a, 0.9f);
    EXPECT_GT(glow->GetTransform().LocalScale.x, 1.15f) << "and grows";
    StepSeconds(2.5);
    EXPECT_FALSE(IsShown(GLOW));
    // The scale must be back at 1 once the glow is hidden, or the next level-up would start from
    // an enlarged badge.
    EXPECT_FLOAT_EQ(glow->GetTransform().LocalScale.x, 1.0f);
}

TEST_F(ProgressScreensScenario, TheExperienceBarEasesTowardTheProgressThroughTheLevel) {
    auto& workshop = System<World::Workshop>();
    auto* bar = Find("Canvas/WorkshopLevel/LevelButton/XpBar")->GetComponent<Platform::Slider>();
    // Lets any easing from the start-up finish, so the bar rests exactly on the current progress
    // before it is moved.
    StepSeconds(2);
    const float before = bar->Value();
    EXPECT_FLOAT_EQ(before, workshop.Xp->GetTotalProgressForCurrentLevel());
    // Half of what is left of the level, without reaching the next one.
    workshop.Xp->AddXp(workshop.Xp->GetXpToNextLevel() / 2);
    const float target = workshop.Xp->GetTotalProgressForCurrentLevel();
    // Makes sure there is a real gap to cross. Without it, a bar that jumps and one that eases
    // could not be told apart after three steps.
    ASSERT_GT(target, before + 0.1f);
    Step(3);
    EXPECT_GT(bar->Value(), before);
    EXPECT_LT(bar->Value(), target) << "no jump";
    StepSeconds(2);
    EXPECT_FLOAT_EQ(bar->Value(), target) << "it settles on the progress";
}

TEST_F(ProgressScreensScenario, TheLevelNumberGlowsWhileAReachedRewardWaits) {
    auto& workshop = System<World::Workshop>();
    auto& track = System<World::WorkshopRewardManager>();
    auto* number = Find("Canvas/WorkshopLevel/LevelButton/Number")->GetComponent<Platform::Label>();
    // Marks the whole track as collected, so no reward waits and the number must be still,
    // whatever level the workshop is at.
    for (auto& [level, rewards] : track.LevelRewards)
        for (auto& entry : rewards) entry->Collected = true;
    Step(2);
    EXPECT_EQ(number->GetMaterialFloat("_CycleTime"), 0.0f);
    // The resting colour, kept to compare with the colour during the glow.
    const auto ink = number->Color;
    const auto& [firstLevel, rewards] = *track.LevelRewards.begin();
    // Only the first level's entries are opened again. If the loop below overshoots that level,
    // the later rewards are still marked collected and cannot cause the glow themselves.
    for (auto& entry : rewards) entry->Collected = false;
    for (int i = 0; i < 100000 && workshop.CurrentLevel() < firstLevel; ++i) workshop.Xp->AddXp(10);
    Step(2);
    EXPECT_EQ(number->GetMaterialFloat("_CycleTime"), 1.5f);
    // Half of the 1.5 second cycle, where the colour should be away from its resting value.
    StepSeconds(0.75);
    EXPECT_NE(number->Color, ink) << "half a cycle in, the number shows the glow colour";
}

TEST_F(ProgressScreensScenario, ClosingTheTrackAtLevelTenAsksForAReviewOnce) {
    auto& workshop = System<World::Workshop>();
    int asked = 0;
    auto& review = Architecture::Signals::SignalRegistry::Get<Architecture::Signals::RequestInAppReview>();
    // A small object is needed because the signal is given an object and one of its member
    // functions. It counts through a pointer into the test's own variable.
    struct Counter {
        int* Count;
        void Heard() { ++*Count; }
    } counter{&asked};
    review.AddListener(&counter, &Counter::Heard);
    for (int i = 0; i < 200000 && workshop.CurrentLevel() < 10; ++i) workshop.Xp->AddXp(20);
    ASSERT_GE(workshop.CurrentLevel(), 10);
    // The level must lie from 10 to 29. At 30 or more the second close could rightly ask again,
    // and the final count of 1 would be wrong.
    ASSERT_LT(workshop.CurrentLevel(), 30);
    ASSERT_TRUE(TapButton("Canvas/WorkshopLevel/LevelButton"));
    ASSERT_TRUE(TapButton("Canvas/WorkshopRewardPopup/Root/Panel/CloseButton"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("HASASKEDFORREVIEW", 0), 1);
    // Any question that follows the request is answered with no, so that it cannot cover the level
    // button for the second round.
    if (IsShown("Canvas/ConfirmationPopup/Root")) TapButton(CANCEL);
    ASSERT_TRUE(TapButton("Canvas/WorkshopLevel/LevelButton"));
    ASSERT_TRUE(TapButton("Canvas/WorkshopRewardPopup/Root/Panel/CloseButton"));
    EXPECT_EQ(asked, 1) << "the second request waits for level 30";
    // The signal was given the address of a local, so the listener is taken off again before
    // counter goes out of scope.
    review.RemoveListener(&counter, &Counter::Heard);
}

TEST_F(ProgressScreensScenario, RefreshingTheTrackShortOfGemsSaysCannotAffordAndChangesNothing) {
    auto& track = System<World::WorkshopRewardManager>();
    auto& workshop = System<World::Workshop>();
    // The refresh button takes no taps below the track's last active level, so that level is
    // reached first and only the gems are short.
    for (int i = 0; i < 200000 && workshop.CurrentLevel() < track.LastActiveLevel(); ++i) workshop.Xp->AddXp(50);
    auto& wallet = System<Inventory::InventoryManager>();
    const int gems = wallet.GetResource(ResourceType::PremiumCurrency);
    // Brings the purse to exactly 49 from either side: 60 gems lose 11, 20 gems gain 29, and 49
    // stays as it is.
    if (gems > 49) wallet.DeductResource({{ResourceType::PremiumCurrency, gems - 49}}, Inventory::SpendLocation::None);
    if (gems < 49) wallet.AddResource(ResourceType::PremiumCurrency, 49 - gems, "TEST");
    const auto levels = track.LevelRewards.Size();
    ASSERT_TRUE(TapButton("Canvas/WorkshopLevel/LevelButton"));
    ASSERT_TRUE(TapButton("Canvas/WorkshopRewardPopup/Root/Panel/RefreshButton"));
    EXPECT_EQ(LabelText("Canvas/ConfirmationPopup/Root/Panel/Message"), "Cannot Afford!");
    EXPECT_EQ(wallet.GetResource(ResourceType::PremiumCurrency), 49);
    EXPECT_EQ(track.LevelRewards.Size(), levels);
}

TEST_F(ProgressScreensScenario, ReopeningTheTrackReusesItsLevelRows) {
    constexpr const char* CONTENT = "Canvas/WorkshopRewardPopup/Root/Panel/ScrollView/Content";
    // Collects the active rows and sorts them by address, so two calls compare which row objects
    // are shown, whatever their order on screen.
    auto shownRows = [this] {
        std::vector<Platform::GameObject*> rows;
        for (auto* child : Find(CONTENT)->Children())
            if (child->ActiveSelf()) rows.push_back(child);
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    ASSERT_TRUE(TapButton("Canvas/WorkshopLevel/LevelButton"));
    const auto first = shownRows();
    ASSERT_EQ(first.size(), System<World::WorkshopRewardManager>().LevelRewards.Size());
    ASSERT_TRUE(TapButton("Canvas/WorkshopRewardPopup/Root/Panel/CloseButton"));
    Step(2);
    ASSERT_TRUE(TapButton("Canvas/WorkshopLevel/LevelButton"));
    Step(2);
    EXPECT_EQ(shownRows(), first);
    // ChildCount has no filter for active rows, so this also catches spare rows left hidden beside
    // the shown ones.
    EXPECT_EQ(Find(CONTENT)->ChildCount(), static_cast<int>(first.size()));
}

TEST_F(ProgressScreensScenario, BelowTheTracksLastLevelARefreshTakesNoGemsEvenWhenCalledPastTheButton) {
    auto& track = System<World::WorkshopRewardManager>();
    auto& workshop = System<World::Workshop>();
    ASSERT_LT(workshop.CurrentLevel(), track.LastActiveLevel());
    auto& wallet = System<Inventory::InventoryManager>();
    // With 500 more gems the purse cannot be the reason for the refusal, which leaves only the
    // level.
    wallet.AddResource(ResourceType::PremiumCurrency, 500, "TEST");
    const int gems = wallet.GetResource(ResourceType::PremiumCurrency);
    const auto levels = track.LevelRewards.Size();
    ASSERT_TRUE(TapButton("Canvas/WorkshopLevel/LevelButton"));
    EXPECT_FALSE(TapButton("Canvas/WorkshopRewardPopup/Root/Panel/RefreshButton"));
    auto* popup = Find("Canvas/WorkshopRewardPopup")->GetComponent<UI::WorkshopRewardPopup>();
    ASSERT_NE(popup, nullptr);
    // Calls the popup's own handlers directly, first the one that would ask and then the one that
    // acts on a yes. Both have to check the level themselves, as the disabled button does not
    // protect them here.
    popup->RefreshRewards();
    EXPECT_FALSE(IsShown("Canvas/ConfirmationPopup/Root"));
    popup->OnConfirmation();
    EXPECT_EQ(wallet.GetResource(ResourceType::PremiumCurrency), gems);
    EXPECT_EQ(track.LevelRewards.Size(), levels);
}

// Covers the chest's two ways of opening, by a watched ad against a daily count and by gems. Both
// are judged by how many different chest cosmetics the player owns before and after.
class TreasureChestScenario : public ProgressScreensScenario {
protected:
    static constexpr const char* CHEST = "Canvas/TreasureChestUI/Root";
    static constexpr const char* AD = "Canvas/TreasureChestUI/Root/Panel/AdOffer/AdButton";
    static constexpr const char* GEMS = "Canvas/TreasureChestUI/Root/Panel/PremiumOffer/PremiumButton";

    // Sets the number of ad chests before the popup opens, with the next refresh five hours off,
    // well past the length of a test. The chest popup must be closed when this is called, as it
    // taps the HUD button.
    void OpenChest(int adChestsLeft) {
        auto& workshop = System<World::Workshop>();
        workshop.AdTreasureChestsRemaining = adChestsLeft;
        workshop.TreasureChestRefreshTime = Architecture::Core::TimeManager::LocalTime() + std::chrono::hours(5);
        ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/SideColumn/ChestButton"));
        ASSERT_TRUE(IsShown(CHEST));
    }
    // Chest cosmetics the player owns at least one of.
    int OwnedChestCosmetics() {
        // Counts different cosmetics, not copies, and leaves out those unlocked from the start. So
        // three draws raise it by 3 only if all three are new and none repeats.
        int owned = 0;
        for (const auto& cosmetic :
             Architecture::Core::DefinitionLibrary::instance()->GetAll<Definitions::EquipmentDefinition>())
            if (!cosmetic->UnlockedByDefault && cosmetic->CanAppearInTreasureChest &&
                System<Inventory::InventoryManager>().HasUnlockedEquipment(cosmetic.get()))
                ++owned;
        return owned;
    }
    bool AdButtonTakesTaps() { return Find(AD)->GetComponent<Platform::Button>()->IsInteractable(); }
};

TEST_F(TreasureChestScenario, TheLastAdChestOfTheDayIsSpentByAWatchedAdAndGivesACosmetic) {
    OpenChest(1);
    // The left number is the count set by OpenChest, and it falls to "0/5" once the ad has been
    // watched.
    EXPECT_EQ(LabelText("Canvas/TreasureChestUI/Root/Panel/AdOffer/Remaining"), "1/5");
    const int owned = OwnedChestCosmetics();
    ASSERT_TRUE(TapButton(AD));
    EXPECT_EQ(LabelText("Canvas/ConfirmationPopup/Root/Panel/Message"),
              "Watch an Ad to open the chest and get 1 item?");
    ASSERT_TRUE(TapButton(CONFIRM));
    EXPECT_FALSE(AdButtonTakesTaps()) << "no second ad while one runs";
    Step(240);
    EXPECT_EQ(System<World::Workshop>().AdTreasureChestsRemaining, 0);
    EXPECT_EQ(LabelText("Canvas/TreasureChestUI/Root/Panel/AdOffer/Remaining"), "0/5");
    EXPECT_FALSE(AdButtonTakesTaps());
    EXPECT_EQ(OwnedChestCosmetics(), owned + 1);
}

TEST_F(TreasureChestScenario, ASkippedAdKeepsTheDaysChestAndGivesNothing) {
    // The only ad of this test is answered as skipped, so the count of 2 and the owned cosmetics
    // must both come through unchanged.
    Services().Ads->ShowReplies.push_back(Platform::FakeAdsService::ShowReply::Skipped);
    OpenChest(2);
    const int owned = OwnedChestCosmetics();
    ASSERT_TRUE(TapButton(AD));
    ASSERT_TRUE(TapButton(CONFIRM));
    Step(240);
    EXPECT_EQ(System<World::Workshop>().AdTreasureChestsRemaining, 2);
    EXPECT_EQ(OwnedChestCosmetics(), owned);
}

TEST_F(TreasureChestScenario, GemsOpenTheChestForThreeDifferentCosmeticsAndShortGemsAskNothing) {
    auto& wallet = System<Inventory::InventoryManager>();
    // No ad chest is left, so gems are the only way to open it.
    OpenChest(0);
    const int gems = wallet.GetResource(ResourceType::PremiumCurrency);
    // 200 gems or more are taken away completely. A smaller purse is already short and stays as it
    // is.
    if (gems >= 200) wallet.DeductResource({{ResourceType::PremiumCurrency, gems}}, Inventory::SpendLocation::None);
    TapButton(GEMS);
    EXPECT_FALSE(IsShown("Canvas/ConfirmationPopup/Root")) << "short of gems, no question";
    EXPECT_TRUE(IsShown("Canvas/ShopView/Root")) << "but the gem packs";
    ASSERT_TRUE(TapButton("Canvas/ShopView/Root/Panel/CloseButton"));
    ASSERT_TRUE(TapButton("Canvas/TreasureChestUI/Root/Panel/CloseButton"));

    // Tops the purse up to exactly 200, for example by 150 when 50 are there. The zero checked at
    // the end then proves the price was 200, no more and no less.
    wallet.AddResource(ResourceType::PremiumCurrency, 200 - wallet.GetResource(ResourceType::PremiumCurrency), "TEST");
    OpenChest(0);
    const int owned = OwnedChestCosmetics();
    ASSERT_TRUE(TapButton(GEMS));
    EXPECT_EQ(LabelText("Canvas/ConfirmationPopup/Root/Panel/Message"),
              "Use [sprite 2] 200 to open the chest and get 3 items?");
    ASSERT_TRUE(TapButton(CONFIRM));
    EXPECT_EQ(wallet.GetResource(ResourceType::PremiumCurrency), 0);
    EXPECT_EQ(OwnedChestCosmetics(), owned + 3);
}

class SettingsScenario : public ProgressScreensScenario {
protected:
    static constexpr const char* SETTINGS = "Canvas/SettingsPopupUI/Root";
    static constexpr const char* PLAYER_ID = "Canvas/SettingsPopupUI/Root/Panel/PlayerRow/PlayerId";
    static constexpr const char* MUSIC_BAR = "Canvas/SettingsPopupUI/Root/Panel/Music/Bar";
    static constexpr const char* EFFECTS_BAR = "Canvas/SettingsPopupUI/Root/Panel/Effects/Bar";
    void OpenSettings() {
        ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/SideColumn/SettingsButton"));
        ASSERT_TRUE(IsShown(SETTINGS));
    }
    // The screen point at a share of the way along a slider's bar.
    Platform::Vector2 AlongBar(const char* bar, float share) {
        // Halfway up the bar and a share of its width from the left: on a bar that starts at x 100
        // and is 400 wide, a share of 0.25 gives x 200.
        const Platform::Rect rect = Find(bar)->GetComponent<Platform::RectTransform>()->WorldRect();
        return {rect.XMin() + rect.Width * share, rect.Y + rect.Height / 2};
    }
};

TEST_F(SettingsScenario, AMusicVolumeDraggedInTheSettingsIsAppliedAgainAfterARestart) {
    OpenSettings();
    // The drag starts away from its target, so the expected 0.25 can only come from where it ends,
    // not from where it was pressed.
    DragScreen(AlongBar(MUSIC_BAR, 0.9f), AlongBar(MUSIC_BAR, 0.25f));
    EXPECT_NEAR(Platform::AudioManager::MusicMasterVolume(), 0.25f, 0.005f);
    // The fallback of -1 is no possible volume, so a value that was never stored cannot pass for
    // one.
    const float stored = Platform::PlayerPrefs::GetFloat("BGMVolume", -1);
    EXPECT_FLOAT_EQ(stored, Platform::AudioManager::MusicMasterVolume()) << "stored at once";
    EXPECT_FLOAT_EQ(Platform::AudioManager::BusVolume("SFXBUS"), 1.0f) << "the other slider stays";

    // A press alone sets the sound effects where it lands.
    TapScreen(AlongBar(EFFECTS_BAR, 0.5f));
    EXPECT_NEAR(Platform::AudioManager::BusVolume("SFXBUS"), 0.5f, 0.005f);
    EXPECT_NEAR(Platform::PlayerPrefs::GetFloat("SFXVolume", -1), 0.5f, 0.005f);

    ASSERT_TRUE(Restart());
    EXPECT_FLOAT_EQ(Platform::AudioManager::MusicMasterVolume(), stored) << "applied before any screen opens";
    OpenSettings();
    // The slider must show the stored volume as well, not just the audio bus.
    EXPECT_FLOAT_EQ(Platform::UiDriver::Get<Platform::Slider>(MUSIC_BAR)->Value(), stored);
}

TEST_F(SettingsScenario, AStoredVolumeOutsideTheRangeIsClampedAndOpeningWritesNothing) {
    // The wrong value is saved before the restart so that the start-up reads it. It is applied as
    // 1.0, while the stored 7.5 stays, even after the settings have opened and set their sliders.
    Platform::PlayerPrefs::SetFloat("SFXVolume", 7.5f);
    Platform::PlayerPrefs::Save();
    ASSERT_TRUE(Restart());
    EXPECT_FLOAT_EQ(Platform::AudioManager::BusVolume("SFXBUS"), 1.0f);
    OpenSettings();
    EXPECT_FLOAT_EQ(Platform::PlayerPrefs::GetFloat("SFXVolume", -1), 7.5f);
}

TEST_F(SettingsScenario, LoggingOutSignsThePlayerOutBeforeSayingSoAndNoChangesNothing) {
    // The sign-in may finish some steps after the start, so the test waits for it before it looks
    // at the player's identifier.
    ASSERT_TRUE(StepUntil([] { return Architecture::Core::Backend::IsSignedIn(); }, 120));
    OpenSettings();
    EXPECT_FALSE(LabelText(PLAYER_ID).empty());
    ASSERT_TRUE(TapButton("Canvas/SettingsPopupUI/Root/Panel/LogoutButton"));
    EXPECT_EQ(LabelText("Canvas/ConfirmationPopup/Root/Panel/Message"), "Do you wish to log out from cloud services?");
    ASSERT_TRUE(TapButton(CANCEL));
    EXPECT_TRUE(Architecture::Core::Backend::IsSignedIn());

    ASSERT_TRUE(TapButton("Canvas/SettingsPopupUI/Root/Panel/LogoutButton"));
    ASSERT_TRUE(TapButton(CONFIRM));
    // Checked straight after the tap, with no step between, so the sign-out has to be done by the
    // time the notice is up.
    EXPECT_FALSE(Architecture::Core::Backend::IsSignedIn());
    EXPECT_EQ(LabelText("Canvas/ConfirmationPopup/Root/Panel/Message"), "Logged Out!");
    EXPECT_EQ(LabelText(PLAYER_ID), "");

    // This confirm only dismisses the "Logged Out!" notice, which would otherwise lie over the
    // login button.
    ASSERT_TRUE(TapButton(CONFIRM));
    ASSERT_TRUE(TapButton("Canvas/SettingsPopupUI/Root/Panel/LoginButton"));
    ASSERT_TRUE(StepUntil([this] { return !IsShown("Canvas/SmallLoadingScreen/Root"); }, 120)) << "the spinner closes";
    EXPECT_TRUE(Architecture::Core::Backend::IsSignedIn());
}

TEST_F(SettingsScenario, CopyingPutsTheShownIdentifierOnTheClipboardAndFlashesTheNote) {
    constexpr const char* COPY = "Canvas/SettingsPopupUI/Root/Panel/PlayerRow/CopyButton";
    // Looks the note up on each call, so it gives the alpha of that moment.
    auto noteAlpha = [this] {
        return Find("Canvas/SettingsPopupUI/Root/Panel/PlayerRow/Copied")->GetComponent<Platform::Label>()->Alpha();
    };
    ASSERT_TRUE(StepUntil([] { return Architecture::Core::Backend::IsSignedIn(); }, 120));
    OpenSettings();
    EXPECT_FLOAT_EQ(noteAlpha(), 0.0f);
    ASSERT_TRUE(TapButton(COPY));
    EXPECT_EQ(Platform::Services::Clipboard().Text(), Architecture::Core::Backend::PlayerId());
    EXPECT_FALSE(Platform::Services::Clipboard().Text().empty());
    EXPECT_GT(noteAlpha(), 0.9f);
    const auto caption = [] {
        return Platform::UiDriver::LabelText("Canvas/SettingsPopupUI/Root/Panel/PlayerRow/CopyButton/Label");
    };
    EXPECT_EQ(caption(), "Copied!") << "the button itself says the copy was made";
    // The timing comes from the popup's own constant, so the test follows if the fade is made
    // longer or shorter. Half of it must leave the note partly visible, and the extra 0.1 second
    // below steps safely past its end.
    constexpr float fade = UI::SettingsPopupUI::COPY_FADE_SECONDS;
    StepSeconds(fade / 2);
    EXPECT_GT(noteAlpha(), 0.05f);
    EXPECT_LT(noteAlpha(), 0.95f);
    EXPECT_EQ(caption(), "Copied!");
    StepSeconds(fade / 2 + 0.1f);
    EXPECT_FLOAT_EQ(noteAlpha(), 0.0f);
    EXPECT_EQ(caption(), "Copy");

    // Signed out, the identifier shown is empty, and so is what is copied.
    ASSERT_TRUE(TapButton("Canvas/SettingsPopupUI/Root/Panel/LogoutButton"));
    // The first confirm answers the log-out question and the second dismisses the notice that
    // follows.
    ASSERT_TRUE(TapButton(CONFIRM));
    ASSERT_TRUE(TapButton(CONFIRM));
    ASSERT_TRUE(TapButton(COPY));
    EXPECT_EQ(Platform::Services::Clipboard().Text(), "");
}

TEST_F(SettingsScenario, ThePrivacyChoicesOpenWithTheStoredAnswersAndAChangeIsKept) {
    // Written after the start and before the screen opens, so the toggles must read the stored
    // answers when they are shown. Analytics has no answer set here and is expected to be on.
    Platform::PlayerPrefs::SetInt("TRACKING_ALLOWSADS", 0);
    OpenSettings();
    ASSERT_TRUE(TapButton("Canvas/SettingsPopupUI/Root/Panel/PrivacyChoicesButton"));
    ASSERT_TRUE(IsShown("Canvas/ConsentScreen/Root"));
    auto* screen = Find("Canvas/ConsentScreen")->GetComponent<Architecture::Core::TOSManager>();
    EXPECT_FALSE(screen->AdsSectionToggle->Value());
    EXPECT_TRUE(screen->AnalyticsToggle->Value());
    ASSERT_TRUE(TapButton("Canvas/ConsentScreen/Root/Panel/AnalyticsRow/Toggle"));
    ASSERT_TRUE(TapButton("Canvas/ConsentScreen/Root/Panel/AcceptButton"));
    EXPECT_FALSE(IsShown("Canvas/ConsentScreen/Root"));
    // The ads answer was not touched and stays 0, while the analytics answer goes from on to 0
    // through the tap. Accepting must therefore store both without mixing them up.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("TRACKING_ALLOWSADS", -1), 0);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("TRACKING_ALLOWSANALYTICS", -1), 0);
    EXPECT_TRUE(IsShown(SETTINGS)) << "back on the settings";
}

// Unlinking removes the save under one name from two places, the cloud first and this device
// second. The failure tests pin that order: when the cloud refuses, both copies remain, and when
// only the local delete fails, the cloud copy is already gone. SetUpPlayedGame must run first,
// since it records _gold.
class UnlinkScenario : public SettingsScenario {
protected:
    static constexpr const char* UNLINK = "Canvas/SettingsPopupUI/Root/Panel/UnlinkButton";
    static constexpr const char* MESSAGE = "Canvas/ConfirmationPopup/Root/Panel/Message";

    // A player past the tutorial with gold, saved here and in the cloud.
    void SetUpPlayedGame() {
        // Being signed in comes first, as the save below also has to arrive in the cloud.
        ASSERT_TRUE(StepUntil([] { return Architecture::Core::Backend::IsSignedIn(); }, 120));
        System<World::Workshop>().HasCompletedTutorial = true;
        // Gives the old game clearly more gold than a new one starts with, so the two wallets can
        // be told apart afterwards.
        System<Inventory::InventoryManager>().AddResource(ResourceType::Currency, 5000, "TEST");
        System<Architecture::Core::SaveSystem>().Save();
        // The upload need not be done when Save returns, so the test waits until the cloud holds
        // the file. Without this, a missing cloud copy later on could just mean it never got
        // there.
        ASSERT_TRUE(StepUntil([this] { return Services().CloudSave->Files.count(SAVE_FILE) == 1; }, 120));
        ASSERT_TRUE(Data().Exists(SAVE_FILE));
        _gold = Gold();
    }
    void AnswerBothQuestionsYes() {
        OpenSettings();
        ASSERT_TRUE(TapButton(UNLINK));
        EXPECT_EQ(MessageMarkup(),
                  "Do you wish to unlink? This is <b><u>PERMANENT</b></u> will remove all saves and account data.");
        ASSERT_TRUE(TapButton(CONFIRM));
        EXPECT_EQ(MessageMarkup(),
                  "This is <b><u>PERMANENT</b></u> and all data will be unrecoverable, you will not be "
                  "warned again. \n Are you sure?");
        ASSERT_TRUE(TapButton(CONFIRM));
    }
    // Reads the label's own text instead of going through LabelText, so the bold and underline
    // tags are part of the comparison.
    std::string MessageMarkup() { return Find(MESSAGE)->GetComponent<Platform::Label>()->Text(); }
    static constexpr const char* SAVE_FILE = "Idle_Main_Save.qmv";
    int _gold = 0;
};

TEST_F(UnlinkScenario, NoToEitherQuestionKeepsEverything) {
    SetUpPlayedGame();
    // Round 0 says no to the first question, and round 1 says yes once and then no to the second.
    // Each round ends by closing the settings so the next can open them.
    for (int answeredYes = 0; answeredYes < 2; ++answeredYes) {
        SCOPED_TRACE(answeredYes);
        OpenSettings();
        ASSERT_TRUE(TapButton(UNLINK));
        for (int i = 0; i < answeredYes; ++i) ASSERT_TRUE(TapButton(CONFIRM));
        ASSERT_TRUE(TapButton(CANCEL));
        EXPECT_FALSE(IsShown("Canvas/ConfirmationPopup/Root"));
        // Gives a deletion started by mistake time to show before the files are checked.
        StepSeconds(1);
        EXPECT_TRUE(Data().Exists(SAVE_FILE));
        EXPECT_EQ(Services().CloudSave->Files.count(SAVE_FILE), 1u);
        EXPECT_TRUE(Architecture::Core::Backend::IsSignedIn());
        EXPECT_EQ(Gold(), _gold);
        ASSERT_TRUE(TapButton("Canvas/SettingsPopupUI/Root/Panel/CloseButton"));
    }
}

TEST_F(UnlinkScenario, TwoYesesDeleteBothCopiesSignOutAndStartANewGame) {
    SetUpPlayedGame();
    AnswerBothQuestionsYes();
    // IsRunning is asked first, and && stops there when it is false, so neither the screen nor the
    // workshop is looked up while the game is being loaded again.
    ASSERT_TRUE(StepUntil(
        [this] {
            return IsRunning() && !IsShown("Canvas/SmallLoadingScreen/Root") &&
                   !System<World::Workshop>().HasCompletedTutorial;
        },
        600));
    EXPECT_FALSE(Data().Exists(SAVE_FILE));
    // The backup beside the save has to go as well, or the old game could still be found on the
    // device.
    EXPECT_FALSE(Data().Exists("Idle_Main_Save.bak"));
    EXPECT_EQ(Services().CloudSave->Files.count(SAVE_FILE), 0u);
    EXPECT_FALSE(Architecture::Core::Backend::IsSignedIn());
    EXPECT_LT(Gold(), _gold) << "the wallet is a new game's";
    EXPECT_EQ(System<Architecture::Core::SaveSystem>().State(), Architecture::Core::SaveSystem::SaveState::Blocked)
        << "the new game opens on the tutorial, which saves nothing until it ends";
    EXPECT_FALSE(IsShown(SETTINGS)) << "the workshop was loaded again";
    // Waits a little longer, since a save still under way from the old session would write the
    // file only after the first check.
    StepSeconds(2);
    EXPECT_FALSE(Data().Exists(SAVE_FILE)) << "nothing writes the old game back";
}

TEST_F(UnlinkScenario, ACloudCopyThatCannotBeDeletedIsSaidAndNothingIsDeleted) {
    SetUpPlayedGame();
    // The delete in the cloud is made to fail, so the reset has to stop before it touches the save
    // on the device.
    Services().CloudSave->DeleteReplies.Fail(Platform::ServiceError(Platform::ServiceErrorKind::Network, 0, "offline"));
    AnswerBothQuestionsYes();
    ASSERT_TRUE(
        StepUntil([this] { return LabelText(MESSAGE) == Architecture::Core::AccountReset::CLOUD_NOT_DELETED; }, 600));
    EXPECT_FALSE(IsShown("Canvas/SmallLoadingScreen/Root")) << "the spinner closes";
    EXPECT_TRUE(Data().Exists(SAVE_FILE));
    EXPECT_EQ(Services().CloudSave->Files.count(SAVE_FILE), 1u);
    EXPECT_TRUE(Architecture::Core::Backend::IsSignedIn());
    EXPECT_EQ(Gold(), _gold);
    EXPECT_NE(System<Architecture::Core::SaveSystem>().State(), Architecture::Core::SaveSystem::SaveState::Blocked)
        << "saving goes on as before";
    ASSERT_TRUE(TapButton(CONFIRM));
    EXPECT_TRUE(IsShown(SETTINGS));
}

TEST_F(UnlinkScenario, SignedOutWithNoWayToSignInItSaysTheCloudCannotBeReachedAndDeletesNothing) {
    SetUpPlayedGame();
    // Signed out and with each anonymous sign-in failing, the reset cannot reach the cloud however
    // often it tries. The limit of 1200 steps leaves room for repeated tries.
    Architecture::Core::Backend::Logout();
    Services().Authentication->AnonymousReplies.FailAlways(
        Platform::ServiceError(Platform::ServiceErrorKind::Network, 0, "offline"));
    AnswerBothQuestionsYes();
    ASSERT_TRUE(
        StepUntil([this] { return LabelText(MESSAGE) == Architecture::Core::AccountReset::CLOUD_UNREACHABLE; }, 1200));
    EXPECT_TRUE(Data().Exists(SAVE_FILE));
    EXPECT_EQ(Services().CloudSave->Files.count(SAVE_FILE), 1u);
    // Stronger than the file still being there: no deletion was even asked for.
    EXPECT_TRUE(Services().CloudSave->Deletions.empty());
    EXPECT_EQ(Gold(), _gold);
}

// The real files, except that the save file here cannot be removed.
class UndeletableSave : public Platform::PosixFileLayer {
public:
    bool Remove(const std::string& path) override {
        // Compares only the end of the path, as the save comes with its folder in front. Other
        // files, the backup among them, are still removed for real.
        if (path.ends_with("Idle_Main_Save.qmv")) return false;
        return Platform::PosixFileLayer::Remove(path);
    }
    std::string LastError() const override { return "refused"; }
};

TEST_F(UnlinkScenario, ASaveHereThatCannotBeDeletedIsSaidAndNothingSavesTheOldGameAgain) {
    SetUpPlayedGame();
    // Put in place after the set-up, so the save was written through the real layer first.
    Platform::FileLayer::Set(std::make_shared<UndeletableSave>());
    AnswerBothQuestionsYes();
    ASSERT_TRUE(
        StepUntil([this] { return LabelText(MESSAGE) == Architecture::Core::AccountReset::LOCAL_NOT_DELETED; }, 600));
    EXPECT_TRUE(Data().Exists(SAVE_FILE));
    EXPECT_EQ(Services().CloudSave->Files.count(SAVE_FILE), 0u);
    EXPECT_EQ(System<Architecture::Core::SaveSystem>().State(), Architecture::Core::SaveSystem::SaveState::Blocked);
    // Asks for a save outright. As saving is blocked, neither this call nor the two seconds after
    // it may bring the cloud copy back.
    System<Architecture::Core::SaveSystem>().Save();
    StepSeconds(2);
    EXPECT_EQ(Services().CloudSave->Files.count(SAVE_FILE), 0u) << "the old game is not uploaded again";
    // The file layer is set for the whole process, so the real one is put back for the tests that
    // run later.
    Platform::FileLayer::Reset();
}

// A redeem runs from the settings through the code field to the FetchRedeem cloud call, with the
// loading spinner shown until it ends. The tests judge it by the gems, by the number of calls made
// and by whether the workshop remembers the code as used.
class RedeemScenario : public SettingsScenario {
protected:
    static constexpr const char* REDEEM = "Canvas/RedeemPopup/Root";
    static constexpr const char* REDEEM_BUTTON = "Canvas/RedeemPopup/Root/Panel/RedeemButton";
    // One amount is positive and one negative, so a single reply shows both that 50 gems are
    // credited and that the gold is not reduced by 5.
    static constexpr const char* GIFT =
        R"({"Resources": {"PremiumCurrency": 50, "Currency": -5}, "DefinitionRewards": []})";

    void OpenRedeem() {
        OpenSettings();
        ASSERT_TRUE(TapButton("Canvas/SettingsPopupUI/Root/Panel/RedeemButton"));
        ASSERT_TRUE(IsShown(REDEEM));
    }
    Platform::InputField* Field() {
        return Platform::UiDriver::Get<Platform::InputField>("Canvas/RedeemPopup/Root/Panel/CodeInput");
    }
    int Gems() { return System<Inventory::InventoryManager>().GetResource(ResourceType::PremiumCurrency); }
    std::size_t RedeemCalls() {
        std::size_t calls = 0;
        // The comparison adds 1 for a call named FetchRedeem and 0 for any other, so other cloud
        // calls do not disturb the count.
        for (const auto& [name, arguments] : Services().CloudCode->CallsMade) calls += name == "FetchRedeem";
        return calls;
    }
};

TEST_F(RedeemScenario, ACodeIsRedeemedOnceAndNeitherASecondPressNorTheSameCodeAgainGrantsMore) {
    Services().CloudCode->For("FetchRedeem").Answer(std::optional<std::string>(GIFT), 20);
    OpenRedeem();
    Field()->Type("gift12");
    EXPECT_FALSE(TapButton(REDEEM_BUTTON)) << "six characters are not a code";
    // Typing adds to what is there: "gift12" and "3" make seven characters, and the field turns
    // them into capitals.
    Field()->Type("3");
    EXPECT_EQ(Field()->Text(), "GIFT123");
    const int gems = Gems();
    const int gold = Gold();
    ASSERT_TRUE(TapButton(REDEEM_BUTTON));
    // Checked with no step since the tap, while the reply is still on its way.
    EXPECT_TRUE(IsShown("Canvas/SmallLoadingScreen/Root"));
    EXPECT_FALSE(TapButton(REDEEM_BUTTON)) << "the spinner holds off a second press";
    ASSERT_TRUE(StepUntil([this] { return !IsShown("Canvas/SmallLoadingScreen/Root"); }, 120));
    EXPECT_EQ(Gems(), gems + 50);
    EXPECT_EQ(Gold(), gold) << "a negative amount in the reply is skipped";
    EXPECT_EQ(RedeemCalls(), 1u);
    EXPECT_TRUE(System<World::Workshop>().HasUsedRedeem("GIFT123"));
    EXPECT_FALSE(IsShown(REDEEM));

    EXPECT_TRUE(IsShown("Canvas/RewardUIPopup/Root"));
    // The reward popup is given two seconds before the tap that closes it, which has to work for
    // the settings below to be reachable.
    StepSeconds(2);
    EXPECT_TRUE(TapButton("Canvas/RewardUIPopup/Root/Panel"));
    // From here each further call would be answered with the same gift, so the unchanged gems and
    // the single call prove that the used code is stopped before the cloud is asked.
    Services().CloudCode->For("FetchRedeem").AnswerAlways(std::optional<std::string>(GIFT));
    ASSERT_TRUE(TapButton("Canvas/SettingsPopupUI/Root/Panel/RedeemButton"));
    // Different capitals from the first time: the code still counts as the used GIFT123.
    Field()->Type("Gift123");
    ASSERT_TRUE(TapButton(REDEEM_BUTTON));
    EXPECT_EQ(LabelText("Canvas/ConfirmationPopup/Root/Panel/Message"), "Already used redeem!");
    Step(30);
    EXPECT_EQ(Gems(), gems + 50);
    EXPECT_EQ(RedeemCalls(), 1u);
}

TEST_F(RedeemScenario, AFailingCloudCallSaysSoClosesTheSpinnerAndLeavesTheCodeUnused) {
    Services()
        .CloudCode->For("FetchRedeem")
        .Fail(Platform::ServiceError(Platform::ServiceErrorKind::NotFound, 500, "down"), 5);
    OpenRedeem();
    Field()->Type("GIFT123");
    const int gems = Gems();
    ASSERT_TRUE(TapButton(REDEEM_BUTTON));
    ASSERT_TRUE(StepUntil([this] { return !IsShown("Canvas/SmallLoadingScreen/Root"); }, 120));
    EXPECT_EQ(LabelText("Canvas/ConfirmationPopup/Root/Panel/Message"), "Error using redeem!");
    EXPECT_EQ(Gems(), gems);
    // A code that failed must not be marked as used, or the player could never try it again.
    EXPECT_FALSE(System<World::Workshop>().HasUsedRedeem("GIFT123"));
    EXPECT_EQ(Field()->Text(), "");
}

TEST_F(RedeemScenario, ASignInThatFailsSaysSoAndAsksTheCloudNothing) {
    // The cloud stands ready to grant the gift, so the zero calls below come from the failed
    // sign-in and not from a missing answer.
    Services().CloudCode->For("FetchRedeem").AnswerAlways(std::optional<std::string>(GIFT));
    OpenRedeem();
    // Signed out only after the popup is open, so the redeem itself has to try to sign in again,
    // and each such try fails.
    Services().Authentication->SignOut();
    Services().Authentication->AnonymousReplies.FailAlways(
        Platform::ServiceError(Platform::ServiceErrorKind::Authentication, 0, "no account"));
    Field()->Type("GIFT123");
    const int gems = Gems();
    ASSERT_TRUE(TapButton(REDEEM_BUTTON));
    ASSERT_TRUE(StepUntil([this] { return !IsShown("Canvas/SmallLoadingScreen/Root"); }, 1200));
    EXPECT_EQ(LabelText("Canvas/ConfirmationPopup/Root/Panel/Message"), "Error using redeem!");
    EXPECT_EQ(RedeemCalls(), 0u);
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(System<World::Workshop>().HasUsedRedeem("GIFT123"));
}

// Each PurchaseRow carries its definition, its currency and both its prices, so the tests take the
// expected charge from the row itself and work with whatever the shop happens to offer.
class FurnitureShopScenario : public ProgressScreensScenario {
protected:
    static constexpr const char* SHOP = "Canvas/FurnitureShopView/Root";
    static constexpr const char* FIRST_ROW =
        "Canvas/FurnitureShopView/Root/Panel/ShopList/ScrollView/Content/PurchaseRow";
    static constexpr const char* FIRST_SALE =
        "Canvas/FurnitureShopView/Root/Panel/SaleList/ScrollView/Content/PurchaseRow";

    void OpenShop() {
        ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/ButtonBar/ShopButton"));
        ASSERT_TRUE(IsShown(SHOP));
    }
    UI::PurchaseListUI* Row(const char* path) { return Find(path)->GetComponent<UI::PurchaseListUI>(); }
};

TEST_F(FurnitureShopScenario, ADecorationBoughtInTheShopIsOwnedPaidOnceAndItsRowTakesNoMoreTaps) {
    auto& wallet = System<Inventory::InventoryManager>();
    // Which currency the first row asks for is not known beforehand, so the purse gets plenty of
    // both gold and gems.
    wallet.AddResource(ResourceType::Currency, 1000000, "TEST");
    wallet.AddResource(ResourceType::PremiumCurrency, 100000, "TEST");
    OpenShop();
    ASSERT_NE(Find(FIRST_ROW), nullptr) << "the decoration tab lists something";
    auto* row = Row(FIRST_ROW);
    auto decoration = std::dynamic_pointer_cast<Definitions::DecorationDefinition>(row->Definition);
    ASSERT_NE(decoration, nullptr);
    ASSERT_FALSE(wallet.HasDecoration(decoration.get()));
    // Currency and balance are read before the purchase. The cost is read from the row afterwards,
    // so the same row object has to stay in the list when it turns to owned.
    const auto currency = row->Type;
    const int before = wallet.GetResource(currency);
    ASSERT_TRUE(TapButton(FIRST_ROW));
    ASSERT_TRUE(TapButton(CONFIRM));
    EXPECT_TRUE(wallet.HasDecoration(decoration.get()));
    EXPECT_EQ(wallet.GetResource(currency), before - row->Cost) << "the tab charges the regular price";
    EXPECT_TRUE(IsShown(std::string(FIRST_ROW) + "/Owned"));
    EXPECT_FALSE(TapButton(FIRST_ROW));
    EXPECT_EQ(wallet.GetResource(currency), before - row->Cost);
}

TEST_F(FurnitureShopScenario, ASaleRowChargesItsSalePriceAndGoldShortSaysCannotAfford) {
    auto& wallet = System<Inventory::InventoryManager>();
    OpenShop();
    ASSERT_NE(Find(FIRST_SALE), nullptr) << "something is on sale";
    auto* row = Row(FIRST_SALE);
    const auto currency = row->Type;
    const int have = wallet.GetResource(currency);
    // Brings the purse to one less than the sale price from either side. For a price of 80, a
    // purse of 200 loses 121 and a purse of 10 gains 69, and both end at 79.
    if (have > row->SaleCost - 1)
        wallet.DeductResource({{currency, have - (row->SaleCost - 1)}}, Inventory::SpendLocation::None);
    if (have < row->SaleCost - 1) wallet.AddResource(currency, row->SaleCost - 1 - have, "TEST");
    ASSERT_EQ(wallet.GetResource(currency), row->SaleCost - 1);
    ASSERT_TRUE(TapButton(FIRST_SALE));
    // The item on sale may cost gold or gems, and being short is handled differently for each, so
    // the test accepts the outcome that fits the currency.
    if (currency == ResourceType::Currency)
        EXPECT_EQ(LabelText("Canvas/ConfirmationPopup/Root/Panel/Message"), "Cannot Afford!");
    else EXPECT_TRUE(IsShown("Canvas/ShopView/Root")) << "short of gems opens the pack shop, no question";
    // Closes whichever of the two came up, so the sale row can be tapped again.
    if (IsShown("Canvas/ShopView/Root")) TapButton("Canvas/ShopView/Root/Panel/CloseButton");
    if (IsShown("Canvas/ConfirmationPopup/Root")) TapButton(CONFIRM);
    EXPECT_FALSE(UI::PurchaseListUI::IsOwned(row->Definition.get()));

    // With this one coin the purse holds exactly the sale price. A balance of 0 after the purchase
    // therefore rules out any other charge.
    wallet.AddResource(currency, 1, "TEST");
    ASSERT_TRUE(TapButton(FIRST_SALE));
    ASSERT_TRUE(TapButton(CONFIRM));
    EXPECT_EQ(wallet.GetResource(currency), 0) << "charged the sale price";
    EXPECT_TRUE(UI::PurchaseListUI::IsOwned(row->Definition.get()));
}

TEST_F(FurnitureShopScenario, TheAdRestockReplacesTheListsOnceADay) {
    OpenShop();
    // Kept as a copy from before the restock, so it can be compared with the new list.
    const auto before = System<World::Workshop>().DecorationShopItems();
    ASSERT_TRUE(TapButton("Canvas/FurnitureShopView/Root/Panel/RefreshButton"));
    EXPECT_EQ(LabelText("Canvas/ConfirmationPopup/Root/Panel/Message"), "Watch an ad to restock the shop immediately?");
    ASSERT_TRUE(TapButton(CONFIRM));
    Step(240);
    EXPECT_TRUE(System<World::Workshop>().HasRefreshedShopToday);
    EXPECT_NE(System<World::Workshop>().DecorationShopItems(), before);
    EXPECT_FALSE(TapButton("Canvas/FurnitureShopView/Root/Panel/RefreshButton"));
}

TEST_F(ProgressScreensScenario, ThePackShopShowsThePacksAndBuyingSaysPlainlyThereIsNoStore) {
    ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/SideColumn/GemShopButton"));
    ASSERT_TRUE(IsShown("Canvas/ShopView/Root"));
    constexpr const char* ROW = "Canvas/ShopView/Root/Panel/Regular/ScrollView/Content/PackRow";
    ASSERT_TRUE(IsShown(ROW)) << "the regular packs are listed";
    EXPECT_FALSE(LabelText(std::string(ROW) + "/Name").empty());
    const auto before = Wallet();
    // The button still takes the tap. Without a store it must answer with the notice and leave the
    // wallet alone.
    ASSERT_TRUE(TapButton(std::string(ROW) + "/BuyButton"));
    EXPECT_EQ(LabelText("Canvas/ConfirmationPopup/Root/Panel/Message"), UI::IAPPurchaseButton::NO_STORE);
    EXPECT_EQ(Wallet(), before) << "nothing is granted without a purchase";
}

// Works on a pack built by hand, with no fixture, so no game has to be started.
TEST(PackRows, EachPayoutIsALineWithItsIconAndGroupedAmount) {
    IAPs::IAPPurchase pack;
    pack.Payouts.Set(ResourceType::PremiumCurrency, 1200);
    pack.Payouts.Set(ResourceType::UnlockCurrency, 50);
    // Each payout ends with a space and a line break, the last one too, and 1200 is written with a
    // comma as 1,200.
    EXPECT_EQ(UI::IAPPurchaseButton::PayoutText(pack), "<sprite index=[2]> 1,200 \n<sprite index=[1]> 50 \n");
}

TEST_F(TreasureChestScenario, DrawsFromAnEmptyPoolCreditTheGemsTheyShow) {
    // Takes the chest flag from every cosmetic, so there is nothing to draw, whatever the player
    // already owns.
    for (const auto& cosmetic :
         Architecture::Core::DefinitionLibrary::instance()->GetAll<Definitions::EquipmentDefinition>())
        cosmetic->CanAppearInTreasureChest = false;
    auto& wallet = System<Inventory::InventoryManager>();
    // Sets the purse to exactly 200, the price of the chest. Opening it leaves 0, so what is there
    // at the end comes only from the three draws, each worth EMPTY_POOL_GEMS.
    wallet.AddResource(ResourceType::PremiumCurrency, 200 - wallet.GetResource(ResourceType::PremiumCurrency), "TEST");
    OpenChest(0);
    ASSERT_TRUE(TapButton(GEMS));
    ASSERT_TRUE(TapButton(CONFIRM));
    EXPECT_EQ(wallet.GetResource(ResourceType::PremiumCurrency), 3 * UI::TreasureChestUI::EMPTY_POOL_GEMS);
}

TEST(CollectRewardAmounts, TheDoubledAmountSaturates) {
    EXPECT_EQ(UI::CollectRewardPopup::Multiplied(300, 2), 600);
    // Twice 2000000000 is 4000000000, more than a 32-bit int can hold, so the result stops at the
    // largest value, 2147483647, instead of turning negative.
    EXPECT_EQ(UI::CollectRewardPopup::Multiplied(2000000000, 2), 2147483647);
}

}  // namespace
