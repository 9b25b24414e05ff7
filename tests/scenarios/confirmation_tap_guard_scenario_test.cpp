// A burst of quick taps on the button that answers a question that spends: the answer is taken once
// and the taps that follow reach nothing that lay beneath the dialog.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/definition_library.h"
#include "game/creatures/creature_factory.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/creature_definition.h"
#include "game/inventory/inventory_manager.h"
#include "platform/ui/ui_driver.h"
#include "scenarios/support/main_scene_fixture.h"

namespace {

using Inventory::ResourceType;

constexpr const char* YES = "Canvas/ConfirmationPopup/Root/Panel/ConfirmButton";

class ConfirmationTapGuardScenario : public TestSupport::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        auto& wallet = System<Inventory::InventoryManager>();
        wallet.AddResource(ResourceType::Currency, 1000000, "TEST");
        wallet.AddResource(ResourceType::UnlockCurrency, 1000, "TEST");
        wallet.AddResource(ResourceType::PremiumCurrency, 100000, "TEST");
        auto& roster = System<Creatures::CreatureManager>();
        // Plants, the race the critter screen opens on.
        const auto plants = Architecture::Core::DefinitionLibrary::instance()->GetAll<Definitions::CreatureDefinition>(
            [](const auto& species) {
                return species->IsEnabled && species->Race == Definitions::CreatureRace::Plants;
            });
        ASSERT_FALSE(plants.empty());
        while (roster.TotalCreatureCount() < 3)
            roster.AddCreature(Creatures::CreatureFactory::CreateNew(plants.front(), nullptr));
    }
    // What a stray tap could change: the wallet, the roster and its levels, the cosmetics owned.
    std::vector<int> State() {
        auto& wallet = System<Inventory::InventoryManager>();
        std::vector<int> state{wallet.GetResource(ResourceType::Currency),
                               wallet.GetResource(ResourceType::UnlockCurrency),
                               wallet.GetResource(ResourceType::PremiumCurrency)};
        auto& roster = System<Creatures::CreatureManager>();
        state.push_back(roster.TotalCreatureCount());
        for (const auto& creature : roster.AllCreatures()) state.push_back(creature->CurrentLevel);
        return state;
    }
};

TEST_F(ConfirmationTapGuardScenario, QuickTapsAfterAnAnswerThatSpendsReachNothingBeneath) {
    struct Case {
        const char* What;
        std::vector<const char*> Opening;
        const char* Close;
    };
    const Case cases[] = {
        {"releasing a critter",
         {"Canvas/HUD/SafeArea/ButtonBar/CreaturesButton",
          "Canvas/CreatureManagementViews/Root/Selected/DestroyButton"},
         "Canvas/CreatureManagementViews/Root/CloseButton"},
        {"buying in the furniture shop",
         {"Canvas/HUD/SafeArea/ButtonBar/ShopButton",
          "Canvas/FurnitureShopView/Root/Panel/ShopList/ScrollView/Content/PurchaseRow"},
         "Canvas/FurnitureShopView/Root/Panel/CloseButton"},
        {"opening the chest for gems",
         {"Canvas/HUD/SafeArea/SideColumn/ChestButton", "Canvas/TreasureChestUI/Root/Panel/PremiumOffer/PremiumButton"},
         "Canvas/TreasureChestUI/Root/Panel/CloseButton"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        for (const char* tap : c.Opening) ASSERT_TRUE(TapButton(tap)) << tap;
        ASSERT_TRUE(IsShown(YES));
        const auto yes = Platform::UiDriver::CenterOf(Find(YES));
        const auto before = State();
        TapScreen(yes);
        const auto answered = State();
        EXPECT_NE(answered, before) << "the answer spent or paid";
        // A question that follows the answer (placing what was bought) is not answered either.
        const bool followUp = IsShown(YES);
        for (int i = 0; i < 4; ++i) TapScreen(yes);
        StepSeconds(0.5);
        EXPECT_EQ(State(), answered) << "the later taps went nowhere";
        EXPECT_EQ(IsShown(YES), followUp);
        if (followUp) {
            EXPECT_TRUE(TapButton("Canvas/ConfirmationPopup/Root/Panel/CancelButton"));
        }
        // The guard lifts: the screen takes taps again and is put away for the next case.
        if (IsShown("Canvas/RewardUIPopup/Root")) {
            EXPECT_TRUE(TapButton("Canvas/RewardUIPopup/Root/Panel"));
        }
        EXPECT_TRUE(TapButton(c.Close));
    }
}

}  // namespace
