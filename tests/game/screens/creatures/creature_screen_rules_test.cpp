// Rules of the creature screens: picker orders and filter, respec price and draw pool, grow-station
// slot rules, re-checked level-ups and cleaned player names.
#include <gtest/gtest.h>

#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/signals/challenge_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/creatures/creature_factory.h"
#include "game/creatures/creature_manager.h"
#include "game/creatures/player_name.h"
#include "game/inventory/inventory_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/creatures/bestiary_view.h"
#include "game/screens/creatures/creature_management_views.h"
#include "game/screens/creatures/creature_screens_fixture.h"
#include "game/screens/creatures/creature_select_popup.h"
#include "game/screens/creatures/grow_station_popup.h"
#include "game/screens/creatures/trait_reroll_view.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_driver.h"

namespace {

using Inventory::ResourceType;
using ScreenManager::ViewData;
using ScreenManager::ViewManager;
using CreaturePtr = std::shared_ptr<Creatures::Creature>;

constexpr const char* PICKER = "Canvas/CreatureSelectPopup/Root/Panel/";
constexpr const char* GROW = "Canvas/GrowStationPopup/Root/Panel/";
constexpr const char* MANAGE = "Canvas/CreatureManagementViews/Root/";

class CreatureScreenRules : public TestSupport::CreatureScreensFixture {
protected:
    // Takes the first `traits` entries of _traits, so the count must lie between 0 and the four
    // traits the fixture makes. Two creatures given the same count share the same traits.
    CreaturePtr Named(const std::string& name, int level, int traits) {
        std::vector<std::shared_ptr<Definitions::TraitDefinition>> owned(_traits.begin(), _traits.begin() + traits);
        auto creature = OwnedCreature(owned, level);
        creature->CustomName = name;
        return creature;
    }
    // Turns a list into plain names, so that a failed comparison prints the order rather than
    // pointers.
    static std::vector<std::string> Names(const std::vector<CreaturePtr>& list) {
        std::vector<std::string> names;
        for (const auto& c : list) names.push_back(c->Name());
        return names;
    }
    // Reads the picker's rows from top to bottom as the player sees them. Inactive rows are left
    // out, so a row that is kept but hidden does not count as shown. The picker has to be in the
    // scene already, so StartScreens comes first.
    std::vector<std::string> ShownRows() {
        std::vector<std::string> names;
        auto* content = Platform::UiDriver::Find(std::string(PICKER) + "ScrollView/Content");
        for (auto* row : content->Children())
            if (row->ActiveSelf()) names.push_back(Platform::UiDriver::LabelText(row->Find("Name")));
        return names;
    }
    // Asks the inventory each time, so two calls around an action show what that action cost.
    int Wallet(ResourceType type) { return System<Inventory::InventoryManager>().GetResource(type); }
};

// The order functions are static and take the roster as an argument, so they are compared here
// without opening the popup. Each case pins both the key and what happens to creatures that tie on
// it.
TEST_F(CreatureScreenRules, PickerOrdersAreStableAndFollowTheirKeys) {
    StartScreens();
    // Roster order: ann (level 3, 0 traits), bob (1, 2), cat (2, 1), Dan (1, 0), dan (1, 0).
    auto ann = Named("ann", 3, 0);
    auto bob = Named("bob", 1, 2);
    auto cat = Named("cat", 2, 1);
    // Dan and dan differ in case alone. Sorted by bytes from Z to A, the capital D would put Dan
    // last, after ann. The expected order starts with Dan and dan instead, so case is ignored and
    // the two tie, keeping their roster order.
    auto danUpper = Named("Dan", 1, 0);
    auto dan = Named("dan", 1, 0);
    const std::vector<CreaturePtr> roster{ann, bob, cat, danUpper, dan};
    // Given this station the best order runs from the lowest score up: the three zero scores, then
    // cat with 5, then bob with 5 + 6 = 11. Among the zeros ann comes last although she is first
    // in the roster, so roster order is not what settles that tie.
    auto station = Build(_stationDefinition, 3);
    // The fixture's traits lower the ether station's craft time: bob scores 11, cat 5, the rest 0.
    struct Case {
        const char* Order;
        std::vector<CreaturePtr> Sorted;
        std::vector<std::string> Expected;
    };
    const std::vector<Case> cases{
        {"best without a station",
         UI::CreatureSelectPopup::OrderByBest(roster, nullptr),
         {"ann", "bob", "cat", "Dan", "dan"}},
        {"best for a station",
         UI::CreatureSelectPopup::OrderByBest(roster, station.get()),
         {"Dan", "dan", "ann", "cat", "bob"}},
        {"name, Z to A", UI::CreatureSelectPopup::OrderByName(roster), {"Dan", "dan", "cat", "bob", "ann"}},
        {"level, lowest first", UI::CreatureSelectPopup::OrderByLevel(roster), {"bob", "Dan", "dan", "cat", "ann"}},
    };
    // The case's label is streamed into the failure message, as all four comparisons share this
    // one line.
    for (const auto& c : cases) EXPECT_EQ(Names(c.Sorted), c.Expected) << c.Order;
}

TEST_F(CreatureScreenRules, PickerSortButtonsRebuildTheListAndAFilterCanEmptyIt) {
    StartScreens();
    // The three are chosen so that roster order, name order and level order all differ; a sort
    // that did nothing would be noticed.
    Named("ann", 3, 0);
    Named("bob", 1, 2);
    Named("cat", 2, 0);
    // An empty ViewData brings neither a station nor a filter, so the picker opens on the best
    // order, which without a station is roster order.
    ViewManager::OpenPopup<UI::CreatureSelectPopup>(ViewData());
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"ann", "bob", "cat"}));
    // The button of the order in use is disabled, which is how the player sees which one applies.
    EXPECT_FALSE(Interactable(std::string(PICKER) + "SortBestButton"));
    // Going back and forth three times shows that rows are replaced and not added to: leftovers
    // from an earlier order would make the list longer than three names. The two orders alternate
    // because the button of the current one cannot be used.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Tap(std::string(PICKER) + "SortNameButton"));
        EXPECT_EQ(ShownRows(), (std::vector<std::string>{"cat", "bob", "ann"}));
        ASSERT_TRUE(Tap(std::string(PICKER) + "SortLevelButton"));
        EXPECT_EQ(ShownRows(), (std::vector<std::string>{"bob", "cat", "ann"}));
    }
    // The loop ended on the level order, so that button is the disabled one and the name button is
    // free again.
    EXPECT_FALSE(Interactable(std::string(PICKER) + "SortLevelButton"));
    EXPECT_TRUE(Interactable(std::string(PICKER) + "SortNameButton"));
    EXPECT_FALSE(Visible(std::string(PICKER) + "NoCreatures"));

    // The lambda is wrapped in UI::CreatureFilter before it goes into the ViewData, so the popup
    // receives it under that type. It refuses every creature, which leaves a roster of three with
    // nothing to show.
    ViewManager::OpenPopup<UI::CreatureSelectPopup>(
        ViewData(UI::CreatureFilter([](const Creatures::Creature&) { return false; })));
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_TRUE(Visible(std::string(PICKER) + "NoCreatures"));
    // Sorting builds the list again, and the filter has to hold for that second build too;
    // otherwise the three creatures would come back.
    ASSERT_TRUE(Tap(std::string(PICKER) + "SortNameButton"));
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_TRUE(Visible(std::string(PICKER) + "NoCreatures"));
}

