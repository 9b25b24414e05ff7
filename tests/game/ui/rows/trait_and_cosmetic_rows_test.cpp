/*
 * Shows the trait rows and the cosmetic row different data and reads back the text, image colour
 * and markers they display. The fixture creates one trait and one piece of equipment, then builds
 * three row templates on a single canvas. Data reaches a row through SetUI, Set or Refresh, so a
 * test changes the wallet or the definition first and calls one of these before it looks at the
 * row. Several tests feed the same row twice, which also checks that nothing from the earlier call
 * stays visible.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/scenes/row_templates.h"
#include "game/support/hud_fixture.h"
#include "game/ui/rows/equipment_slot_list_item_ui.h"
#include "game/ui/rows/trait_display_ui.h"
#include "game/ui/rows/trait_selection_display.h"

namespace {

using Platform::Color;

class TraitAndCosmeticRowsTest : public TestSupport::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // The 5 is the gain per level: at level 3 the row's text has to start with "+15% ".
        _trait = Trait(700, Statistics::Statistic::EtherProductionDecrease, 5);
        _hat = Add<Definitions::EquipmentDefinition>(710, "TopHat");
        _hat->DisplayName = "Top Hat";
        LoadCanvas([](Platform::GameObject& canvas) {
            Scenes::RowTemplates::TraitRow(&canvas);
            Scenes::RowTemplates::TraitSelectionRow(&canvas);
            Scenes::RowTemplates::EquipmentSlot(&canvas);
        });
        _cosmetic = Object("EquipmentSlot")->GetComponent<UI::EquipmentSlotListItemUI>();
    }
    // Adds to what the wallet already holds, so a caller that wants a total passes the difference.
    // The level is set after the copies because the wallet entry has to exist by then; with no
    // entry the level is ignored.
    void Own(int copies, int level) {
        for (int i = 0; i < copies; ++i) Wallet().AddEquipment(_hat);
        if (auto entry = Wallet().GetEquipment(_hat.get())) entry->CurrentLevel = level;
    }
    bool On(const Platform::Ref<Platform::GameObject>& object) { return object->ActiveSelf(); }

    std::shared_ptr<Definitions::TraitDefinition> _trait;
    std::shared_ptr<Definitions::EquipmentDefinition> _hat;
    UI::EquipmentSlotListItemUI* _cosmetic = nullptr;
};

TEST_F(TraitAndCosmeticRowsTest, TraitTextsTakeTheLastLevelGivenAndAnEmptySlotInvitesANewTrait) {
    auto* row = Object("TraitRow")->GetComponent<UI::TraitDisplayUI>();
    row->SetUI(_trait);
    EXPECT_EQ(row->DisplayNameLabel->Text(), _trait->GetDisplayString(1));
    row->SetUI(_trait, ScreenManager::ViewData(3));
    EXPECT_EQ(row->DisplayNameLabel->Text().rfind("+15% ", 0), 0u) << row->DisplayNameLabel->Text();
    // With two numbers in the view data the later one is the level, so 2 and 3 give the text of
    // level 3.
    row->SetUI(_trait, ScreenManager::ViewData(2, 3));
    EXPECT_EQ(row->DisplayNameLabel->Text(), _trait->GetDisplayString(3));
    // An enumeration value is not a level.
    row->SetUI(_trait, ScreenManager::ViewData(Definitions::CreatureRace::Fungi));
    EXPECT_EQ(row->DisplayNameLabel->Text(), _trait->GetDisplayString(1));

    auto* slot = Object("TraitSelectionRow")->GetComponent<UI::TraitSelectionDisplay>();
    slot->SetUI(nullptr, ScreenManager::ViewData());
    EXPECT_EQ(slot->DisplayNameLabel->Text(), "Find a new trait");
    // The slot that has just shown the invitation must replace it with the trait's text at level
    // 4.
    slot->SetUI(_trait, ScreenManager::ViewData(4));
    EXPECT_EQ(slot->DisplayNameLabel->Text(), _trait->GetDisplayString(4));
}

TEST_F(TraitAndCosmeticRowsTest, ACosmeticRowShowsOwnershipProgressAndMarkersAndClearsWhatItDoesNotShow) {
    // Nothing is in the wallet yet, so the row has to hide the name, black out the image and show
    // the padlock.
    _cosmetic->SetUI(_hat);
    EXPECT_EQ(_cosmetic->DisplayImage->Color, Color::Black());
    EXPECT_EQ(_cosmetic->DisplayNameLabel->Text(), "????");
    EXPECT_TRUE(On(_cosmetic->Padlock));
    EXPECT_FALSE(On(_cosmetic->PreviewButton));
    EXPECT_FALSE(_cosmetic->Slider->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(On(_cosmetic->CanUpgrade));
    EXPECT_EQ(_cosmetic->AmountLabel->Text(), "");

    // Copies are added in turn: 15, then 25, at cosmetic level 2.
    const struct {
        int Copies;
        const char* Amount;
        bool CanUpgrade;
    } cases[] = {{15, "15/20", false}, {25, "25/20", true}};
    int owned = 0;
    for (const auto& c : cases) {
        // The first pass adds 15 copies and the second 25 - 15 = 10. At level 2 the row needs 20,
        // so 15 is short of an upgrade and 25 is enough.
        Own(c.Copies - owned, 2);
        owned = c.Copies;
        _cosmetic->SetUI(_hat);
        EXPECT_EQ(_cosmetic->DisplayImage->Color, Color::White());
        EXPECT_EQ(_cosmetic->DisplayNameLabel->Text(), "Top Hat");
        EXPECT_FALSE(On(_cosmetic->Padlock));
        EXPECT_TRUE(On(_cosmetic->PreviewButton));
        EXPECT_TRUE(_cosmetic->Slider->GetGameObject()->ActiveSelf());
        EXPECT_EQ(_cosmetic->AmountLabel->Text(), c.Amount);
        EXPECT_EQ(On(_cosmetic->CanUpgrade), c.CanUpgrade) << c.Amount;
        EXPECT_EQ(_cosmetic->Slider->MaxValue(), 20.0f);
    }
    // Reused for a cosmetic never owned, the row keeps none of those counts.
    auto other = Add<Definitions::EquipmentDefinition>(711, "Monocle");
    _cosmetic->SetUI(other);
    EXPECT_EQ(_cosmetic->AmountLabel->Text(), "");
    EXPECT_FALSE(On(_cosmetic->CanUpgrade));
}

TEST_F(TraitAndCosmeticRowsTest, OneOfAKindOrDefaultCosmeticsShowNoPreviewOrProgress) {
    Own(1, 1);
    // Being unlocked is not enough for a preview or a progress bar: a cosmetic limited to one copy
    // has nothing further to collect.
    _hat->MaximumAllowedToOwn = 1;
    _cosmetic->SetUI(_hat);
    EXPECT_FALSE(On(_cosmetic->PreviewButton));
    EXPECT_FALSE(_cosmetic->Slider->GetGameObject()->ActiveSelf());
    _hat->MaximumAllowedToOwn = 100;
    _hat->UnlockedByDefault = true;
    // Refresh takes no argument, so the row has to reread the definition it was last given and
    // notice the two changed fields.
    _cosmetic->Refresh();
    EXPECT_FALSE(On(_cosmetic->PreviewButton));
    EXPECT_FALSE(_cosmetic->Slider->GetGameObject()->ActiveSelf());

    _cosmetic->Set(_hat, true);
    EXPECT_TRUE(On(_cosmetic->EquippedImage));
    // Clearing the equipped marker leaves ownership alone, which is why HasUnlocked still holds
    // afterwards.
    _cosmetic->SetEquipped(false);
    EXPECT_FALSE(On(_cosmetic->EquippedImage));
    EXPECT_TRUE(_cosmetic->HasUnlocked());
}

TEST_F(TraitAndCosmeticRowsTest, AnEntryWithNoCopiesLooksUnownedButWeighsItsProgress) {
    Own(1, 1);
    // The entry stays in the wallet with a count of zero. Name, padlock and preview follow the
    // count, while the slider follows the presence of the entry, so it stays visible here but is
    // hidden for a cosmetic that has no entry.
    Wallet().GetEquipment(_hat.get())->TotalUnlocked = 0;
    _cosmetic->SetUI(_hat);
    EXPECT_EQ(_cosmetic->DisplayNameLabel->Text(), "????");
    EXPECT_TRUE(On(_cosmetic->Padlock));
    EXPECT_FALSE(On(_cosmetic->PreviewButton));
    EXPECT_FALSE(On(_cosmetic->CanUpgrade));
    EXPECT_TRUE(_cosmetic->Slider->GetGameObject()->ActiveSelf());
}

}  // namespace
