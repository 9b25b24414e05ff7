/*
 * Drives a sell tray through signals and taps, then checks what it shows, what it sells and what
 * it pays. Items arrive by signal, wait in a queue and slide in one at a time as widgets. A tap or
 * the tutorial signal sells for the full price, while an arrival that finds no room forces a sale
 * for half. Each test loads its tray before it sends items, because the tray has to be listening
 * to receive them. Tests step time themselves, so anything that depends on a slide is read after
 * enough frames have run.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/signals/challenge_signals.h"
#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/scenes/kit/widget_kit.h"
#include "game/scenes/sell_tray_widget_template.h"
#include "game/support/hud_fixture.h"
#include "game/ui/sell_tray/sell_track_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_driver.h"

namespace {

namespace Signals = Architecture::Signals;
using Inventory::ResourceType;
using UI::ItemSellUI;
using UI::SellTrackManager;

// The tests read money and experience as differences from a value taken earlier, so they do not
// depend on what the fixture starts with.
class SellTrayTest : public TestSupport::HudFixture {
protected:
    // A tray of its own, this wide, with the game's widget template.
    SellTrackManager* LoadTray(float width) {
        // The manager gets its parent and its widget builder inside the callback. The callback
        // returns nothing, so the tray is found again by its object name afterwards.
        LoadCanvas([width](Platform::GameObject& canvas) {
            auto* tray = Scenes::Kit::Placed("Tray", &canvas, {0.5f, 0.5f}, {width, 170});
            auto* items = Scenes::Kit::Placed("Items", tray, {0.5f, 0.5f}, {width, 150});
            items->AddComponent<Platform::HorizontalLayoutGroup>()->Spacing = 8;
            auto* manager = tray->AddComponent<SellTrackManager>();
            manager->ItemUIParent = items;
            manager->ItemUIPrefab = Scenes::SellTrayWidgetTemplate::Build;
        });
        return Object("Tray")->GetComponent<SellTrackManager>();
    }
    static void Produce(const std::shared_ptr<Definitions::ItemDefinition>& item, int price) {
        Signals::SignalRegistry::Get<Signals::AddItemToTray>().Dispatch(item, price);
    }
    int Gold() { return Wallet().GetResource(ResourceType::Currency); }
    int TotalXp() { return Workshop().Xp->TotalXp; }
    // Reads the prices front to back, which is oldest to newest, so one comparison checks both the
    // content and the order.
    std::vector<int> Prices(SellTrackManager* tray) {
        std::vector<int> prices;
        for (auto* widget : tray->Widgets()) prices.push_back(widget->SellCost());
        return prices;
    }
    // Fills the tray with one widget per price and lets the slides end.
    void Fill(SellTrackManager* tray, const std::vector<int>& prices) {
        for (int price : prices) Produce(_item, price);
        // Widgets appear a little over 0.25 seconds apart, so 0.3 per item leaves some margin and
        // the 1.5 covers the last slide. Three prices step 2.4 seconds.
        StepSeconds(0.3 * static_cast<double>(prices.size()) + 1.5);
        // A failed ASSERT in a helper leaves the helper, not the test that called it. The prices
        // must fit the capacity, or the oldest would be sold before this comparison.
        ASSERT_EQ(Prices(tray), prices);
    }
};

TEST_F(SellTrayTest, CapacityFollowsTheWidthAndTheRemoteLimit) {
    struct Case {
        float Width;
        int Limit;
        int Capacity;
    };
    // The rows fix which bound wins. At 640 wide a limit of 4 gives 4, and at 512 a limit of 2
    // gives 2, but a narrow tray of 200 still holds 3 under a limit of 2. A limit of 0 leaves one
    // place.
    const Case cases[] = {{1000, 12, 7}, {1600, 12, 12}, {200, 12, 3}, {383, 12, 3}, {384, 12, 3},
                          {640, 4, 4},   {512, 2, 2},    {200, 2, 3},  {900, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(SellTrackManager::CapacityForWidth(c.Width, c.Limit), c.Capacity)
            << c.Width << " wide, limit " << c.Limit;

    auto* tray = LoadTray(1000);
    EXPECT_EQ(tray->Capacity(), 7);
    // The size changes after loading, so the capacity has to follow the current width and not the
    // one the tray started with.
    tray->GetGameObject()->GetComponent<Platform::RectTransform>()->SetSizeDelta({1600, 170});
    EXPECT_EQ(tray->Capacity(), 12);
    tray->GetGameObject()->GetComponent<Platform::RectTransform>()->SetSizeDelta({200, 170});
    EXPECT_EQ(tray->Capacity(), 3);
}

TEST_F(SellTrayTest, ItemsArrivingTogetherAppearOnePerRoundOldestFirstWithTheirPriceAfterTheSlide) {
    auto* tray = LoadTray(1000);
    Produce(_item, 10);
    Produce(_item, 20);
    Produce(_item, 30);
    std::vector<double> appeared;
    // The frame bound ends the loop if a widget fails to appear. Two widgets arriving in one frame
    // would record the same time and break the spacing checks below.
    for (int frame = 0; frame < 120 && appeared.size() < 3; ++frame) {
        Step();
        while (appeared.size() < tray->Widgets().size()) appeared.push_back(Platform::Runtime::Current().Time());
    }
    ASSERT_EQ(appeared.size(), 3u);
    EXPECT_NEAR(appeared[1] - appeared[0], 0.25 + FRAME, 1.5 * FRAME);
    EXPECT_NEAR(appeared[2] - appeared[1], 0.25 + FRAME, 1.5 * FRAME);
    EXPECT_EQ(Prices(tray), (std::vector<int>{10, 20, 30}));

    auto* newest = tray->Widgets().back();
    auto* price = newest->GetGameObject()->Find("Slide/Price")->GetComponent<Platform::Label>();
    // The third widget has only just appeared and is still sliding, so its label is empty; the
    // price is written once the slide is over.
    EXPECT_EQ(price->Text(), "");
    StepSeconds(1.1);
    EXPECT_EQ(price->Text(), "<sprite index=[0]> 30");
}

TEST_F(SellTrayTest, ATapSellsForTheFullPriceWithExperienceStatisticsSoundAndParticles) {
    _item->GameStatsTriggeredWhenSold = {World::TrackedGameStat::SoldEther, World::TrackedGameStat::SoldAnyDust};
    auto* tray = LoadTray(1000);
    std::vector<std::vector<World::TrackedGameStat>> sent;
    auto listening = Signals::SignalRegistry::Get<Signals::SendChallengeStatisticList>().AddListener(
        [&](const std::vector<World::TrackedGameStat>& stats) { sent.push_back(stats); });
    Fill(tray, {21});
    const int gold = Gold();
    const int xp = TotalXp();

    Platform::UiDriver::Click(tray->Widgets().front()->GetGameObject());
    EXPECT_EQ(Gold(), gold + 21);
    // The expected experience comes from a default definition, so the test follows a change to
    // that default.
    EXPECT_EQ(TotalXp(), xp + Definitions::WorkshopDefinition{}.XpPerCollection);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], _item->GameStatsTriggeredWhenSold);
    EXPECT_EQ(SoundsPlayed(ItemSellUI::COLLECT_SOUND), 1);
    // The widget leaves the list during the tap itself, but its object stays under the parent
    // until a frame has run, hence the step before counting children.
    EXPECT_TRUE(tray->Widgets().empty());
    Step();
    EXPECT_EQ(Object("Tray/Items")->ChildCount(), 0);
}

TEST_F(SellTrayTest, AFullTraySellsItsOldestForHalfOnceBeforeTheNewItemJoinsTheEnd) {
    // A width of 1000 has room for 7, so the limit of 3 is what makes this tray full.
    Architecture::Core::RemoteConfig::Globals.MaxTrayItems = 3;
    auto* tray = LoadTray(1000);
    Fill(tray, {11, 40, 50});
    const int gold = Gold();
    const int xp = TotalXp();
    // Clears earlier sounds so that the zero at the end speaks for the forced sale alone.
    Platform::AudioManager::ClearPlayed();

    Produce(_item, 60);
    // Twenty frames stop in the middle of the sale: the oldest is marked sold and already paid
    // for, yet still first in the list.
    Step(20);
    auto* oldest = tray->Widgets().front();
    EXPECT_EQ(oldest->SellCost(), 11);
    EXPECT_TRUE(oldest->IsSold());
    EXPECT_TRUE(oldest->GetGameObject()->Find("Slide/SaleText")->ActiveSelf());
    // Half of 11 is rounded down to 5.
    EXPECT_EQ(Gold(), gold + 5);
    // Once the sale has begun the widget takes no tap.
    EXPECT_FALSE(oldest->GetGameObject()->GetComponent<Platform::Button>()->IsInteractable());
    Platform::UiDriver::Click(oldest->GetGameObject());
    // Collect is also called directly, because the tap may be stopped by the disabled button and
    // would not show that the method itself refuses a second payment.
    oldest->Collect();
    EXPECT_EQ(Gold(), gold + 5);

    StepSeconds(1.5);
    EXPECT_EQ(Prices(tray), (std::vector<int>{40, 50, 60}));
    EXPECT_EQ(Gold(), gold + 5);
    EXPECT_EQ(TotalXp(), xp);
    EXPECT_EQ(SoundsPlayed(ItemSellUI::COLLECT_SOUND), 0);
}

TEST_F(SellTrayTest, EveryOverflowSellsExactlyOneOldWidget) {
    Architecture::Core::RemoteConfig::Globals.MaxTrayItems = 3;
    auto* tray = LoadTray(1000);
    Fill(tray, {2, 4, 6});
    const int gold = Gold();
    Produce(_item, 8);
    Produce(_item, 10);
    StepSeconds(4);
    EXPECT_EQ(Prices(tray), (std::vector<int>{6, 8, 10}));
    // The widgets at 2 and 4 go for 1 and 2, one for each new arrival, and the one at 6 stays.
    EXPECT_EQ(Gold(), gold + 1 + 2);
}

TEST_F(SellTrayTest, AnItemArrivingAtAFullQueueSellsAtOnceForHalfAndTheQueuedOnesStillShowInOrder) {
    Architecture::Core::RemoteConfig::Globals.MaxTrayItems = 3;
    auto* tray = LoadTray(1000);
    const int gold = Gold();
    const int xp = TotalXp();
    // No frame runs between these calls, so nothing leaves the queue. The first three fill it, and
    // 41 and 51 are sold on arrival for 20 and 25 without becoming widgets.
    for (int price : {10, 20, 30, 41, 51}) Produce(_item, price);
    EXPECT_EQ(tray->QueuedCount(), 3u);
    EXPECT_EQ(Gold(), gold + 20 + 25);
    EXPECT_EQ(TotalXp(), xp);
    EXPECT_EQ(SoundsPlayed(ItemSellUI::COLLECT_SOUND), 0);

    StepSeconds(2.5);
    EXPECT_EQ(Prices(tray), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(tray->QueuedCount(), 0u);
    EXPECT_EQ(Gold(), gold + 20 + 25);
}

TEST_F(SellTrayTest, TheTutorialCollectsTheFirstItemAndAnEmptyTrayIgnoresIt) {
    auto* tray = LoadTray(1000);
    auto& collect = Signals::SignalRegistry::Get<Signals::TutorialCollectFirstItemInTray>();
    collect.Dispatch();
    EXPECT_EQ(Gold(), Wallet().GetResource(ResourceType::Currency));
    EXPECT_EQ(tray->GetFirstItemRect(), nullptr);

    // The coroutine starts on an empty tray and has to stay running until the first widget is
    // there, which Fill brings about.
    auto waiting = tray->StartCoroutine(tray->WaitForFirstItem());
    EXPECT_TRUE(waiting.IsRunning());
    const int gold = Gold();
    Fill(tray, {9, 12});
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_EQ(tray->GetFirstItemRect(),
              tray->Widgets().front()->GetGameObject()->GetComponent<Platform::RectTransform>());
    collect.Dispatch();
    // The tutorial pays the full 9 for the front widget, as a tap would, and leaves the one at 12.
    EXPECT_EQ(Gold(), gold + 9);
    EXPECT_EQ(Prices(tray), (std::vector<int>{12}));
}

TEST_F(SellTrayTest, ADisabledTrayQueuesNothingAndWorksAgainWhenEnabled) {
    auto* tray = LoadTray(1000);
    tray->GetGameObject()->SetActive(false);
    // This item is lost, not held back: after the tray is enabled again only the 8 shows up.
    Produce(_item, 7);
    EXPECT_EQ(tray->QueuedCount(), 0u);
    tray->GetGameObject()->SetActive(true);
    Produce(_item, 8);
    StepSeconds(1);
    EXPECT_EQ(Prices(tray), (std::vector<int>{8}));
}

}  // namespace