// GoldPerSlot is a static calculation, so this test needs neither the screens nor a roster.
TEST_F(CreatureScreenRules, RespecGoldPerSlotFallsWithStrengthButNeverBelowZero) {
    struct Case {
        int Base;
        float Strength;
        int Gold;
    };
    // Strength is a percentage taken off the base: 100 at 20 gives 80. A negative strength does
    // not raise the price, so -5 still gives 100, and anything from 100 up gives 0 rather than a
    // negative price. The last case is about fractions: half of 25 is 12.5, and the player pays
    // 12.
    const Case cases[] = {{100, 20, 80}, {100, 0, 100}, {100, -5, 100}, {100, 99, 1},
                          {100, 100, 0}, {100, 150, 0}, {25, 50, 12}};
    for (const auto& c : cases) EXPECT_EQ(UI::RespecView::GoldPerSlot(c.Base, c.Strength), c.Gold) << c.Strength;
}

TEST_F(CreatureScreenRules, RespecDrawsOnlyTraitsTheCreatureDoesNotKeep) {
    StartScreens();
    // Two of the four traits are owned, so the other two are what may be drawn. The comparison is
    // between vectors, so the order of the pool counts as well as its content.
    auto creature = OwnedCreature({_traits[0], _traits[1]});
    auto pool = UI::RespecView::DrawPool(*creature);
    EXPECT_EQ(pool, (std::vector{_traits[2], _traits[3]}));
    // A removed trait is back in the pool.
    creature->RemoveTrait(_traits[1]);
    // The removed trait returns to its own place ahead of the others and is not appended at the
    // end.
    EXPECT_EQ(UI::RespecView::DrawPool(*creature), (std::vector{_traits[1], _traits[2], _traits[3]}));
}

