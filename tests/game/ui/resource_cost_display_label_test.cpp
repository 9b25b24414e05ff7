/*
 * Checks the markup that ResourceCostDisplayLabel writes into the Label beside it, for a single
 * amount and for a list of amounts. The fixture builds a canvas with one "Price" object per test;
 * the tests call Set and read the label back. The first test also reads the text through UiDriver,
 * where a sprite tag appears as "[sprite n]".
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/screen_manager/element_test_support.h"
#include "game/ui/resource_cost_display_label.h"
#include "game/vocabulary/resource_type.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_driver.h"

using Inventory::ResourceType;
using UI::ResourceCostDisplayLabel;

namespace {

class ResourceCostDisplayLabelTest : public ElementTestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* canvas = ElementTestSupport::MakeCanvas();
        auto* object = ElementTestSupport::MakeRect("Price", canvas);
        label = object->AddComponent<Platform::Label>();
        // The label is not handed over here, so the component has to find the Label on its own
        // object.
        price = object->AddComponent<ResourceCostDisplayLabel>();
    }
    Platform::Label* label = nullptr;
    ResourceCostDisplayLabel* price = nullptr;
};

}  // namespace

TEST_F(ResourceCostDisplayLabelTest, OneAmountCarriesTheIconOfItsCurrency) {
    struct Case {
        ResourceType Type;
        int Amount;
        std::string Text;
        std::string Shown;
    };
    // This overload takes no kilo flag, yet 12345 is shortened: 12.345 thousand shows as 12.35k,
    // while 750 stays as it is.
    const std::vector<Case> cases = {
        {ResourceType::Currency, 750, "<sprite index=[0]> 750", "[sprite 0] 750"},
        {ResourceType::UnlockCurrency, 12, "<sprite index=[1]> 12", "[sprite 1] 12"},
        {ResourceType::PremiumCurrency, 25, "<sprite index=[2]> 25", "[sprite 2] 25"},
        {ResourceType::Currency, 12345, "<sprite index=[0]> 12.35k", "[sprite 0] 12.35k"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        price->Set(c.Type, c.Amount);
        EXPECT_EQ(label->Text(), c.Text);
        EXPECT_EQ(Platform::UiDriver::LabelText("Canvas/Price"), c.Shown);
    }
}

TEST_F(ResourceCostDisplayLabelTest, SeveralAmountsKeepTheirOrderAndEndEachPieceWithABlank) {
    using Amounts = std::vector<std::pair<ResourceType, int>>;
    struct Case {
        const char* Name;
        Amounts Given;
        bool Kilo;
        bool Lines;
        std::string Text;
    };
    // A blank ends each piece, the last one included, and IndividualLines adds a newline after
    // that blank. Without the kilo flag thousands are grouped, so 1500 gives "1,500 "; with it
    // 12345 gives "12.35k " and 3 stays "3 ".
    const std::vector<Case> cases = {
        {"grouped, one per line",
         {{ResourceType::Currency, 1500}, {ResourceType::PremiumCurrency, 3}},
         false,
         true,
         "<sprite index=[0]> 1,500 \n<sprite index=[2]> 3 \n"},
        {"kilo format on one line",
         {{ResourceType::PremiumCurrency, 3}, {ResourceType::Currency, 12345}},
         true,
         false,
         "<sprite index=[2]> 3 <sprite index=[0]> 12.35k "},
        {"grouped millions", {{ResourceType::UnlockCurrency, 2500000}}, false, false, "<sprite index=[1]> 2,500,000 "},
        {"empty", {}, true, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // One component serves the whole table, so the flag is written for each case, and before
        // Set, which builds the text.
        price->IndividualLines = c.Lines;
        price->Set(c.Given, c.Kilo);
        EXPECT_EQ(label->Text(), c.Text);
    }
    price->Hide();
    EXPECT_EQ(label->Text(), "");
}
