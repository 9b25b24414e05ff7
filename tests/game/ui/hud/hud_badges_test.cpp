/*
 * Drives the HUD's buttons through game state and reads back what the player would see: an active
 * badge, an icon's sprite, a label's text. LoadHud brings up the whole HUD, while LoadCanvas takes
 * a builder that places just the widgets under test. The tests then change the wallet, mail,
 * creatures, recipes or stations and look at the widget afterwards. Steps within a test share one
 * world, so each starts from what the previous one left.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/definitions/permanent_challenge_definition.h"
#include "game/inventory/mail_factory.h"
#include "game/scenes/kit/widget_kit.h"
#include "game/support/hud_fixture.h"
#include "game/ui/dialog_templates.h"
#include "game/ui/hud/hud_time_format.h"
#include "game/ui/hud/station_activated_button.h"
#include "game/ui/hud/tab_hud_notifier.h"
#include "game/ui/hud/view_info_button.h"
#include "game/ui/info_popup.h"
#include "game/world/challenge_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_driver.h"

namespace {

using Inventory::ResourceType;

class HudBadgesTest : public TestSupport::HudFixture {
protected:
    static constexpr const char* BAR = "HUD/SafeArea/ButtonBar/";
    bool Lit(const std::string& button) { return Active(std::string(BAR) + button + "/Badge"); }
    // Moves the wallet by the difference, so reaching an amount is an ordinary gain or spend: from
    // 30 to 10 it deducts 20. An equal amount takes the first branch and adds 0.
    void SetGold(int amount) {
        const int current = Wallet().GetResource(ResourceType::Currency);
        if (amount >= current) Wallet().AddResource(ResourceType::Currency, amount - current, "TEST");
        else Wallet().DeductResource(ResourceType::Currency, current - amount, Inventory::SpendLocation::None);
    }
};

TEST_F(HudBadgesTest, TheBuildBadgeLightsWhileAStationIsReachedAffordableAndNotBuilt) {
    LoadHud();
    const int level = Workshop().CurrentLevel();
    const int price = _stationDefinition->GoldUnlockCost;
    const struct {
        const char* Case;
        int RequiredLevel, Gold;
        bool Lit;
    } cases[] = {{"all met", level, price, true},
                 {"level not reached", level + 1, price, false},
                 {"one gold short", level, price - 1, false},
                 {"met again", level, price + 100, true}};
    for (const auto& c : cases) {
        // A plain assignment announces nothing, so the SetGold after it has to be what makes the
        // badge look again. In the second case gold is already at price, so that call adds 0 and
        // the badge must still go dark for level + 1.
        _stationDefinition->RequiredWorkshopLevel = c.RequiredLevel;
        SetGold(c.Gold);
        EXPECT_EQ(Lit("BuildButton"), c.Lit) << c.Case;
    }
    ASSERT_NE(BuiltStation(), nullptr);
    // Level and gold are both met here, as in the last case, so only the built station can keep
    // the badge dark; more gold gives it one more change to react to.
    SetGold(price + 200);
    EXPECT_FALSE(Lit("BuildButton")) << "already built";
}

TEST_F(HudBadgesTest, ABuildTabBadgeIsTestedEachTimeTheTabIsShown) {
    auto scroll = Add<Definitions::StationDefinition>(201, "ParchmentStation");
    scroll->StationCategory = Definitions::StationCategory::Scroll;
    scroll->GoldUnlockCost = 10;
    scroll->SeedUnlockCost = 0;
    LoadCanvas([](Platform::GameObject& canvas) {
        auto* tab = Scenes::Kit::Placed("ScrollTab", &canvas, {0.5f, 0.5f}, {100, 100});
        auto* badge = Scenes::Kit::Badge(tab);
        // Off before the notifier is added, so the SetActive(true) below is the tab's first
        // showing.
        tab->SetActive(false);
        auto* notifier = tab->AddComponent<UI::TabHudNotifier>();
        notifier->Category = Definitions::StationCategory::Scroll;
        notifier->Obj = badge;
    });
    auto* tab = Object("ScrollTab");
    SetGold(10);
    tab->SetActive(true);
    EXPECT_TRUE(Active("ScrollTab/Badge"));
    // Only showing the tab again tests again.
    SetGold(0);
    EXPECT_TRUE(Active("ScrollTab/Badge"));
    tab->SetActive(false);
    tab->SetActive(true);
    EXPECT_FALSE(Active("ScrollTab/Badge"));
}

TEST_F(HudBadgesTest, TheChallengeBadgeLightsWhenAFinishedChallengeWaits) {
    auto challenge = Add<Definitions::PermanentChallengeDefinition>(500, "SellOneEther");
    // A target of 1 lets the single TrackStat call finish the challenge; the linked stat has to be
    // the one tracked there, or the count would not move.
    challenge->Target = 1;
    challenge->LinkedStat = {World::TrackedGameStat::SoldEther};
    LoadHud();
    EXPECT_FALSE(Lit("ChallengesButton"));
    System<World::ChallengeManager>().TrackStat(World::TrackedGameStat::SoldEther);
    EXPECT_TRUE(Lit("ChallengesButton"));
}

TEST_F(HudBadgesTest, TheMailboxShowsFullWhileMailWaits) {
    LoadHud();
    auto* image = Object(std::string(BAR) + "MailButton/Icon")->GetComponent<Platform::Image>();
    auto mail = Mailbox::MailFactory::CreateMail("Hello", "Gems", ResourceType::PremiumCurrency, 5);
    Mail().AddMail(mail);
    EXPECT_EQ(image->SpriteName(), "Hud_MailFull");
    Mail().AddMail(Mailbox::MailFactory::CreateMail("Again", "Gems", ResourceType::PremiumCurrency, 5));
    EXPECT_EQ(image->SpriteName(), "Hud_MailFull");
    // Collecting one of two leaves a mail waiting, so the icon may not change yet: it follows
    // whether mail is left, not each collection.
    Mail().CollectMail(mail);
    EXPECT_EQ(image->SpriteName(), "Hud_MailFull");
    Mail().CollectMail(Mail().CurrentMail().front());
    EXPECT_EQ(image->SpriteName(), "Hud_MailEmpty");
}

TEST_F(HudBadgesTest, TheBestiaryCountsWithTwoDigitsAndItsBadgeWaitsForAPress) {
    // Started and loaded by hand, ahead of LoadHud, so that the three creatures are there before
    // the HUD is. They must count as already known: shown in the number, with no badge.
    Start();
    LoadAll();
    _started = true;
    for (int i = 0; i < 3; ++i) OwnedCreature({});
    LoadHud();
    const std::string count = std::string(BAR) + "BestiaryButton/Count/Label";
    EXPECT_EQ(Text(count), "03");
    EXPECT_FALSE(Lit("BestiaryButton"));
    auto fourth = OwnedCreature({});
    EXPECT_EQ(Text(count), "04");
    EXPECT_TRUE(Lit("BestiaryButton"));
    // Losing the new creature lowers the number but does not take back the badge; that needs the
    // press.
    Roster().RemoveCreature(fourth);
    EXPECT_EQ(Text(count), "03");
    EXPECT_TRUE(Lit("BestiaryButton"));
    // The press also opens the bestiary, which is not in this scene: logged, nothing breaks.
    EXPECT_TRUE(Platform::UiDriver::Click(Object(std::string(BAR) + "BestiaryButton")));
    EXPECT_FALSE(Lit("BestiaryButton"));
    // 3 + 97 = 100: two digits are the least width, not a limit, so a third one is shown rather
    // than cut off.
    for (int i = 0; i < 97; ++i) OwnedCreature({});
    EXPECT_EQ(Text(count), "100");
}

TEST_F(HudBadgesTest, OnlyActiveCraftingCategoriesShowATimer) {
    LoadHud();
    const std::string timers = "HUD/SafeArea/CraftingTimers/";
    Step();
    EXPECT_FALSE(Active(timers + "PotionTimer"));
    auto& recipes = Recipes();
    recipes.GetRecipe(Definitions::StationCategory::Potion)->AddRequiredItem(_item, 2);
    recipes.BeginRecipe(Definitions::StationCategory::Potion);
    ASSERT_TRUE(recipes.HasActiveRecipe(Definitions::StationCategory::Potion));
    Step();
    EXPECT_TRUE(Active(timers + "PotionTimer"));
    EXPECT_FALSE(Active(timers + "ScrollTimer"));
    EXPECT_FALSE(Active(timers + "TalismanTimer"));
    // Read after the label was drawn, so the two agree only while the clock stands still between
    // the Step and this line.
    const auto left = recipes.GetRecipe(Definitions::StationCategory::Potion)->GetTimeUntilCompletion();
    EXPECT_EQ(Text(timers + "PotionTimer/Time"), UI::HudTimeFormat::Countdown(left));
    // Past its completion time the recipe is no longer active.
    _clock->Advance(left + std::chrono::seconds(5));
    // The clock is now 5 seconds past the end; the ticks let the recipes act on it, and the Step
    // after them lets the timer row follow.
    for (int tick = 0; tick < 3; ++tick) recipes.OnSecondTick();
    Step();
    EXPECT_FALSE(recipes.HasActiveRecipe(Definitions::StationCategory::Potion));
    EXPECT_FALSE(Active(timers + "PotionTimer"));
    // The badge follows the recipes' signal only.
    ASSERT_TRUE(recipes.HasCompletedRecipe());
    EXPECT_FALSE(Lit("CraftButton"));
    Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnRecipesChanged>().Dispatch();
    EXPECT_TRUE(Lit("CraftButton"));
}

}  // namespace

namespace {

TEST_F(HudBadgesTest, TheGrowButtonShowsOnceAGrowStationStandsInTheSideColumn) {
    auto grow = Add<Definitions::StationDefinition>(250, "GrowStation");
    grow->BuildingUnlocksCreature = false;
    LoadHud();
    const std::string button = "HUD/SafeArea/SideColumn/GrowGate/GrowButton";
    EXPECT_FALSE(Active(button));
    ASSERT_NE(World().AddStructure(*World().FirstFreeStructureSlot(), grow), nullptr);
    // Asserted, not expected, because the positions compared below mean something only for a
    // button that is showing.
    ASSERT_TRUE(Active(button));
    const auto growAt = Platform::UiDriver::CenterOf(Object(button));
    const auto settingsAt = Platform::UiDriver::CenterOf(Object("HUD/SafeArea/SideColumn/SettingsButton"));
    EXPECT_FLOAT_EQ(growAt.x, settingsAt.x);
    EXPECT_LT(growAt.y, settingsAt.y);
}

}  // namespace

namespace {

TEST_F(HudBadgesTest, AStationGatedButtonWakesWithItsStationAndAnInfoButtonOpensItsText) {
    LoadCanvas([this](Platform::GameObject& canvas) {
        auto* gated = Scenes::Kit::PlateButton("Gated", &canvas, {0.5f, 0.5f}, {100, 100});
        gated->SetInteractable(false);
        gated->GetGameObject()->AddComponent<UI::StationActivatedButton>()->RequiredStation = _stationDefinition;
        auto* info = Scenes::Kit::PlateButton("Info", &canvas, {0.2f, 0.2f}, {100, 100});
        auto* viewInfo = info->GetGameObject()->AddComponent<UI::ViewInfoButton>();
        viewInfo->_infoText = "Stations make goods.";
        // The listener holds a Ref instead of the raw pointer and asks it at each click, so a
        // click after the component is gone does nothing.
        Platform::Ref<UI::ViewInfoButton> self(viewInfo);
        info->onClick.AddPersistentListener([self] {
            if (auto* v = self.Get()) v->Pressed();
        });
        UI::DialogTemplates::BuildInfoPopup(&canvas);
    });
    auto* gated = Object("Gated")->GetComponent<Platform::Button>();
    auto other = Add<Definitions::StationDefinition>(260, "OtherStation");
    other->BuildingUnlocksCreature = false;
    // A different station goes up first, to show that the button waits for its own RequiredStation
    // and not for the first building.
    ASSERT_NE(World().AddStructure(*World().FirstFreeStructureSlot(), other), nullptr);
    EXPECT_FALSE(gated->Interactable);
    ASSERT_NE(BuiltStation(), nullptr);
    EXPECT_TRUE(gated->Interactable);

    ASSERT_TRUE(Platform::UiDriver::Click(Object("Info")));
    auto* popup = Object("InfoPopup")->GetComponent<UI::InfoPopup>();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->Label->Text(), "Stations make goods.");
}

}  // namespace