TEST_F(CreatureScreenRules, GrowSlotsFollowThePreviousSlotRuleAndTheMinimumGrowTime) {
    // This is a reference to the shared settings, not a copy, so the zero written below is what
    // the game reads. It is set before the screens start and the popup opens.
    auto& settings = Architecture::Core::RemoteConfig::WorkshopSettings;
    settings.BaseCreatureGrowTimeInMinutes = 0;
    StartScreens();
    Build(_growStation, 0);
    ViewManager::OpenPopup<UI::GrowStationPopup>(ViewData());
    // A grow time of nothing would make growing instant: it is a minute at least.
    EXPECT_EQ(Text(std::string(GROW) + "GrowthTime"), "Growth Time : 00:01:00");
    // Slot 0 has no previous slot; slot 1 follows an open slot; slot 2 follows a locked one.
    EXPECT_TRUE(Visible(std::string(GROW) + "Slot0/InActive"));
    // With slot 0 open, slot 1 is judged by its own condition and names the station level it waits
    // for. It offers no purchase, so the button stays hidden.
    EXPECT_TRUE(Visible(std::string(GROW) + "Slot1/Locked"));
    EXPECT_EQ(Text(std::string(GROW) + "Slot1/RequiredLevel"), "Unlocked at station level 10");
    EXPECT_FALSE(Visible(std::string(GROW) + "Slot1/Locked/UnlockButton"));
    // A slot behind a locked one names the previous slot instead of its own price or level. Slot 2
    // does have a gem price, but the button for it stays away until slot 1 is open.
    EXPECT_EQ(Text(std::string(GROW) + "Slot2/RequiredLevel"), "Unlock previous slot first!");
    EXPECT_FALSE(Visible(std::string(GROW) + "Slot2/Locked/UnlockButton"));
}

