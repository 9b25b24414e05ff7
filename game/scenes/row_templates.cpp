/*
 * Builds the rows that fill the game's lists, each a plate with a row component whose labels,
 * icons and markers are wired into its fields. Row makes the object, plate and component;
 * CreatureTile adds a portrait and a frame on top of that; Bar, Marker, SelectedFrame and
 * CollectButton make the recurring parts. Labels for data start empty and markers and frames start
 * hidden, so a row says nothing specific until its component is filled. Buttons inside a row are
 * bound here to the component, while the click on a whole row is left to the list.
 */
#include "game/scenes/row_templates.h"

#include <string>

#include "game/scenes/kit/widget_kit.h"
#include "game/ui/level_pips.h"
#include "game/ui/rows/bestiary_slot_ui.h"
#include "game/ui/rows/challenge_list_display_ui.h"
#include "game/ui/rows/character_list_ui.h"
#include "game/ui/rows/character_slot_list_ui.h"
#include "game/ui/rows/creature_slot_ui.h"
#include "game/ui/rows/decoration_slot_ui.h"
#include "game/ui/rows/equipment_slot_list_item_ui.h"
#include "game/ui/rows/full_creature_slot_ui.h"
#include "game/ui/rows/mailbox_list_ui.h"
#include "game/ui/rows/recipe_list_item_ui.h"
#include "game/ui/rows/trait_display_ui.h"
#include "game/ui/rows/trait_selection_display.h"
#include "platform/ui/slider.h"

