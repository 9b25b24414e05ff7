// A figure's cosmetic slots: a cosmetic with a placement of its own sits there in the slot it is
// worn in, and anything else at the slot's point.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/creatures/equipment_slot.h"
#include "game/creatures/figure_slot_layout.h"
#include "game/scenes/creature_figure_templates.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace {

using Definitions::EquipSlotType;
using Platform::Vector3;

// Resets the runtime before and after, so that figures built by one test, which the tests do not
// delete themselves, are not carried into another.
class CreatureFigureTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Runtime::Reset(); }
    void TearDown() override { Platform::Runtime::Reset(); }
};

TEST_F(CreatureFigureTest, ACosmeticTakesItsOwnPlacementInTheSlotItIsWornIn) {
    auto* figure = Scenes::BuildCreatureFigure(nullptr, "Figure", "Body");
    auto* layout = figure->GetComponent<Creatures::FigureSlotLayout>();
    ASSERT_NE(layout, nullptr);
    struct Case {
        EquipSlotType Slot;
        const char* Asset;
        Vector3 Position;
        Vector3 Scale;
    };
    // The first four cosmetics have a placement for the slot given. The last two fall back to no
    // offset and a scale of 1: Worn_FlowerCrown has a placement in the Top slot but not in the Eye
    // slot, and Worn_Party_Hat has none for Top.
    const Case cases[] = {
        {EquipSlotType::Top, "Worn_FlowerCrown", {0, 0.05f, 0}, {1.1f, 1.1f, 1}},
        {EquipSlotType::Back, "Worn_LanternPack", {0.1f, 0, 0}, {0.9f, 0.9f, 1}},
        {EquipSlotType::Eye, "Worn_Monocle", {0.12f, 0, 0}, {0.5f, 0.5f, 1}},
        {EquipSlotType::Mouth, "Worn_GoldenGrin", {0, 0, 0}, {1, 0.36f, 1}},
        {EquipSlotType::Eye, "Worn_FlowerCrown", {0, 0, 0}, {1, 1, 1}},
        {EquipSlotType::Top, "Worn_Party_Hat", {0, 0, 0}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        auto* slot = layout->SlotOf(c.Slot);
        // The slot number is printed because an enum class has no text form of its own.
        ASSERT_NE(slot, nullptr) << static_cast<int>(c.Slot);
        const auto placement = slot->GetTargetOffset(c.Asset);
        EXPECT_EQ(placement.Position, c.Position) << c.Asset;
        EXPECT_EQ(placement.Scale, c.Scale) << c.Asset;
    }
}

// Gives the names in the order in which the slots are found under the figure. The tests below use
// this order to tell which slot was made first.
std::vector<std::string> SlotNames(const Platform::GameObject& figure) {
    std::vector<std::string> names;
    for (auto* slot : figure.GetComponentsInChildren<Creatures::EquipmentSlot>(true))
        names.push_back(slot->GetGameObject()->Name);
    return names;
}

TEST_F(CreatureFigureTest, AFigureMakesEachSlotOnceUnderItsName) {
    auto* figure = Scenes::BuildCreatureFigure(nullptr, "Figure", "Body");
    auto* layout = figure->GetComponent<Creatures::FigureSlotLayout>();
    // A new figure has a layout but no slots yet; a slot is made when it is first asked for.
    EXPECT_TRUE(SlotNames(*figure).empty());
    auto* eye = layout->SlotOf(EquipSlotType::Eye);
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->GetGameObject()->Parent(), figure);
    // Asking again gives the same object, so callers may keep asking without piling up slots.
    EXPECT_EQ(layout->SlotOf(EquipSlotType::Eye), eye);
    // Makes the slots still missing and keeps the one already there. Eye was asked for first, so
    // it leads the list below and the other five follow in layout order.
    layout->MakeAll();
    EXPECT_EQ(layout->SlotOf(EquipSlotType::Eye), eye);
    EXPECT_EQ(SlotNames(*figure),
              (std::vector<std::string>{"Slot_Eye", "Slot_Top", "Slot_Body", "Slot_Back", "Slot_Brow", "Slot_Mouth"}));
}

// With no slot asked for beforehand, the order is purely that of the layout, and Eye comes fourth
// instead of first.
TEST_F(CreatureFigureTest, MakingAllSlotsOfANewFigureFollowsTheLayout) {
    auto* figure = Scenes::BuildCreatureFigure(nullptr, "Figure", "Body");
    figure->GetComponent<Creatures::FigureSlotLayout>()->MakeAll();
    EXPECT_EQ(SlotNames(*figure),
              (std::vector<std::string>{"Slot_Top", "Slot_Body", "Slot_Back", "Slot_Eye", "Slot_Brow", "Slot_Mouth"}));
}

TEST_F(CreatureFigureTest, LayoutWithoutASlotTypeMakesNoneOfIt) {
    // Being static, the table outlives the layout, which matters if Entries refers to it without
    // copying it.
    static constexpr Creatures::FigureSlotLayout::Entry TOP_ONLY[]{
        {EquipSlotType::Top, "Slot_Top", {0, 0.5f, 0}, {{0.5f, 0.5f}, 14}, {}}};
    auto* figure = Platform::GameObject::Create("Figure");
    auto* layout = figure->AddComponent<Creatures::FigureSlotLayout>();
    layout->Entries = TOP_ONLY;
    EXPECT_FALSE(layout->Has(EquipSlotType::Back));
    // A type that is not in the entries gives null and creates no object, so callers must check
    // the result.
    EXPECT_EQ(layout->SlotOf(EquipSlotType::Back), nullptr);
    layout->MakeAll();
    // Counts the children after MakeAll, so a slot made by mistake for the absent Back type would
    // show here as a second child.
    EXPECT_EQ(figure->ChildCount(), 1);
    auto* top = layout->SlotOf(EquipSlotType::Top);
    ASSERT_NE(top, nullptr);
    // Position and sorting order come straight from the entry: 0.5 up and order 14.
    EXPECT_EQ(top->GetTransform().LocalPosition, Vector3(0, 0.5f, 0));
    EXPECT_EQ(top->Look.SortingOrder, 14);
}

}  // namespace