TEST_F(CreatureScreenRules, GrowSlotsUnlockForGemsOrFromTheirLevel) {
    StartScreens();
    Build(_growStation, 0);
    auto& roster = System<Creatures::CreatureManager>();
    auto& wallet = System<Inventory::InventoryManager>();
    // Open the way to the third slot, which costs gems and may be bought at any level.
    roster.GetGrowthSlot(1)->IsUnlocked = true;
    // The slot costs 200. Adding 150 leaves the wallet short as long as it began with fewer than
    // 50, and the 100 added later then brings it to at least 250.
    wallet.AddResource(ResourceType::PremiumCurrency, 150, "TEST");
    ViewManager::OpenPopup<UI::GrowStationPopup>(ViewData());
    const std::string slot2 = std::string(GROW) + "Slot2/";
    // The same slot hides this button while slot 1 is locked, so its presence shows that opening
    // slot 1 was enough.
    ASSERT_TRUE(Visible(slot2 + "Locked/UnlockButton"));
    EXPECT_EQ(Text(slot2 + "Locked/UnlockButton"), "Unlock [sprite 2]200");
    // Too few gems: the question is not asked.
    ASSERT_TRUE(Tap(slot2 + "Locked/UnlockButton"));
    EXPECT_FALSE(Visible("Canvas/ConfirmationPopup/Root"));
    // The popup is not opened again after this, so the next tap has to look at the wallet as it is
    // now and not as it was when the slot was drawn.
    wallet.AddResource(ResourceType::PremiumCurrency, 100, "TEST");
    // Read after the top-up, so that the difference checked below is the price alone, whatever the
    // wallet held at the start.
    const int gems = Wallet(ResourceType::PremiumCurrency);
    ASSERT_TRUE(Tap(slot2 + "Locked/UnlockButton"));
    ASSERT_TRUE(Visible("Canvas/ConfirmationPopup/Root"));
    EXPECT_EQ(Text("Canvas/ConfirmationPopup/Root/Panel/Message"), "Unlock this slot for [sprite 2]200");
    Confirm();
    EXPECT_TRUE(roster.GetGrowthSlot(2)->IsUnlocked);
    EXPECT_EQ(Wallet(ResourceType::PremiumCurrency), gems - 200);
    // The open popup redraws the slot once the answer is given; nothing here reopens it.
    EXPECT_TRUE(Visible(slot2 + "InActive"));
}

TEST_F(CreatureScreenRules, GrowAnswersCheckTheWalletAgain) {
    StartScreens();
    Build(_growStation, 0);
    auto& wallet = System<Inventory::InventoryManager>();
    // One seed is the price of a planting, so it is enough for the grow button to lead to the
    // question.
    wallet.AddResource(ResourceType::UnlockCurrency, 1, "TEST");
    ViewManager::OpenPopup<UI::GrowStationPopup>(ViewData());
    ASSERT_TRUE(Tap(std::string(GROW) + "Slot0/InActive/GrowButton"));
    // The seeds go elsewhere while the question is open.
    wallet.DeductResource(ResourceType::UnlockCurrency, Wallet(ResourceType::UnlockCurrency),
                          Inventory::SpendLocation::None);
    // The question was asked while the seed was there and is answered when it is gone. The answer
    // has to check again, or the slot would start growing without being paid for.
    Confirm();
    EXPECT_FALSE(System<Creatures::CreatureManager>().GetGrowthSlot(0)->IsActive());
    // Zero and not below: the refused planting must not take the seed from an empty wallet.
    EXPECT_EQ(Wallet(ResourceType::UnlockCurrency), 0);

    // Declining changes nothing either.
    wallet.AddResource(ResourceType::UnlockCurrency, 1, "TEST");
    // Opened again so that the slot is drawn with the new seed in the wallet.
    ViewManager::OpenPopup<UI::GrowStationPopup>(ViewData());
    ASSERT_TRUE(Tap(std::string(GROW) + "Slot0/InActive/GrowButton"));
    Decline();
    EXPECT_FALSE(System<Creatures::CreatureManager>().GetGrowthSlot(0)->IsActive());
    EXPECT_EQ(Wallet(ResourceType::UnlockCurrency), 1);
}

