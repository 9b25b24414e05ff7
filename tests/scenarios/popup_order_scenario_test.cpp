// Which popup stands in front and takes the taps, and what comes back when a screen closes, through
// taps on the workshop's own buttons.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/architecture/definition_library.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/creature_definition.h"
#include "game/inventory/creature_reward.h"
#include "game/screens/progress/single_workshop_reward_ui.h"
#include "game/screens/progress/workshop_reward_popup.h"
#include "game/world/workshop.h"
#include "game/world/workshop_level_reward.h"
#include "game/world/workshop_reward_manager.h"
#include "scenarios/support/main_scene_fixture.h"

namespace {

// Whether a screen is open is asked of its Root object. Components such as WorkshopRewardPopup are
// looked up on the object above it.
constexpr const char* PACK_SHOP = "Canvas/ShopView/Root";
constexpr const char* PACK_SHOP_CLOSE = "Canvas/ShopView/Root/Panel/CloseButton";
// Only the list's content is named here. The tests append the row and button, through std::string
// because two C strings cannot be added.
constexpr const char* SPECIALS = "Canvas/ShopView/Root/Panel/Specials/ScrollView/Content";
constexpr const char* PREVIEW = "Canvas/CosmeticsPreviewPopup/Root";
constexpr const char* PREVIEW_CLOSE = "Canvas/CosmeticsPreviewPopup/Root/Panel/CloseButton";

// TapButton doubles as the probe for order: it returns false when the button cannot be reached, so
// a false on a button behind a popup and a true after that popup closes prove who was in front.
class PopupOrderScenario : public TestSupport::MainSceneFixture {
protected:
    // Adds a creature only to an empty roster, so it never makes a second one.
    void GiveACreature() {
        auto& roster = System<Creatures::CreatureManager>();
        if (roster.TotalCreatureCount() == 0) roster.AddCreature(std::make_shared<Creatures::Creature>());
    }
};

TEST_F(PopupOrderScenario, TheStarterPacksCosmeticPreviewOpensInFrontOfThePackList) {
    GiveACreature();
    ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/SideColumn/GemShopButton"));
    ASSERT_TRUE(IsShown(PACK_SHOP));
    ASSERT_TRUE(TapButton(std::string(SPECIALS) + "/PackRow/PreviewButton"));
    ASSERT_TRUE(IsShown(PREVIEW));
    // Had this tap gone through, the pack list would close here and the last tap of the test would
    // fail too.
    EXPECT_FALSE(TapButton(PACK_SHOP_CLOSE)) << "the pack list lies under the preview";
    ASSERT_TRUE(TapButton(PREVIEW_CLOSE));
    EXPECT_FALSE(IsShown(PREVIEW));
    EXPECT_TRUE(TapButton(PACK_SHOP_CLOSE));
}

TEST_F(PopupOrderScenario, ACreatureFromTheRewardTrackIsRevealedInFrontOfTheTrack) {
    auto& workshop = System<World::Workshop>();
    // The cap of 100000 rounds ends the loop even if the level never moves.
    for (int i = 0; i < 100000 && workshop.CurrentLevel() < 2; ++i) workshop.Xp->AddXp(10);
    auto& track = System<World::WorkshopRewardManager>();
    ASSERT_FALSE(track.LevelRewards.Empty());
    const auto species = Architecture::Core::DefinitionLibrary::instance()->GetAll<Definitions::CreatureDefinition>();
    ASSERT_FALSE(species.empty());
    auto& firstLevel = track.LevelRewards.begin()->second;
    // The first level's list is replaced before the popup opens, so its one entry is a creature
    // and the first cell found below belongs to it.
    firstLevel = {
        std::make_shared<World::WorkshopLevelReward>(std::make_shared<Inventory::CreatureReward>(species.front()))};

    ASSERT_TRUE(TapButton("Canvas/WorkshopLevel/LevelButton"));
    ASSERT_TRUE(IsShown("Canvas/WorkshopRewardPopup/Root"));
    auto* popup = Find("Canvas/WorkshopRewardPopup")->GetComponent<UI::WorkshopRewardPopup>();
    // Takes the first level's row and the first reward cell inside it.
    auto* cell = popup->RewardParent->Children().front()->GetComponentInChildren<UI::SingleWorkshopRewardUI>();
    ASSERT_NE(cell, nullptr);
    // The new name lets TapButton find exactly this cell's button without a path through the rows.
    cell->CollectButton->GetGameObject()->Name = "CreatureCollect";
    ASSERT_TRUE(TapButton("CreatureCollect"));
    ASSERT_TRUE(IsShown("Canvas/CreatureUnlockPopup/Root"));
    EXPECT_FALSE(TapButton("Canvas/WorkshopRewardPopup/Root/Panel/CloseButton"))
        << "the track cannot be closed (nor a review asked) behind the reveal";
    // The reveal's collect button need not be there at once, so the test waits for it, at most 600
    // steps.
    ASSERT_TRUE(
        StepUntil([this] { return IsShown("Canvas/CreatureUnlockPopup/Root/Panel/Buttons/CollectButton"); }, 600));
    ASSERT_TRUE(TapButton("Canvas/CreatureUnlockPopup/Root/Panel/Buttons/CollectButton"));
    EXPECT_TRUE(TapButton("Canvas/WorkshopRewardPopup/Root/Panel/CloseButton"));
}

// The furniture shop closed by its own button stays closed whatever screen closes next.
TEST_F(PopupOrderScenario, AClosedFurnitureShopIsNotBroughtBackByClosingTheNextScreen) {
    struct Case {
        const char* HudButton;
        const char* Screen;
        const char* Close;
    };
    const Case cases[] = {
        {"Canvas/HUD/SafeArea/ButtonBar/BuildButton", "Canvas/StructureView/Root",
         "Canvas/StructureView/Root/CloseButton"},
        {"Canvas/HUD/SafeArea/ButtonBar/CreaturesButton", "Canvas/CreatureManagementViews/Root",
         "Canvas/CreatureManagementViews/Root/CloseButton"},
    };
    GiveACreature();
    // The cases share one session, so each must leave its screen closed for the next round's shop
    // button to be tapped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Screen);
        ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/ButtonBar/ShopButton"));
        ASSERT_TRUE(IsShown("Canvas/FurnitureShopView/Root"));
        ASSERT_TRUE(TapButton("Canvas/FurnitureShopView/Root/Panel/CloseButton"));
        ASSERT_TRUE(TapButton(c.HudButton));
        ASSERT_TRUE(IsShown(c.Screen));
        ASSERT_TRUE(TapButton(c.Close));
        EXPECT_FALSE(IsShown(c.Screen));
        EXPECT_FALSE(IsShown("Canvas/FurnitureShopView/Root")) << "the workshop shows, not the shop";
    }
}