namespace Scenes {

namespace {

using Platform::GameObject;
using Platform::Vector2;

// Width shared by the full-width rows. The tiles pass their own smaller sizes instead.
constexpr float WIDE = 860;

// The row object: a plate of its own size with the row component; clickable rows get a button
// (the list binds its click).
template <class T>
T* Row(const std::string& name, GameObject* parent, Vector2 size, bool clickable) {
    // Anchored to the parent's upper left corner. T is added once the plate and any button are on
    // the object, and the caller gets the component back, so builders go through GetGameObject to
    // add children.
    auto* object = Kit::Placed(name, parent, {0, 1}, size);
    Kit::Plate(object, Kit::PANEL);
    if (clickable) object->AddComponent<Platform::Button>();
    return object->AddComponent<T>();
}

// The translucent frame covers the whole row, so it must not take raycasts: otherwise it could
// block the buttons inside a selected row, such as Info or the preview. It starts hidden and is
// handed back for the component's Selected field.
GameObject* SelectedFrame(GameObject* row) {
    auto* frame = Kit::Stretched("Selected", row);
    Kit::Plate(frame, {1.0f, 0.85f, 0.3f, 0.35f})->RaycastTarget = false;
    frame->SetActive(false);
    return frame;
}

// Dark ink on the green: light letters on it are too faint to read.
Platform::Button* CollectButton(GameObject* row) {
    // The click is left unbound because the row types collect through different methods: Collect
    // for a challenge, CollectMail for a mail.
    auto* button = Kit::PlateButton("CollectButton", row, {0.87f, 0.24f}, {180, 64}, {0, 0}, Kit::GO);
    Kit::Text("Label", button->GetGameObject(), {0.5f, 0.5f}, {180, 60}, {0, 0}, "Collect", Kit::SMALL_TEXT, Kit::INK);
    return button;
}

// A captioned plate that starts hidden until the row's component shows it. The plate ignores
// raycasts, so it does not catch taps meant for what lies under it.
GameObject* Marker(const std::string& name, GameObject* row, Vector2 anchor, Vector2 size, Platform::Color color,
                   const std::string& text) {
    auto* marker = Kit::Placed(name, row, anchor, size);
    Kit::Plate(marker, color)->RaycastTarget = false;
    // Dark letters on a light plate, light ones on a dark plate.
    const float lightness = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
    // Green weighs most in the lightness: pure green gives 0.7152 and gets dark ink, pure blue
    // gives 0.0722 and gets light ink. Alpha plays no part, so a nearly transparent plate is
    // judged as if it were solid.
    Kit::Text("Label", marker, {0.5f, 0.5f}, size, {0, 0}, text, Kit::FINE_TEXT,
              lightness > 0.35f ? Kit::INK : Kit::LIGHT_INK);
    marker->SetActive(false);
    return marker;
}

// A slider used for display only: it drives the stretched fill through FillRect, and Interactable
// is off so a drag cannot change the progress. Neither plate takes raycasts, which leaves a tap on
// the bar to the row.
Platform::Slider* Bar(GameObject* row, Vector2 anchor, Vector2 size) {
    auto* object = Kit::Placed("Progress", row, anchor, size);
    Kit::Plate(object, Kit::TRACK)->RaycastTarget = false;
    auto* fill = Kit::Stretched("Fill", object);
    Kit::Plate(fill, Kit::GO)->RaycastTarget = false;
    auto* slider = object->AddComponent<Platform::Slider>();
    slider->FillRect = fill->GetComponent<Platform::RectTransform>();
    slider->Interactable = false;
    return slider;
}

// A creature tile: portrait above the name.
template <class T>
T* CreatureTile(const std::string& name, GameObject* parent, Vector2 size) {
    // The portrait is a square 40 units narrower than the tile: 160 for a tile 200 wide, 120 for
    // one 160 wide. Height does not enter, so a taller tile gains room for text. The frame is
    // added before any labels of the caller, which therefore come later among the children.
    auto* row = Row<T>(name, parent, size, true);
    auto* object = row->GetGameObject();
    row->DisplayImage = Kit::Icon("Portrait", object, {0.5f, 0.6f}, {size.x - 40, size.x - 40});
    row->Selected = SelectedFrame(object);
    return row;
}

}  // namespace

// The row itself is not clickable; its one control is the collect button. Texts and bar are
// centred at 0.4 of the width, leaving the right side to the reward and the button.
GameObject* RowTemplates::ChallengeRow(GameObject* parent) {
    auto* row = Row<UI::ChallengeListDisplayUI>("ChallengeRow", parent, {WIDE, 170}, false);
    auto* object = row->GetGameObject();
    row->DisplayNameLabel = Kit::Text("Name", object, {0.4f, 0.75f}, {600, 50}, {0, 0}, "", Kit::NOTE_TEXT, Kit::INK);
    row->ProgressSlider = Bar(object, {0.4f, 0.42f}, {600, 30});
    row->ProgressLabel =
        Kit::Text("ProgressText", object, {0.4f, 0.18f}, {600, 40}, {0, 0}, "", Kit::SMALL_TEXT, Kit::INK);
    row->DisplayImage = Kit::Icon("RewardIcon", object, {0.82f, 0.66f}, {70, 70});
    row->RewardAmountLabel =
        Kit::Text("RewardAmount", object, {0.93f, 0.66f}, {110, 50}, {0, 0}, "", Kit::SMALL_TEXT, Kit::INK);
    row->CollectButton = CollectButton(object);
    Platform::Ref<UI::ChallengeListDisplayUI> self(row);
    // The listener holds a Ref rather than the raw row pointer and asks it again on each click, so
    // a click that finds no component does nothing. The other inner buttons are bound the same
    // way.
    row->CollectButton->onClick.AddPersistentListener([self] {
        if (auto* r = self.Get()) r->Collect();
    });
    // Same anchor and size as the collect button, so the marker takes exactly its place; move the
    // two together.
    row->CompletedParent = Marker("Completed", object, {0.87f, 0.24f}, {180, 64}, Kit::INK, "Done");
    return object;
}

// Unlike in a challenge row, the collect button is not stored in a field of the component. The
// listener bound below is what ties the two together.
GameObject* RowTemplates::MailRow(GameObject* parent) {
    auto* row = Row<UI::MailboxListUI>("MailRow", parent, {WIDE, 200}, false);
    auto* object = row->GetGameObject();
    row->DisplayNameLabel = Kit::Text("Header", object, {0.4f, 0.82f}, {640, 50}, {0, 0}, "", Kit::NOTE_TEXT, Kit::INK);
    row->DescriptionLabel =
        Kit::Text("Message", object, {0.4f, 0.5f}, {640, 80}, {0, 0}, "", Kit::SMALL_TEXT, Kit::INK);
    row->ExpiryLabel = Kit::Text("Expiry", object, {0.4f, 0.14f}, {640, 36}, {0, 0}, "", Kit::FINE_TEXT, Kit::INK);
    row->DisplayImage = Kit::Icon("RewardIcon", object, {0.82f, 0.7f}, {80, 80});
    row->AmountLabel = Kit::Text("Amount", object, {0.93f, 0.7f}, {110, 50}, {0, 0}, "", Kit::SMALL_TEXT, Kit::INK);
    auto* collect = CollectButton(object);
    Platform::Ref<UI::MailboxListUI> self(row);
    collect->onClick.AddPersistentListener([self] {
        if (auto* r = self.Get()) r->CollectMail();
    });
    return object;
}

// The icon hangs from the left edge at a fixed offset of 75 units, so it keeps its distance if the
// width changes, while the texts are placed by shares of the width.
GameObject* RowTemplates::IngredientRow(GameObject* parent) {
    auto* row = Row<UI::RecipeListItemUI>("IngredientRow", parent, {WIDE, 140}, true);
    auto* object = row->GetGameObject();
    row->DisplayImage = Kit::Icon("Icon", object, {0, 0.5f}, {110, 110}, {75, 0});
    row->DisplayNameLabel = Kit::Text("Name", object, {0.45f, 0.72f}, {480, 50}, {0, 0}, "", Kit::NOTE_TEXT, Kit::INK);
    row->ItemBonusLabel = Kit::Text("Bonus", object, {0.45f, 0.3f}, {480, 44}, {0, 0}, "", Kit::SMALL_TEXT, Kit::INK);
    row->PriceLabel = Kit::Text("Price", object, {0.88f, 0.5f}, {180, 50}, {0, 0}, "", Kit::SMALL_TEXT, Kit::INK);
    row->RequiresStationParent =
        Marker("RequiresStation", object, {0.88f, 0.2f}, {200, 40}, Kit::BADGE, "Needs a station");
    row->Selected = SelectedFrame(object);
    return object;
}

GameObject* RowTemplates::FullCreatureSlot(GameObject* parent) {
    auto* row = Row<UI::FullCreatureSlotUI>("FullCreatureSlot", parent, {WIDE, 150}, true);
    auto* object = row->GetGameObject();
    row->DisplayImage = Kit::Icon("Portrait", object, {0, 0.5f}, {120, 120}, {80, 0});
    row->DisplayNameLabel = Kit::Text("Name", object, {0.45f, 0.68f}, {480, 50}, {0, 0}, "", Kit::NOTE_TEXT, Kit::INK);
    for (int i = 0; i < LEVEL_ICONS; ++i) {
        // The stars share one anchor and step by 44 units: offsets 0, 44, 88, 132 and 176, with a
        // gap of 8 between icons 36 wide. They are stored in that order, so index 0 is the
        // leftmost.
        auto* icon = Kit::Icon("Level" + std::to_string(i), object, {0.27f, 0.3f}, {36, 36}, {i * 44.0f, 0});
        icon->SetSprite(UI::LevelPips::STAR_SPRITE);
        row->LevelIcons.emplace_back(icon);
    }
    // A second button inside a clickable row: it calls Inspect on the component, apart from the
    // row's own click that the list binds.
    auto* inspect = Kit::PlateButton("InspectButton", object, {0.9f, 0.5f}, {120, 70});
    Kit::Text("Label", inspect->GetGameObject(), {0.5f, 0.5f}, {120, 60}, {0, 0}, "Info", Kit::SMALL_TEXT,
              Kit::LIGHT_INK);
    Platform::Ref<UI::FullCreatureSlotUI> self(row);
    inspect->onClick.AddPersistentListener([self] {
        if (auto* r = self.Get()) r->Inspect();
    });
    row->Selected = SelectedFrame(object);
    return object;
}

GameObject* RowTemplates::CharacterListRow(GameObject* parent) {
    auto* row = CreatureTile<UI::CharacterListUI>("CharacterListRow", parent, {200, 240});
    row->NameLabel =
        Kit::Text("Name", row->GetGameObject(), {0.5f, 0.12f}, {190, 40}, {0, 0}, "", Kit::FINE_TEXT, Kit::INK);
    row->LevelLabel =
        Kit::Text("Level", row->GetGameObject(), {0.85f, 0.9f}, {60, 36}, {0, 0}, "", Kit::FINE_TEXT, Kit::INK);
    return row->GetGameObject();
}

GameObject* RowTemplates::CharacterSlotListRow(GameObject* parent) {
    // The tile is 20 units taller than a CharacterListRow at the same width, so the portrait stays
    // 160 square and the extra height goes to the text.
    auto* row = CreatureTile<UI::CharacterSlotListUI>("CharacterSlotListRow", parent, {200, 260});
    auto* object = row->GetGameObject();
    // Two lines for a long name, the race in one line beneath. Every tile's name reads at one
    // size: a longer one ends its second line with an ellipsis (the whole name is in the panel).
    row->DisplayNameLabel = Kit::Text("Name", object, {0.5f, 0.19f}, {190, 52}, {0, 0}, "", Kit::TINY_TEXT, Kit::INK);
    row->DisplayNameLabel->SmallestShare = 1.0f;
    row->RaceLabel = Kit::Text("Race", object, {0.5f, 0.045f}, {190, 24}, {0, 0}, "", Kit::TINY_TEXT, Kit::INK);
    row->IsOnStationImage = Marker("OnStation", object, {0.8f, 0.92f}, {70, 34}, Kit::GO, "Busy");
    return object;
}

GameObject* RowTemplates::CreatureSlot(GameObject* parent) {
    // Portrait and frame are all this tile has; no label is added, so its height can equal its
    // width.
    return CreatureTile<UI::CreatureSlotUI>("CreatureSlot", parent, {160, 160})->GetGameObject();
}

GameObject* RowTemplates::BestiarySlot(GameObject* parent) {
    return CreatureTile<UI::BestiarySlotUI>("BestiarySlot", parent, {180, 180})->GetGameObject();
}

GameObject* RowTemplates::TraitRow(GameObject* parent) {
    auto* row = Row<UI::TraitDisplayUI>("TraitRow", parent, {WIDE, 70}, false);
    row->DisplayNameLabel =
        Kit::Text("Text", row->GetGameObject(), {0.5f, 0.5f}, {WIDE - 20, 60}, {0, 0}, "", Kit::SMALL_TEXT, Kit::INK);
    return row->GetGameObject();
}

GameObject* RowTemplates::TraitSelectionRow(GameObject* parent) {
    // The selectable counterpart of TraitRow: it has a button and a frame, and is 20 units taller
    // for the larger text.
    auto* row = Row<UI::TraitSelectionDisplay>("TraitSelectionRow", parent, {WIDE, 90}, true);
    row->DisplayNameLabel =
        Kit::Text("Text", row->GetGameObject(), {0.5f, 0.5f}, {WIDE - 20, 70}, {0, 0}, "", Kit::NOTE_TEXT, Kit::INK);
    row->Selected = SelectedFrame(row->GetGameObject());
    return row->GetGameObject();
}

GameObject* RowTemplates::EquipmentSlot(GameObject* parent) {
    auto* row = Row<UI::EquipmentSlotListItemUI>("EquipmentSlot", parent, {200, 250}, true);
    auto* object = row->GetGameObject();
    row->DisplayImage = Kit::Icon("Icon", object, {0.5f, 0.62f}, {140, 140});
    row->DisplayNameLabel = Kit::Text("Name", object, {0.5f, 0.25f}, {190, 36}, {0, 0}, "", Kit::FINE_TEXT, Kit::INK);
    row->Slider = Bar(object, {0.5f, 0.09f}, {180, 28});
    // The amount is a child of the bar and has its size, so it stays centred on it and disappears
    // with it if the bar is hidden.
    row->AmountLabel = Kit::Text("Amount", row->Slider->GetGameObject(), {0.5f, 0.5f}, {180, 28}, {0, 0}, "",
                                 Kit::TINY_TEXT, Kit::LIGHT_INK);
    // Shares the icon's anchor, so the caption lies across the middle of the picture.
    row->Padlock = Marker("Padlock", object, {0.5f, 0.62f}, {80, 40}, Kit::INK, "Locked");
    row->EquippedImage = Marker("Equipped", object, {0.2f, 0.92f}, {70, 34}, Kit::GO, "Worn");
    row->CanUpgrade = Marker("CanUpgrade", object, {0.8f, 0.92f}, {70, 34}, Kit::BADGE, "Up!");
    auto* preview = Kit::PlateButton("PreviewButton", object, {0.85f, 0.42f}, {56, 56});
    Kit::Text("Label", preview->GetGameObject(), {0.5f, 0.5f}, {56, 56}, {0, 0}, "i", Kit::NOTE_TEXT, Kit::LIGHT_INK);
    Platform::Ref<UI::EquipmentSlotListItemUI> self(row);
    preview->onClick.AddPersistentListener([self] {
        if (auto* r = self.Get()) r->Preview();
    });
    // The field takes the object rather than the button, so switching it off removes the plate and
    // its caption together.
    row->PreviewButton = preview->GetGameObject();
    row->Selected = SelectedFrame(object);
    return object;
}

GameObject* RowTemplates::DecorationSlot(GameObject* parent) {
    auto* row = Row<UI::DecorationSlotUI>("DecorationSlot", parent, {200, 220}, true);
    auto* object = row->GetGameObject();
    row->DisplayImage = Kit::Icon("Icon", object, {0.5f, 0.55f}, {150, 150});
    row->AlreadyPlaced = Marker("AlreadyPlaced", object, {0.5f, 0.12f}, {180, 40}, Kit::INK, "Placed");
    row->Selected = SelectedFrame(object);
    return object;
}

}  // namespace Scenes