TEST_F(CreatureScreenRules, LevelUpChecksThePriceTheCapAndTheRosterWhenTapped) {
    StartScreens();
    auto& wallet = System<Inventory::InventoryManager>();
    // Declared ahead of the cases because their functions capture it by reference and change its
    // level.
    auto creature = OwnedCreature({});
    const std::string upgrade = std::string(MANAGE) + "Selected/StatisticsPanel/UpgradeButton";
    // AfterDrawing runs between the drawing of the screen and the tap, so the button still looks
    // usable while the state behind it has changed. Level is what the creature should have after
    // the tap.
    struct Case {
        const char* Name;
        std::function<void()> AfterDrawing;
        int Level;
    };
    const std::vector<Case> cases{
        {"affordable", [] {}, 2},
        {"wallet emptied after drawing",
         [&] {
             for (auto type : {ResourceType::Currency, ResourceType::UnlockCurrency})
                 wallet.DeductResource(type, wallet.GetResource(type), Inventory::SpendLocation::None);
         },
         1},
        {"already at the cap", [&] { creature->CurrentLevel = 10; }, 10},
    };
    for (const auto& c : cases) {
        // Every round starts from level 1 with plenty of gold and seeds. Without the refill, the
        // round after the emptied wallet would open on a disabled button and fail before its own
        // change was made.
        creature->CurrentLevel = 1;
        wallet.AddResource(ResourceType::Currency, 1000000, "TEST");
        wallet.AddResource(ResourceType::UnlockCurrency, 100, "TEST");
        ViewManager::OpenView<UI::CreatureManagementViews>(ViewData(creature));
        // The button must have been drawn as usable, or a refused tap would prove nothing about
        // the check made at tap time.
        ASSERT_TRUE(Interactable(upgrade)) << c.Name;
        const int gold = Wallet(ResourceType::Currency);
        c.AfterDrawing();
        // A second reading, because the emptied wallet loses its gold to the test itself. A
        // refused tap is measured from here, the paid one from the reading before the change.
        const int goldAfterChange = Wallet(ResourceType::Currency);
        Tap(upgrade);
        EXPECT_EQ(creature->CurrentLevel, c.Level) << c.Name;
        // Level 2 marks the one round that should pay, going from 1 to 2. The refused rounds end
        // at 1 or 10 and must leave the gold alone.
        if (c.Level != 2) EXPECT_EQ(Wallet(ResourceType::Currency), goldAfterChange) << c.Name;
        else EXPECT_LT(Wallet(ResourceType::Currency), gold) << c.Name;
        // Closed at the end of each round so that the next one draws the screen afresh.
        Tap(std::string(MANAGE) + "CloseButton");
    }
}

TEST_F(CreatureScreenRules, CosmeticInformationCountsCopiesTowardsTheNextLevel) {
    StartScreens();
    auto& wallet = System<Inventory::InventoryManager>();
    wallet.AddEquipment(_hat);
    auto entry = wallet.GetEquipment(_hat.get());
    ASSERT_NE(entry, nullptr);
    // Enough copies for two levels and not for a third: 25 covers the 10 asked at level 1 and the
    // step after it, but not the 30 asked at level 3.
    entry->TotalUnlocked = 25;
    auto creature = OwnedCreature({});
    ViewManager::OpenView<UI::CreatureManagementViews>(ViewData(creature));
    ASSERT_TRUE(Tap(std::string(MANAGE) + "Selected/EquipmentButton"));
    ASSERT_TRUE(Tap(std::string(MANAGE) + "Selected/EquipmentPanel/TopTab"));
    auto* hatRow = RowNamed(std::string(MANAGE) + "Selected/EquipmentPanel/ScrollView/Content", "Pointed Hat");
    // The crown is not owned, so its row hides the name and has to be found by the question marks.
    auto* crownRow = RowNamed(std::string(MANAGE) + "Selected/EquipmentPanel/ScrollView/Content", "????");
    ASSERT_NE(hatRow, nullptr);
    ASSERT_NE(crownRow, nullptr);
    // Only owned cosmetics have their information.
    EXPECT_FALSE(Platform::UiDriver::IsVisible(crownRow->Find("PreviewButton")));
    ASSERT_TRUE(Tap(hatRow->Find("PreviewButton")));
    const std::string info = "Canvas/EquipmentInfoPopup/Root/Panel/";
    ASSERT_TRUE(Visible("Canvas/EquipmentInfoPopup/Root"));
    EXPECT_EQ(Text(info + "Info"), "No Bonus");
    // The count stops at what the level asks for, so 25 copies against a need of 10 read 10/10 and
    // not 25/10.
    EXPECT_EQ(Text(info + "Count/CountLabel"), "10/10");
    EXPECT_TRUE(Interactable(info + "UpgradeButton"));
    ASSERT_TRUE(Tap(info + "UpgradeButton"));
    ASSERT_TRUE(Tap(info + "UpgradeButton"));
    EXPECT_EQ(Text(info + "Level"), "Level : 3");
    // Upgrading does not use up copies: after two upgrades all 25 still count, now against 30.
    EXPECT_EQ(Text(info + "Count/CountLabel"), "25/30");
    EXPECT_FALSE(Interactable(info + "UpgradeButton"));
    // A tap on the greyed button does nothing.
    Tap(info + "UpgradeButton");
    EXPECT_EQ(entry->CurrentLevel, 3);

    // The definition and the wallet entry are shared with the screens, so they are changed in
    // place. The popup is then closed and opened again to be drawn from the new values. With one
    // copy at most there is nothing to count towards, so the counter goes.
    _hat->MaximumAllowedToOwn = 1;
    entry->TotalUnlocked = 0;
    ASSERT_TRUE(Tap(info + "CloseButton"));
    ASSERT_TRUE(Tap(hatRow->Find("PreviewButton")));
    EXPECT_FALSE(Visible(info + "Count"));
}

