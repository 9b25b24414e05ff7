// A figure's cosmetic slots: a cosmetic with a placement of its own sits there in the slot it is
// worn in, and anything else at the slot's point.
#include <gtest/gtest.h>

#include "game/creatures/equipment_slot.h"
#include "game/scenes/creature_figure_templates.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace {

using Platform::Vector3;

class CreatureFigureTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Runtime::Reset(); }
    void TearDown() override { Platform::Runtime::Reset(); }
};

TEST_F(CreatureFigureTest, ACosmeticTakesItsOwnPlacementInTheSlotItIsWornIn) {
    auto* figure = Scenes::BuildCreatureFigure(nullptr, "Figure", "Body");
    struct Case {
        const char* Slot;
        const char* Asset;
        Vector3 Position;
        Vector3 Scale;
    };
    const Case cases[] = {
        {"Slot_Top", "Worn_FlowerCrown", {0, 0.05f, 0}, {1.1f, 1.1f, 1}},
        {"Slot_Back", "Worn_LanternPack", {0.1f, 0, 0}, {0.9f, 0.9f, 1}},
        {"Slot_Eye", "Worn_Monocle", {0.12f, 0, 0}, {0.5f, 0.5f, 1}},
        {"Slot_Mouth", "Worn_GoldenGrin", {0, 0, 0}, {1, 0.36f, 1}},
        {"Slot_Eye", "Worn_FlowerCrown", {0, 0, 0}, {1, 1, 1}},
        {"Slot_Top", "Worn_Party_Hat", {0, 0, 0}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        auto* slot = figure->Find(c.Slot)->GetComponent<Creatures::EquipmentSlot>();
        ASSERT_NE(slot, nullptr) << c.Slot;
        const auto placement = slot->GetTargetOffset(c.Asset);
        EXPECT_EQ(placement.Position, c.Position) << c.Slot << " " << c.Asset;
        EXPECT_EQ(placement.Scale, c.Scale) << c.Slot << " " << c.Asset;
    }
}

}  // namespace
