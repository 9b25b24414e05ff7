/*
 * Checks the cost display made of an icon and an amount: which sprite a currency gets, and when
 * the amount takes the colour for a price that cannot be paid. It asks the engine for the real
 * wallet and places the prices exactly at the balance and one above it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/engine.h"
#include "game/inventory/inventory_manager.h"
#include "game/screen_manager/element_test_support.h"
#include "game/ui/resource_cost_ui.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

using Inventory::ResourceType;
using UI::ResourceCostUI;

TEST(ResourceCostUITest, TheAmountTurnsRedOnlyWhenCheckedAndUnaffordable) {
    // There is no fixture here, so the runtime and the static state are reset by hand, before the
    // test and again at its end, to keep the wallet from reaching other tests.
    Platform::Runtime::Reset();
    Platform::StaticResets::ResetAll();
    auto* wallet = Architecture::Engine::Interface()->GetSystem<Inventory::InventoryManager>();
    ASSERT_NE(wallet, nullptr);
    wallet->AddResource(ResourceType::Currency, 2000, "TEST");
    wallet->AddResource(ResourceType::PremiumCurrency, 5, "TEST");
    // Read back after adding, so the limits hold whatever the wallet started with.
    const int gold = wallet->GetResource(ResourceType::Currency);
    const int gems = wallet->GetResource(ResourceType::PremiumCurrency);

    auto* object = ElementTestSupport::MakeRect("Cost", ElementTestSupport::MakeCanvas());
    auto* cost = object->AddComponent<ResourceCostUI>();
    // The component is given its image and label by hand, and both must be set before Setup is
    // called.
    cost->DisplayImage = ElementTestSupport::MakeRect("Icon", object)->AddComponent<Platform::Image>();
    cost->DisplayLabel = ElementTestSupport::MakeRect("Amount", object)->AddComponent<Platform::Label>();

    struct Case {
        ResourceType Type;
        int Amount;
        bool Validate;
        Platform::Color Colour;
        std::string Sprite;
    };
    // A price equal to the balance can still be paid; one more cannot. The third row has the price
    // of the second but no check, and so keeps the normal colour.
    const std::vector<Case> cases = {
        {ResourceType::Currency, gold, true, ResourceCostUI::AFFORDABLE, "Currency_Coin"},
        {ResourceType::Currency, gold + 1, true, ResourceCostUI::UNAFFORDABLE, "Currency_Coin"},
        {ResourceType::Currency, gold + 1, false, ResourceCostUI::AFFORDABLE, "Currency_Coin"},
        {ResourceType::PremiumCurrency, gems + 1, true, ResourceCostUI::UNAFFORDABLE, "Currency_Gem"},
        {ResourceType::PremiumCurrency, gems, true, ResourceCostUI::AFFORDABLE, "Currency_Gem"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Amount);
        // The same component serves all rows, so each call has to replace the colour and sprite of
        // the previous one.
        cost->Setup(c.Type, c.Amount, c.Validate);
        EXPECT_EQ(cost->DisplayLabel->Color, c.Colour);
        EXPECT_EQ(cost->DisplayImage->GetSprite()->Name, c.Sprite);
    }
    // Only the text is of interest here, so the check is off and the balance plays no part.
    cost->Setup(ResourceType::Currency, 12345, false);
    EXPECT_EQ(cost->DisplayLabel->Text(), "12.35k");
    Platform::Runtime::Reset();
    Platform::StaticResets::ResetAll();
}