TEST_F(CreatureScreenRules, BestiaryHidesUnknownSpeciesAndNotesAnEmptyRace) {
    // Clears the flag behind the wild mark before anything is drawn. The fixture sets CanBeGrown
    // on the same species, so the two marks checked below must differ.
    _species->CanDropRandomly = false;
    StartScreens();
    const std::string bestiary = "Canvas/BestiaryView/Root/";
    ViewManager::OpenView<UI::BestiaryView>(ViewData());
    // Plants first: Lily, never owned.
    EXPECT_FALSE(Interactable(bestiary + "PlantTab"));
    EXPECT_EQ(Text(bestiary + "Details/Name"), "Unknown");
    EXPECT_EQ(Text(bestiary + "Details/Count"), "0");
    EXPECT_EQ(Text(bestiary + "Details/Description"), UI::BestiaryView::UNKNOWN_DESCRIPTION);
    // A black tint turns the portrait into a silhouette; white, checked further down, leaves the
    // picture in its own colours.
    EXPECT_EQ(Platform::UiDriver::Get<Platform::Image>(bestiary + "Details/Portrait")->Color, Platform::Color::Black());
    // Each mark follows its own flag: Lily can be grown, nothing else.
    EXPECT_TRUE(Visible(bestiary + "Details/GrowthCheck"));
    EXPECT_FALSE(Visible(bestiary + "Details/WildCheck"));

    OwnedCreature({});
    OwnedCreature({});
    // The two creatures arrive while the view is open. Leaving for another tab and coming back
    // draws the page again, and the detour is needed because the current tab cannot be tapped.
    ASSERT_TRUE(Tap(bestiary + "GhostTab"));
    ASSERT_TRUE(Tap(bestiary + "PlantTab"));
    EXPECT_EQ(Text(bestiary + "Details/Name"), "Lily");
    EXPECT_EQ(Text(bestiary + "Details/Count"), "2");
    EXPECT_EQ(Platform::UiDriver::Get<Platform::Image>(bestiary + "Details/Portrait")->Color, Platform::Color::White());

    // No fungi in this content: a short note, and the view stays open.
    ASSERT_TRUE(Tap(bestiary + "FungiTab"));
    EXPECT_TRUE(Visible(bestiary + "EmptyRace"));
    EXPECT_FALSE(Visible(bestiary + "Details"));
    EXPECT_TRUE(Visible("Canvas/BestiaryView/Root"));

    // The owned-creatures button lists only that species, as a plain viewer.
    ASSERT_TRUE(Tap(bestiary + "PlantTab"));
    ASSERT_TRUE(Tap(bestiary + "Details/OwnedButton"));
    // Both owned creatures are lilies, so the list has two rows.
    EXPECT_EQ(ShownRows().size(), 2u);
}

