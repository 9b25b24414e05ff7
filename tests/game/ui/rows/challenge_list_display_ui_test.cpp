/*
 * Drives a ChallengeListDisplayUI row made from its template: SetUI draws a challenge, and
 * Collect, called directly or by a tap, pays its reward. The tests then look at what a collect
 * touches: the wallet, the roster, the Collected flag, the challenges signal and the reports
 * received by a fake games service. The reward popup sits on the same canvas, so rewards that open
 * it can be told from those that do not. Payments are compared with a balance read just before, so
 * they do not depend on what the wallet starts with.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/helper.h"
#include "game/common/string_extensions.h"
#include "game/definitions/daily_challenge_definition.h"
#include "game/definitions/permanent_challenge_definition.h"
#include "game/inventory/creature_reward.h"
#include "game/inventory/equipment_reward.h"
#include "game/inventory/large_scaled_gold_reward.h"
#include "game/inventory/resource_reward.h"
#include "game/inventory/small_scaled_gold_reward.h"
#include "game/scenes/row_templates.h"
#include "game/support/hud_fixture.h"
#include "game/ui/dialog_templates.h"
#include "game/ui/reward_ui_popup.h"
#include "game/ui/rows/challenge_list_display_ui.h"
#include "platform/core/log.h"
#include "platform/services/fakes/fake_device_games_service.h"
#include "platform/services/services.h"
#include "platform/ui/ui_driver.h"

namespace {

namespace Signals = Architecture::Signals;
using Architecture::Core::Helper;
using Inventory::ResourceType;
using UI::ChallengeListDisplayUI;

class ChallengeRowTest : public TestSupport::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        _games = std::make_shared<Platform::FakeDeviceGamesService>();
        // Puts the fake in the place of the device's games service, so achievement reports end up
        // in its Reports list, where the tests can read them.
        Platform::Services::SetDeviceGames(_games);
        _cosmetic = Add<Definitions::EquipmentDefinition>(600, "TopHat");
        _rugReward = Add<Definitions::DecorationDefinition>(601, "StarRug");
        _rugReward->Category = Definitions::StructureCategory::Rugs;
        LoadCanvas([](Platform::GameObject& canvas) {
            Scenes::RowTemplates::ChallengeRow(&canvas);
            UI::DialogTemplates::BuildRewardUIPopup(&canvas);
        });
        _row = Object("ChallengeRow")->GetComponent<ChallengeListDisplayUI>();
        // The listener captures the fixture, so its subscription is kept in a field beside the
        // counter it raises.
        _changes = Signals::SignalRegistry::Get<Signals::OnChallengesChanged>().AddListener([this] { ++_announced; });
    }
    // D chooses the kind of definition, daily unless a test asks for the permanent one. The
    // challenge is registered nowhere; it reaches the row only through SetUI. A null reward is
    // allowed, and progress may lie above the target.
    template <class D = Definitions::DailyChallengeDefinition>
    std::shared_ptr<World::Challenge> Challenge(std::shared_ptr<Inventory::Reward> reward, int target, int progress) {
        auto definition = std::make_shared<D>();
        definition->DisplayName = "Sell {0} potions";
        definition->Target = target;
        definition->Reward = std::move(reward);
        auto challenge = std::make_shared<World::Challenge>(definition);
        challenge->Progress = progress;
        return challenge;
    }
    static std::shared_ptr<Inventory::Reward> Gold(int amount) {
        return std::make_shared<Inventory::ResourceReward>(ResourceType::Currency, amount);
    }
    // This overload hides the Wallet() of the base class, so code in this class that needs the
    // wallet itself has to write HudFixture::Wallet().
    int Wallet(ResourceType type) { return HudFixture::Wallet().GetResource(type); }
    bool ButtonOn() { return _row->CollectButton->IsInteractable(); }
    bool Done() { return _row->CompletedParent->ActiveSelf(); }
    // Takes the path of a player's tap, on which the state of the button counts; a direct
    // Collect() goes past the button.
    void TapCollect() { Platform::UiDriver::Click(_row->CollectButton->GetGameObject()); }

    std::shared_ptr<Platform::FakeDeviceGamesService> _games;
    std::shared_ptr<Definitions::EquipmentDefinition> _cosmetic;
    std::shared_ptr<Definitions::DecorationDefinition> _rugReward;
    ChallengeListDisplayUI* _row = nullptr;
    Platform::Subscription _changes;
    int _announced = 0;
};

TEST_F(ChallengeRowTest, ShowsTextRewardAndProgressAndTheButtonOnlyForAFinishedUncollectedChallenge) {
    // The button needs progress at or above the target and a reward not yet collected. 7 of 5 is
    // finished as well: the label says "7 / 5" while the slider stops at 5. A target of 0 counts
    // as finished at once.
    const struct {
        int Progress, Target;
        bool Collected, Button, Done;
    } cases[] = {{0, 5, false, false, false}, {4, 5, false, false, false}, {5, 5, false, true, false},
                 {7, 5, false, true, false},  {5, 5, true, false, true},   {0, 0, false, true, false}};
    for (const auto& c : cases) {
        auto challenge = Challenge(Gold(250), c.Target, c.Progress);
        challenge->Collected = c.Collected;
        _row->SetUI(challenge);
        EXPECT_EQ(ButtonOn(), c.Button) << c.Progress << "/" << c.Target;
        EXPECT_EQ(Done(), c.Done);
        EXPECT_EQ(_row->ProgressLabel->Text(), std::to_string(c.Progress) + " / " + std::to_string(c.Target));
        EXPECT_EQ(_row->ProgressSlider->MaxValue(), static_cast<float>(c.Target));
        // With a target of 0 the slider has no range, so just its maximum is checked.
        if (c.Target > 0) {
            EXPECT_EQ(_row->ProgressSlider->Value(), static_cast<float>(std::min(c.Progress, c.Target)));
        }
    }
    // Progress is a fraction of the target, here 2 of 5 or 0.4, and the amount uses the kilo
    // format, so 12345 reads 12.35k.
    auto shown = Challenge(Gold(12345), 5, 2);
    _row->SetUI(shown);
    EXPECT_EQ(_row->DisplayNameLabel->Text(), shown->ToString());
    EXPECT_EQ(_row->RewardAmountLabel->Text(), "12.35k");
    EXPECT_EQ(_row->DisplayImage->GetSprite(), shown->Definition->Reward->GetRewardSprite());
    EXPECT_FLOAT_EQ(_row->Progress(), 0.4f);

    // A reused row shows nothing of the reward it showed before.
    _row->SetUI(Challenge(nullptr, 5, 1));
    EXPECT_EQ(_row->RewardAmountLabel->Text(), "");
    EXPECT_FALSE(_row->DisplayImage->HasSprite());
}

TEST_F(ChallengeRowTest, CollectPaysAFinishedChallengeOnceAnnouncesAndRedraws) {
    auto challenge = Challenge(Gold(250), 3, 3);
    _row->SetUI(challenge);
    const int gold = Wallet(ResourceType::Currency);
    TapCollect();
    EXPECT_EQ(Wallet(ResourceType::Currency), gold + 250);
    EXPECT_TRUE(challenge->Collected);
    EXPECT_EQ(_announced, 1);
    EXPECT_TRUE(Done());
    EXPECT_FALSE(ButtonOn());

    // Neither a second tap nor a direct call pays again.
    TapCollect();
    // Goes past the button that is now off, so a check within Collect itself must stop the second
    // payment and the second signal.
    _row->Collect();
    EXPECT_EQ(Wallet(ResourceType::Currency), gold + 250);
    EXPECT_EQ(_announced, 1);

    // An unfinished challenge pays nothing and stays open.
    auto open = Challenge(Gold(250), 3, 2);
    _row->SetUI(open);
    _row->Collect();
    EXPECT_FALSE(open->Collected);
    EXPECT_EQ(Wallet(ResourceType::Currency), gold + 250);
}

// The challenges here have progress 1 of 1, so they can be collected as soon as SetUI has run.
// Resources raise a balance, a cosmetic is unlocked, a creature joins the roster, and a decoration
// goes to the wallet and is shown in the reward popup.
TEST_F(ChallengeRowTest, EachRewardKindIsGrantedItsOwnWay) {
    const int seeds = Wallet(ResourceType::UnlockCurrency);
    const int gems = Wallet(ResourceType::PremiumCurrency);
    const int creatures = Roster().TotalCreatureCount();

    _row->SetUI(Challenge(std::make_shared<Inventory::ResourceReward>(ResourceType::UnlockCurrency, 3), 1, 1));
    _row->Collect();
    EXPECT_EQ(Wallet(ResourceType::UnlockCurrency), seeds + 3);

    _row->SetUI(Challenge(std::make_shared<Inventory::ResourceReward>(ResourceType::PremiumCurrency, 40), 1, 1));
    _row->Collect();
    EXPECT_EQ(Wallet(ResourceType::PremiumCurrency), gems + 40);

    _row->SetUI(Challenge(std::make_shared<Inventory::EquipmentReward>(_cosmetic), 1, 1));
    _row->Collect();
    EXPECT_TRUE(HudFixture::Wallet().HasUnlockedEquipment(_cosmetic.get()));
    auto* popup = Object("RewardUIPopup")->GetComponent<UI::RewardUIPopup>();
    EXPECT_FALSE(popup->IsOpen()) << "a cosmetic reward opens no reward popup";

    _row->SetUI(Challenge(std::make_shared<Inventory::CreatureReward>(_species), 1, 1));
    _row->Collect();
    EXPECT_EQ(Roster().TotalCreatureCount(), creatures + 1);
    EXPECT_FALSE(popup->IsOpen());

    // This case has to stay last: it leaves the popup open, and the checks above expect it closed.
    _row->SetUI(Challenge(std::make_shared<Inventory::DefinitionReward>(_rugReward), 1, 1));
    _row->Collect();
    EXPECT_TRUE(HudFixture::Wallet().HasDecoration(_rugReward.get()));
    EXPECT_TRUE(popup->IsOpen());
}

TEST_F(ChallengeRowTest, ScaledGoldFollowsTheWorkshopLevel) {
    auto small = std::make_shared<Inventory::SmallScaledGoldReward>(1);
    auto large = std::make_shared<Inventory::LargeScaledGoldReward>(1);
    const int level = Workshop().CurrentLevel();
    _row->SetUI(Challenge(small, 1, 1));
    // The expected amount comes from the helper for the current level, so the test holds when the
    // reward curve is tuned. The label shows it in kilo format, while the wallet below must
    // receive the exact number.
    EXPECT_EQ(_row->RewardAmountLabel->Text(),
              Architecture::Extensions::StringExtensions::ToKiloFormatString(Helper::GetSmallGoldScaledReward(level)));
    int gold = Wallet(ResourceType::Currency);
    _row->Collect();
    EXPECT_EQ(Wallet(ResourceType::Currency), gold + Helper::GetSmallGoldScaledReward(level));

    Workshop().Xp->SetTotalXp(100000);
    const int higher = Workshop().CurrentLevel();
    // Both conditions must hold for the test to mean anything: if the level or the large reward
    // stayed the same, a payment by the old level would pass too.
    ASSERT_GT(higher, level);
    ASSERT_GT(Helper::GetLargeGoldScaledReward(higher), Helper::GetLargeGoldScaledReward(level));
    _row->SetUI(Challenge(large, 1, 1));
    // Read again, because the small reward has been paid since the first reading.
    gold = Wallet(ResourceType::Currency);
    _row->Collect();
    EXPECT_EQ(Wallet(ResourceType::Currency), gold + Helper::GetLargeGoldScaledReward(higher));
}

TEST_F(ChallengeRowTest, OnlyPermanentChallengesReportTheirAchievementAndARefusedReportStopsNothing) {
    auto permanent = Challenge<Definitions::PermanentChallengeDefinition>(Gold(5), 1, 1);
    // The challenge holds its definition through a more general type, so the cast is needed to
    // reach AchievementID. It is valid because the helper has just created this very type.
    std::static_pointer_cast<Definitions::PermanentChallengeDefinition>(permanent->Definition)->AchievementID =
        "ach_seller";
    _row->SetUI(Challenge(Gold(5), 1, 1));
    _row->Collect();
    // The daily challenge goes first, while Reports is still empty; afterwards the single entry
    // can only come from the permanent one.
    EXPECT_TRUE(_games->Reports.empty());
    _row->SetUI(permanent);
    _row->Collect();
    ASSERT_EQ(_games->Reports.size(), 1u);
    EXPECT_EQ(_games->Reports[0].first, "ach_seller");
    EXPECT_EQ(_games->Reports[0].second, 100.0);

    std::vector<std::string> lines;
    // The sink is set before Collect so that it catches the message. It writes to a local vector,
    // so ResetSink has to run before that vector is gone.
    Platform::Log::SetSink([&](const Platform::LogEntry& entry) { lines.push_back(entry.Text); });
    // The fake now throws when a report arrives. Collect has to catch this itself: the challenge
    // must still be marked, paid and announced.
    _games->ThrowOnReport = true;
    auto refused = Challenge<Definitions::PermanentChallengeDefinition>(Gold(5), 1, 1);
    const int gold = Wallet(ResourceType::Currency);
    _row->SetUI(refused);
    _row->Collect();
    Platform::Log::ResetSink();
    EXPECT_TRUE(refused->Collected);
    EXPECT_EQ(Wallet(ResourceType::Currency), gold + 5);
    // Counts the three collects of this test: daily, permanent and refused.
    EXPECT_EQ(_announced, 3);
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) {
                               // The line joins the row's own prefix with the text of the error,
                               // so finding both shows that the cause was logged too. Other lines
                               // may stand in the log, hence the search.
                               return l.find("Failed to report achievement! achievement report refused") !=
                                      std::string::npos;
                           }),
              lines.end());
}

}  // namespace
