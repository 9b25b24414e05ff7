/*
 * Feeds creatures and species to five kinds of row, from the picker to the bestiary, and reads
 * back their labels, images and markers. The rows stand on one canvas; a test fetches its row by
 * name and calls SetUI. SetUI accepts different kinds of target, so some tests hand a row
 * something it cannot draw. When a creature's state changes, the tests call SetUI again before
 * they look at the row.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/ui/level_pips.h"

#include "game/scenes/row_templates.h"
#include "game/support/hud_fixture.h"
#include "game/ui/rows/bestiary_slot_ui.h"
#include "game/ui/rows/character_list_ui.h"
#include "game/ui/rows/character_slot_list_ui.h"
#include "game/ui/rows/creature_slot_ui.h"
#include "game/ui/rows/full_creature_slot_ui.h"
#include "platform/ui/ui_driver.h"

namespace {

using Platform::Color;

class CreatureRowsTest : public TestSupport::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        auto sprite = std::make_shared<Platform::Sprite>();
        sprite->Name = "Creature_LilyPlant";
        // The fixture's own species gets a known sprite and name, so the creatures made by
        // OwnedCreature show as "Lily".
        _species->DisplaySprite = sprite;
        _species->DisplayName = "Lily";
        // A second species of another race: it serves as a target that is no creature, and as the
        // definition of a creature without a custom name.
        _ghost = Add<Definitions::CreatureDefinition>(301, "Ghost");
        _ghost->Race = Definitions::CreatureRace::Ghosts;
        LoadCanvas([](Platform::GameObject& canvas) {
            Scenes::RowTemplates::FullCreatureSlot(&canvas);
            Scenes::RowTemplates::CharacterListRow(&canvas);
            Scenes::RowTemplates::CharacterSlotListRow(&canvas);
            Scenes::RowTemplates::CreatureSlot(&canvas);
            Scenes::RowTemplates::BestiarySlot(&canvas);
        });
    }
    template <class T>
    T* Row(const char* name) {
        return Object(name)->GetComponent<T>();
    }
    std::shared_ptr<Definitions::CreatureDefinition> _ghost;
};

TEST_F(CreatureRowsTest, ThePickerRowLightsOneLevelIconPerLevel) {
    auto* row = Row<UI::FullCreatureSlotUI>("FullCreatureSlot");
    const int icons = Scenes::RowTemplates::LEVEL_ICONS;
    // A level of 3 lights the icons 0, 1 and 2. The last value lies above the number of icons: all
    // are lit then, and the row must not reach past the last one.
    for (int level : {1, 3, icons, icons + 4}) {
        auto creature = OwnedCreature({}, level);
        row->SetUI(creature);
        for (int i = 0; i < icons; ++i)
            EXPECT_EQ(row->LevelIcons[i]->Color, i < level ? UI::LevelPips::LIT : UI::LevelPips::UNLIT)
                << "level " << level << " icon " << i;
        EXPECT_EQ(row->DisplayNameLabel->Text(), "Lily");
        EXPECT_EQ(row->DisplayImage->GetSprite(), _species->DisplaySprite);
    }
}

TEST_F(CreatureRowsTest, InspectTellsOnlyWhenSomeoneListensAndTheTargetIsACreature) {
    auto* row = Row<UI::FullCreatureSlotUI>("FullCreatureSlot");
    auto creature = OwnedCreature({});
    row->SetUI(creature);
    // Nobody listens yet, so this click has to pass without effect. The same click is repeated
    // once a listener is there.
    Platform::UiDriver::Click(Object("FullCreatureSlot/InspectButton"));
    std::shared_ptr<Creatures::Creature> inspected;
    auto listening =
        row->OnInspected.AddListener([&](const std::shared_ptr<Creatures::Creature>& c) { inspected = c; });
    Platform::UiDriver::Click(Object("FullCreatureSlot/InspectButton"));
    EXPECT_EQ(inspected, creature);
    // Cleared so that a call for the species would show. The row's target is now a definition and
    // not a creature, and Inspect must keep silent.
    inspected = nullptr;
    row->SetUI(_ghost);
    row->Inspect();
    EXPECT_EQ(inspected, nullptr);
}

TEST_F(CreatureRowsTest, ManagementRowsShowNamesRaceAndWork) {
    auto creature = OwnedCreature({});
    creature->CustomName = "Sprout <b>";
    auto* list = Row<UI::CharacterListUI>("CharacterListRow");
    list->SetUI(creature);
    EXPECT_EQ(list->NameLabel->Text(), "Sprout <b>");
    EXPECT_FALSE(list->NameLabel->RichText()) << "player names are shown as written";

    auto* slot = Row<UI::CharacterSlotListUI>("CharacterSlotListRow");
    slot->SetUI(creature);
    EXPECT_EQ(slot->DisplayNameLabel->Text(), "Sprout <b>");
    EXPECT_EQ(slot->RaceLabel->Text(), "Plants");
    EXPECT_FALSE(slot->IsOnStationImage->ActiveSelf());
    EXPECT_EQ(slot->ShownCreature(), creature);
    auto station = BuiltStation();
    station->AssignCreature(creature);
    // Drawn again, since the station marker is read here after the creature was assigned.
    slot->SetUI(creature);
    EXPECT_TRUE(slot->IsOnStationImage->ActiveSelf());

    auto ghost = OwnedCreature({});
    // The creature starts as a Lily and gets its species swapped, so both race and name have to
    // come from the definition at the time of SetUI.
    ghost->Definition = _ghost;
    slot->SetUI(ghost);
    EXPECT_EQ(slot->RaceLabel->Text(), "Ghosts");
    EXPECT_EQ(slot->DisplayNameLabel->Text(), "Ghost") << "no custom name: the species' name";

    auto* small = Row<UI::CreatureSlotUI>("CreatureSlot");
    // The extra value is of no use to this row and must not disturb the target.
    small->SetUI(ghost, ScreenManager::ViewData(5));
    EXPECT_EQ(small->Target, ghost);
}

TEST_F(CreatureRowsTest, ARowGivenSomethingElseOnlyTakesItAsTarget) {
    auto creature = OwnedCreature({});
    auto* slot = Row<UI::CharacterSlotListUI>("CharacterSlotListRow");
    slot->SetUI(creature);
    slot->Select();
    // An item is no creature: the row takes it as target and drops the selection, but keeps the
    // drawn text. Target and label then disagree, so the label cannot be used to tell what the row
    // holds.
    slot->SetUI(_item);
    EXPECT_EQ(slot->Target, _item);
    EXPECT_FALSE(slot->IsSelected());
    EXPECT_EQ(slot->DisplayNameLabel->Text(), "Lily");
}

TEST_F(CreatureRowsTest, ABestiarySpeciesIsASilhouetteUntilOwned) {
    auto* row = Row<UI::BestiarySlotUI>("BestiarySlot");
    row->SetUI(_species);
    EXPECT_EQ(row->DisplayImage->Color, Color::Black());
    auto creature = OwnedCreature({});
    row->SetUI(_species);
    EXPECT_EQ(row->DisplayImage->Color, Color::White());
    EXPECT_EQ(row->DisplayImage->GetSprite(), _species->DisplaySprite);
    // With its last creature gone the species turns black again, so the tint follows what the
    // roster holds now and not what was once owned.
    Roster().RemoveCreature(creature);
    row->SetUI(_species);
    EXPECT_EQ(row->DisplayImage->Color, Color::Black());
}

}  // namespace
