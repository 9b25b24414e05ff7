/*
 * Tests two rows whose button depends on the state of the world: an ingredient can be clicked once
 * a structure that creates it stands, and a structure decoration until it has been placed. The
 * rows look at the world when SetUI runs, so the tests change the world first and then draw again.
 * One row object is reused throughout a test, so state left over from the target before would be
 * noticed.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/definitions/stat_modifier.h"
#include "game/scenes/row_templates.h"
#include "game/support/hud_fixture.h"
#include "game/ui/rows/decoration_slot_ui.h"
#include "game/ui/rows/recipe_list_item_ui.h"
#include "platform/ui/button.h"

namespace {

class IngredientAndDecorationRowsTest : public TestSupport::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        LoadCanvas([](Platform::GameObject& canvas) {
            Scenes::RowTemplates::IngredientRow(&canvas);
            Scenes::RowTemplates::DecorationSlot(&canvas);
        });
        _ingredient = Object("IngredientRow")->GetComponent<UI::RecipeListItemUI>();
        _decoration = Object("DecorationSlot")->GetComponent<UI::DecorationSlotUI>();
    }
    bool Clickable(Platform::GameObject* row) { return row->GetComponent<Platform::Button>()->IsInteractable(); }

    UI::RecipeListItemUI* _ingredient = nullptr;
    UI::DecorationSlotUI* _decoration = nullptr;
};

TEST_F(IngredientAndDecorationRowsTest, AnIngredientNeedsABuiltStationAndShowsItsBonuses) {
    auto* object = _ingredient->GetGameObject();
    _item->SellPriceBonus = 4;
    // The order matters: a station stays built for the rest of the test, so the two cases without
    // one must come first.
    const struct { bool Bonus, Built; } cases[] = {{false, false}, {true, false}, {true, true}, {false, true}};
    for (const auto& c : cases) {
        // Both modifiers carry the same 5.0; the statistic None alone makes the bonus label
        // disappear.
        _item->StatAdjuster =
            c.Bonus ? std::make_shared<Statistics::StatModifier>(Statistics::Statistic::AllSellPricesBoost, 5.0f, 0.0f)
                    : std::make_shared<Statistics::StatModifier>(Statistics::Statistic::None, 5.0f, 0.0f);
        // In the fourth case the station of the third still stands, so no second one is built.
        if (c.Built && !World().DoesOwnStructureThatCreatesItem(_item.get())) {
            ASSERT_NE(BuiltStation(), nullptr);
        }
        _ingredient->SetUI(_item);
        EXPECT_EQ(_ingredient->ItemBonusLabel->GetGameObject()->ActiveSelf(), c.Bonus);
        EXPECT_EQ(_ingredient->ItemBonusLabel->Text(), c.Bonus ? _item->StatAdjuster->GetDisplayString() : "");
        // The number is the SellPriceBonus set above, and it follows the sprite tag without a
        // blank.
        EXPECT_EQ(_ingredient->PriceLabel->Text(), "<sprite index=[0]>4");
        EXPECT_EQ(_ingredient->DisplayNameLabel->Text(), "Ether");
        EXPECT_EQ(_ingredient->IsActive(), c.Built);
        EXPECT_EQ(Clickable(object), c.Built);
        EXPECT_EQ(_ingredient->RequiresStationParent->ActiveSelf(), !c.Built);
    }
}

TEST_F(IngredientAndDecorationRowsTest, APlacedStructureDecorationIsMarkedAndRugsNeverAre) {
    auto* object = _decoration->GetGameObject();
    _plant->Category = Definitions::StructureCategory::Structure;
    _rug->Category = Definitions::StructureCategory::Rugs;
    _decoration->SetUI(_plant);
    EXPECT_TRUE(Clickable(object));
    EXPECT_FALSE(_decoration->AlreadyPlaced->ActiveSelf());

    // The cell is kept because the same slot is cleared at the end of the test.
    const auto cell = *World().FirstFreeStructureDecorationSlot();
    ASSERT_TRUE(World().AddDecorationStructure(cell, _plant));
    _decoration->SetUI(_plant);
    EXPECT_FALSE(Clickable(object));
    EXPECT_TRUE(_decoration->AlreadyPlaced->ActiveSelf());

    // Each rug goes to the next free slot. Even with three of them lying there the row stays
    // clickable, because rugs are not limited to one.
    for (int i = 0; i < 3; ++i) World().AddRug(*World().FirstFreeRugSlot(), _rug);
    _decoration->SetUI(_rug);
    EXPECT_TRUE(Clickable(object));
    EXPECT_FALSE(_decoration->AlreadyPlaced->ActiveSelf());

    _decoration->SetUI(_table);
    EXPECT_TRUE(Clickable(object));

    // The mark is not permanent: once the slot is empty, the next SetUI offers the plant again.
    ASSERT_TRUE(World().RemoveDecorationOnSlot(cell));
    _decoration->SetUI(_plant);
    EXPECT_TRUE(Clickable(object));
    EXPECT_FALSE(_decoration->AlreadyPlaced->ActiveSelf());
}

}  // namespace