// Holds back the automatic start, so a test can put its own shop settings in place before it calls
// Boot itself.
class CosmeticPreviewScenario : public PopupOrderScenario {
protected:
    bool AutoBoot() const override { return false; }
};

// Each pack previews its own reward: a pack whose reward is no cosmetic shows nothing, never the
// cosmetic of the pack previewed before.
TEST_F(CosmeticPreviewScenario, APackWhoseRewardIsNoCosmeticClosesThePreviewInsteadOfShowingTheLastOne) {
    // The hat goes into the special packs and the bookshelf into the regular ones, so each list
    // has one PackRow. The hat is previewed first so that there is an earlier cosmetic that could
    // wrongly come back.
    Services().RemoteSettings->AnswerTexts({{"IAPSettings", R"({"NewPlayerSpecialPurchases": [
        {"Id": "hat", "PackageName": "Hat Pack", "RewardDefinitionName": "TopKittenHat", "Payouts": {"3": 10}}],
        "RegularPurchases": [
        {"Id": "shelf", "PackageName": "Shelf Pack", "RewardDefinitionName": "Bookshelf", "Payouts": {"3": 10}}]})"}});
    ASSERT_TRUE(Boot());
    GiveACreature();
    ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/SideColumn/GemShopButton"));
    ASSERT_TRUE(TapButton(std::string(SPECIALS) + "/PackRow/PreviewButton"));
    ASSERT_TRUE(IsShown(PREVIEW)) << "the hat is previewed";
    ASSERT_TRUE(TapButton(PREVIEW_CLOSE));
    // The tap itself must succeed: the button is there and takes the press, and the preview still
    // stays closed.
    ASSERT_TRUE(TapButton("Canvas/ShopView/Root/Panel/Regular/ScrollView/Content/PackRow/PreviewButton"));
    EXPECT_FALSE(IsShown(PREVIEW)) << "a bookshelf is no cosmetic to wear";
    EXPECT_TRUE(TapButton(PACK_SHOP_CLOSE));
}

}  // namespace