TEST_F(CreatureScreenRules, RevealLightsUpThenOffersWorkAtTheStationItCameWith) {
    StartScreens();
    const std::string reveal = "Canvas/CreatureUnlockPopup/Root/Panel/Buttons/";
    auto station = Build(_stationDefinition, 4);
    // The challenge hears of the new creature once the reveal is up.
    std::vector<bool> revealOpenAtEvent;
    // The listener notes whether the reveal was visible at the moment of the signal, which cannot
    // be learned afterwards. It writes to the vector above by reference, so the vector is declared
    // first.
    auto heard =
        Architecture::Signals::SignalRegistry::Get<Architecture::Signals::SendChallengeStatistic>().AddListener(
            [&](World::TrackedGameStat stat) {
                if (stat == World::TrackedGameStat::CreaturesUnlocked)
                    revealOpenAtEvent.push_back(Visible("Canvas/CreatureUnlockPopup/Root"));
            });
    auto creature = Creatures::CreatureFactory::CreateAddAndNotify(_species, _traits[0], station);
    ASSERT_NE(creature, nullptr);
    // One entry that is true says two things: the signal came exactly once, and the reveal was
    // already open when it did. An empty list would mean that it never came.
    EXPECT_EQ(revealOpenAtEvent, std::vector<bool>{true});
    ASSERT_TRUE(Visible("Canvas/CreatureUnlockPopup/Root"));
    EXPECT_EQ(Platform::UiDriver::Find("Canvas/CreatureUnlockPopup/Root/Panel/TraitWindow/Traits")->ChildCount(),
              static_cast<int>(creature->OwnedTraits.size()));
    // 2.9 seconds are 174 frames and the 0.2 below adds 12, which puts the moment the buttons
    // appear between 2.9 and 3.1 seconds after the reveal.
    StepSeconds(2.9);
    EXPECT_FALSE(Visible(reveal + "EquipButton"));
    StepSeconds(0.2);
    ASSERT_TRUE(Visible(reveal + "EquipButton"));
    ASSERT_TRUE(Tap(reveal + "EquipButton"));
    // The button puts the creature to work at the station handed to the factory, without going
    // through the picker.
    EXPECT_EQ(station->GetCreature(), creature);
    EXPECT_FALSE(Visible("Canvas/CreatureUnlockPopup/Root"));

    // Without a station there is nothing to put it to work at.
    Creatures::CreatureFactory::CreateAddAndNotify(_species, nullptr, nullptr);
    // Well past the moment the buttons appear, so a hidden equip button means that it is not
    // offered, not that it is still to come.
    StepSeconds(3.5);
    EXPECT_TRUE(Visible(reveal + "CollectButton"));
    EXPECT_FALSE(Visible(reveal + "EquipButton"));
}

// A plain test without the fixture, since cleaning a name needs no scene or systems.
TEST(PlayerNameTest, IsTrimmedCutAndFreeOfControlAndDirectionCharacters) {
    struct Case {
        std::string Typed;
        std::string Clean;
    };
    // A tab becomes a space while a newline disappears, so the third case gives "P ip". The limit
    // of 24 counts characters, not bytes: 23 letters and one two-byte letter fit. The ends are
    // trimmed after the cut as well, so 23 letters, a space and a b are cut behind the space and
    // end as 23 letters. Markup is kept as typed, and a byte that is not valid UTF-8 is dropped.
    const std::vector<Case> cases{
        {"Pip", "Pip"},
        {"  Pip  ", "Pip"},
        {"P\ti\np", "P ip"},
        {std::string(30, 'a'), std::string(24, 'a')},
        {"<b>x</b>", "<b>x</b>"},
        {"\x7f\x01", ""},
        {std::string(23, 'a') + " b", std::string(23, 'a')},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {std::string(23, 'a') + "\xC3\xA9\xC3\xA9", std::string(23, 'a') + "\xC3\xA9"},
        {"ab\xFF"
         "c",
         "abc"},
        // Direction overrides, embeddings, isolates and marks would turn the text around it.
        {"\xE2\x80\xAEgip\xE2\x80\xAC", "gip"},
        {"a\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAD"
         "b",
         "ab"},
        {"a\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9"
         "b",
         "ab"},
        {"a\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C"
         "b",
         "ab"},
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},
    };
    // Some literals above are split in two because a hex escape takes in every hex digit that
    // follows; a b or c straight after it would become part of the number.
    for (const auto& c : cases) EXPECT_EQ(Creatures::PlayerName::Clean(c.Typed), c.Clean) << c.Typed;
}

}  // namespace
