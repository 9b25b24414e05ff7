/*
 * Builds the creature screens on one canvas: grow station, management page, bestiary, trait change
 * with its roll result, picker, reveal, and the cosmetic popups. Each builder asks `ElementObject`
 * for an element and its root, adds the view component, lays out widgets under the root and stores
 * pointers to them in the component's fields. From then on control runs the other way: a button
 * press calls a handler, which goes through a `Ref` to a method of that component. Rows are not
 * built here but passed on as functions that make one row under a given parent. Layout is in fixed
 * units measured from the centre of the parent, so sizes and offsets have to be changed together.
 */
#include "game/scenes/creature_screens.h"

#include <array>
#include <string>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/creatures/player_name.h"
#include "game/definitions/station_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/scenes/kit/scroll_list.h"
#include "game/scenes/kit/widget_kit.h"
#include "game/scenes/row_templates.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/creatures/active_effect_ui.h"
#include "game/screens/creatures/bestiary_view.h"
#include "game/screens/creatures/creature_equipment_part_panel.h"
#include "game/screens/creatures/creature_management_views.h"
#include "game/screens/creatures/creature_select_popup.h"
#include "game/screens/creatures/creature_statistics_part_panel.h"
#include "game/screens/creatures/creature_unlock_popup.h"
#include "game/screens/creatures/equipment_info_popup.h"
#include "game/screens/creatures/grow_station_button.h"
#include "game/screens/creatures/grow_station_popup.h"
#include "game/screens/creatures/reroll_trait_popup.h"
#include "game/screens/creatures/stage_preview_image.h"
#include "game/screens/creatures/trait_reroll_row.h"
#include "game/screens/creatures/trait_reroll_view.h"
#include "game/ui/generic_display_list_ui.h"
#include "game/ui/level_pips.h"
#include "game/ui/resource_cost_display_label.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/vertical_layout_group.h"

namespace Scenes {

namespace {

using namespace Kit;
using Platform::GameObject;
using Platform::Vector2;

// Wraps a raw pointer so that the type is deduced and callers can write `auto self =
// RefTo(popup)`. The click handlers capture this `Ref` instead of the pointer and test what
// `Get()` returns before using it, so a press whose target yields null does nothing.
template <class T>
Platform::Ref<T> RefTo(T* object) {
    return Platform::Ref<T>(object);
}

// A close control in the top-right corner of a panel.
void CloseButton(GameObject* panel, Vector2 panelSize, std::function<void()> onClose) {
    // The offset follows from the panel size: a 1000 x 1500 panel puts the centre at (430, 680).
    // The button is 110 wide, so its right edge is at 485, 15 short of the panel edge at 500. Pass
    // the same size that the panel was built with, or the button drifts from the corner.
    Button("CloseButton", panel, CENTRE, {110, 110}, {panelSize.x / 2 - 70, panelSize.y / 2 - 70}, "X",
           std::move(onClose), STOP, HEADING_TEXT);
}

// Common frame of the popups: a shade on the root, then a centred panel with a title near its top.
// Returns the panel, not the root, so that callers place their widgets relative to the panel's
// centre.
GameObject* PopupPanel(GameObject* root, Vector2 size, const std::string& title) {
    Shade(root);
    auto* panel = Placed("Panel", root, {0.5f, 0.5f}, size);
    Backdrop(panel, PANEL);
    // The 260 taken off the width keeps the title clear of the close button. On a 1000 wide panel
    // the title is 740 wide and ends at x = 370, while the button begins at 375.
    Text("Title", panel, CENTRE, {size.x - 260, 90}, {0, size.y / 2 - 80}, title, TITLE_TEXT);
    return panel;
}

// ---- Rows ----

GameObject* RespecTraitRow(GameObject* parent) {
    // As wide as the 880 trait area of the roll result that holds these rows. The icon covers x
    // from -425 to -355 and the label starts at -340, so a larger icon needs a narrower or shifted
    // label.
    const Vector2 size{880, 90};
    auto* row = Placed("RespecTraitRow", parent, {0, 1}, size);
    Backdrop(row, CARD, false);
    auto* ui = row->AddComponent<UI::RespecTraitUI>();
    ui->Trans = row->GetComponent<Platform::RectTransform>();
    ui->DisplaySprite = Icon("Icon", row, CENTRE, {70, 70}, {-390, 0});
    ui->DisplayLabel = Text("Label", row, CENTRE, {760, 80}, {40, 0}, "", LABEL_TEXT);
    return row;
}

// One cosmetic bonus line of the statistics panel. Its height of 70 is tied to the height of the
// "Effects" area there, which has to hold two of these rows plus the spacing between them.
GameObject* ActiveEffectRow(GameObject* parent) {
    auto* row = Placed("EffectRow", parent, {0, 1}, {880, 70});
    auto* ui = row->AddComponent<UI::ActiveEffectUI>();
    ui->DisplayImage = Icon("Icon", row, CENTRE, {60, 60}, {-400, 0});
    ui->DisplayNameLabel = Text("Label", row, CENTRE, {780, 64}, {40, 0}, "", LABEL_TEXT);
    return row;
}

// An empty column whose layout group spaces whatever is put into it later. The size is fixed by
// the caller and is not derived from the rows, so it has to be chosen for the largest number of
// rows expected.
GameObject* VerticalArea(const std::string& name, GameObject* parent, Vector2 position, Vector2 size, float spacing) {
    auto* area = Placed(name, parent, {0.5f, 0.5f}, size, position);
    auto* layout = area->AddComponent<Platform::VerticalLayoutGroup>();
    layout->Spacing = spacing;
    return area;
}

// ---- Details panel ----

// The creature's details and cosmetics cards, which take turns in one place: room for two bonus rows
// and the unassign button under them.
constexpr Vector2 DETAILS_CARD{960, 840};

// Builds the details card, used both by the management page and by the picker's information panel.
// Each call makes a separate card with its own component, so the two share a layout but no state.
// The caller decides where it sits and whether it starts hidden.
UI::CreatureStatisticsPartPanel* StatisticsPanel(GameObject* parent, Vector2 position) {
    auto* object = Placed("StatisticsPanel", parent, {0.5f, 0.5f}, DETAILS_CARD, position);
    Backdrop(object, CARD, false);
    auto* panel = object->AddComponent<UI::CreatureStatisticsPartPanel>();
    // One star per possible level, 60 wide at a pitch of 70: star 0 is centred at -405, star 1 at
    // -335. The station icon on the same line begins at x = 355, so eleven stars fit (the last
    // ends at 325) and a twelfth would run into it.
    for (int i = 0; i < UI::CreatureStatisticsPartPanel::MAX_CREATURE_LEVEL; ++i) {
        auto* icon = Icon("LevelIcon" + std::to_string(i), object, CENTRE, {60, 60}, {-405.0f + 70.0f * i, 360});
        icon->SetSprite(UI::LevelPips::STAR_SPRITE);
        panel->LevelIcons.emplace_back(icon);
    }
    panel->CurrentStationIcon = Icon("StationIcon", object, CENTRE, {90, 90}, {400, 360});
    // Created without a handler because the `Ref` to the panel is only made further down; the
    // listener that calls `Upgrade` is attached there.
    auto* upgrade =
        Button("UpgradeButton", object, CENTRE, {420, 110}, {-230, 250}, "Level up", nullptr, GO, BODY_TEXT);
    panel->UpgradeButton = upgrade;
    panel->UpgradeCostLabel = PriceLabel("UpgradeCost", object, CENTRE, {440, 110}, {230, 250}, LABEL_TEXT);
    Text("TraitsTitle", object, CENTRE, {900, 60}, {0, 160}, "Traits", BODY_TEXT);
    panel->TraitParent = VerticalArea("Traits", object, {0, 20}, {880, 200}, 8);
    // A function rather than a finished object: calling it with a parent makes one new row under
    // that parent. The other prefab fields in these builders work the same way.
    panel->TraitPrefab = [](GameObject* p) { return RowTemplates::TraitRow(p); };
    Text("EffectsTitle", object, CENTRE, {900, 60}, {0, -120}, "Cosmetic bonuses", BODY_TEXT);
    // Two 70 high rows with a gap of 6 take 146 of the 150 available; a third would need 222. The
    // area ends at y = -305, just above the unassign button, whose top edge is at -320.
    panel->ActiveEffectParent = VerticalArea("Effects", object, {0, -230}, {880, 150}, 6);
    panel->ActiveEffectPrefab = [](GameObject* p) { return ActiveEffectRow(p); };
    auto self = RefTo(panel);
    upgrade->onClick.AddPersistentListener([self] {
        if (auto* p = self.Get()) p->Upgrade();
    });
    // The field holds the button's game object, not the `Button`, which lets the whole control be
    // switched on or off. The same is done below for other buttons that are kept as game objects.
    panel->UnassignControl = Button(
                                 "UnassignButton", object, CENTRE, {420, 80}, {0, -360}, "Unassign",
                                 [self] {
                                     if (auto* p = self.Get()) p->DeAssignCreatureFromSlot();
                                 },
                                 STOP, LABEL_TEXT)
                                 ->GetGameObject();
    return panel;
}

// ---- Grow station ----

void GrowSlot(GameObject* panel, int index, float y) {
    // Builds one growth slot. What belongs to a single state goes into one of four groups (in
    // progress, finished, locked, inactive) laid over the same card, so changing state means
    // switching groups rather than rebuilding widgets. Anything attached to the slot object itself
    // is outside that switching.
    const Vector2 size{940, 270};
    auto* object = Placed("Slot" + std::to_string(index), panel, {0.5f, 0.5f}, size, {0, y});
    Backdrop(object, CARD, false);
    auto* slot = object->AddComponent<UI::GrowStationButton>();
    // Tells the component which of the station's slots it stands for, counted from 0. It is the
    // same index that gives the object its name, so the first slot is "Slot0".
    slot->Index = index;
    auto self = RefTo(slot);
    // The three stages share one centre and grow from 150 to 190, so the plant gets larger without
    // moving. Showing more than one at a time would draw them over each other.
    slot->GrowImage_01 = Icon("GrowImage_01", object, CENTRE, {150, 150}, {-370, 0});
    slot->GrowImage_02 = Icon("GrowImage_02", object, CENTRE, {170, 170}, {-370, 0});
    slot->GrowImage_03 = Icon("GrowImage_03", object, CENTRE, {190, 190}, {-370, 0});
    slot->GrowImage_01->SetSprite("Grow_Seedling");
    slot->GrowImage_02->SetSprite("Grow_Sprout");
    slot->GrowImage_03->SetSprite("Grow_Bloom");
    slot->TimerLabel = Text("Timer", object, CENTRE, {700, 60}, {90, 95}, "", BODY_TEXT);

    // The finish and water buttons are children of this group and disappear with it.
    auto* growing = Stretched("InProgress", object);
    slot->InProgressParent = growing;
    auto* finish = Button(
        "FinishImmediatelyButton", growing, CENTRE, {620, 100}, {90, -10}, "",
        [self] {
            if (auto* s = self.Get()) s->RequestFinishImmediately();
        },
        GOLD, LABEL_TEXT);
    slot->FinishImmediatelyButton = finish;
    // The button is made with an empty caption and its label is kept so that the text can be set
    // later. This relies on `Button` naming its caption child "Label"; renaming that child in the
    // kit would break this lookup and the similar ones below.
    slot->FinishImmediatelyLabel = finish->GetGameObject()->Find("Label")->GetComponent<Platform::Label>();
    // Attached to the slot object, not to the "InProgress" group like the water button beside it.
    // Switching that group therefore leaves it as it is, and its visibility has to be set through
    // the `CancelButton` field.
    slot->CancelButton = Button(
        "CancelButton", object, CENTRE, {300, 70}, {-30, -95}, "Cancel",
        [self] {
            if (auto* s = self.Get()) s->RequestCancelGrowth();
        },
        STOP, LABEL_TEXT);
    slot->WaterButton = Button(
        "WaterButton", growing, CENTRE, {300, 70}, {290, -95}, "Water (ad)",
        [self] {
            if (auto* s = self.Get()) s->RequestWater();
        },
        TAB, LABEL_TEXT);

    // The collect button is not stored anywhere: it is shown and hidden purely through this group.
    auto* ready = Stretched("Finished", object);
    slot->FinishedParent = ready;
    Button(
        "CollectButton", ready, CENTRE, {500, 110}, {90, -30}, "Collect",
        [self] {
            if (auto* s = self.Get()) s->Collect();
        },
        GO, BODY_TEXT);

    auto* locked = Stretched("Locked", object);
    slot->LockedParent = locked;
    // Also a child of the slot object, so hiding the "Locked" group does not hide this label; it
    // is controlled through its own field.
    slot->RequiredLevelLabel = Text("RequiredLevel", object, CENTRE, {700, 60}, {90, 70}, "", LABEL_TEXT);
    auto* unlock = Button(
        "UnlockButton", locked, CENTRE, {500, 100}, {90, -40}, "",
        [self] {
            if (auto* s = self.Get()) s->RequestUnlock();
        },
        GOLD, BODY_TEXT);
    slot->UnlockPremiumButton = unlock;
    slot->UnlockCostLabel = unlock->GetGameObject()->Find("Label")->GetComponent<Platform::Label>();

    auto* empty = Stretched("InActive", object);
    slot->InActiveParent = empty;
    auto* grow = Button(
        "GrowButton", empty, CENTRE, {500, 110}, {90, -10}, "",
        [self] {
            if (auto* s = self.Get()) s->RequestStartGrowth();
        },
        GO, BODY_TEXT);
    slot->GrowButton = grow;
    slot->GrowCostLabel = grow->GetGameObject()->Find("Label")->GetComponent<Platform::Label>();
    // All four groups start hidden, so a fresh slot shows none of its states until one is switched
    // on. A group added for a new state belongs in this list too, or it would be visible over the
    // others from the start.
    for (auto* part : {growing, ready, locked, empty}) part->SetActive(false);
}

// `root` starts as null and is set by `ElementObject`, which takes it as an output argument; the
// component goes on the returned object, while the visible parts go under `root`. The other
// builders follow the same pattern.
void BuildGrowStation(GameObject& canvas) {
    GameObject* root = nullptr;
    auto* object = ElementObject("GrowStationPopup", &canvas, root);
    auto* popup = object->AddComponent<UI::GrowStationPopup>();
    const Vector2 size{1000, 1500};
    auto* panel = PopupPanel(root, size, "Grow Station");
    popup->GrowthTimeLabel = Text("GrowthTime", panel, CENTRE, {900, 60}, {0, 570}, "", BODY_TEXT);
    // Four slots at y = 390, 100, -190 and -480. Each is 270 high, so a pitch of 290 leaves a gap
    // of 20. The top slot reaches up to 525, just under the growth time label, whose lower edge is
    // at 540.
    for (int i = 0; i < 4; ++i) GrowSlot(panel, i, 390.0f - 290.0f * i);
    auto self = RefTo(popup);
    CloseButton(panel, size, [self] {
        if (auto* p = self.Get()) p->Close();
    });
    // Without a definition library the popup is still built, and `TargetDefinition` simply keeps
    // its initial value. The name has to match the station's name in the library.
    if (auto* library = Architecture::Core::DefinitionLibrary::instance())
        popup->TargetDefinition = library->GetDefinitionByName<Definitions::StationDefinition>("GrowStation");
}

// ---- Reveal ----

void BuildReveal(GameObject& canvas) {
    // Shows a newly gained creature with its picture and traits, and offers to collect it or put
    // it to work. Collect only closes the popup; the other button calls `Equip`.
    GameObject* root = nullptr;
    auto* object = ElementObject("CreatureUnlockPopup", &canvas, root);
    auto* popup = object->AddComponent<UI::CreatureUnlockPopup>();
    auto* panel = PopupPanel(root, {1000, 1500}, "A new creature!");
    popup->NameLabel = Text("Name", panel, CENTRE, {900, 80}, {0, 560}, "", TITLE_TEXT);
    auto* preview = Icon("Preview", panel, CENTRE, {560, 560}, {0, 220});
    // The preview component sits on the same object as the image that the popup receives as
    // `PreviewImage`, so the two always refer to one widget. The management page and the bestiary
    // pair them in the same way.
    preview->GetGameObject()->AddComponent<UI::StagePreviewImage>();
    popup->PreviewImage = preview;
    // The trait list gets a parent of its own so that one canvas group covers all its rows,
    // including rows added later.
    auto* window = Placed("TraitWindow", panel, {0.5f, 0.5f}, {900, 320}, {0, -240});
    popup->TraitWindow = window->AddComponent<Platform::CanvasGroup>();
    popup->TraitParent = VerticalArea("Traits", window, {0, 0}, {880, 320}, 10);
    popup->TraitDisplayPrefabUI = [](GameObject* p) { return RowTemplates::TraitRow(p); };
    auto self = RefTo(popup);
    // A row that centres what it shows: Collect stands alone when there is no station to staff.
    auto* buttons = Placed("Buttons", panel, {0.5f, 0.5f}, {860, 120}, {0, -610});
    auto* row = buttons->AddComponent<Platform::HorizontalLayoutGroup>();
    // Two buttons of 400 and a gap of 60 make exactly the 860 of the row. Widening a button or the
    // gap means widening the row as well. The buttons pass a zero position because the layout
    // group places them.
    row->Spacing = 60;
    row->ChildAlignment = Platform::TextAnchor::MiddleCenter;
    popup->CollectButton = Button(
                               "CollectButton", buttons, CENTRE, {400, 120}, {0, 0}, "Collect",
                               [self] {
                                   if (auto* p = self.Get()) p->Close();
                               },
                               GO, BODY_TEXT)
                               ->GetGameObject();
    popup->EquipButton = Button(
                             "EquipButton", buttons, CENTRE, {400, 120}, {0, 0}, "Put to work",
                             [self] {
                                 if (auto* p = self.Get()) p->Equip();
                             },
                             GO, BODY_TEXT)
                             ->GetGameObject();
}

// ---- Picker ----

void BuildPicker(GameObject& canvas) {
    // A scrolling list of creatures with three sort orders, plus a details card that opens over
    // it. The sort buttons are stored in the popup as `Button` objects, and each one only calls
    // its sort method; no sorting is done here.
    GameObject* root = nullptr;
    auto* object = ElementObject("CreatureSelectPopup", &canvas, root);
    auto* popup = object->AddComponent<UI::CreatureSelectPopup>();
    const Vector2 size{1000, 1600};
    auto* panel = PopupPanel(root, size, "Choose a creature");
    auto self = RefTo(popup);
    popup->SortBestButton = Button(
        "SortBestButton", panel, CENTRE, {290, 90}, {-310, 560}, "Best",
        [self] {
            if (auto* p = self.Get()) p->SortByBest();
        },
        TAB, BODY_TEXT);
    popup->SortAlphabeticalButton = Button(
        "SortNameButton", panel, CENTRE, {290, 90}, {0, 560}, "Name",
        [self] {
            if (auto* p = self.Get()) p->SortByName();
        },
        TAB, BODY_TEXT);
    popup->SortLevelButton = Button(
        "SortLevelButton", panel, CENTRE, {290, 90}, {310, 560}, "Level",
        [self] {
            if (auto* p = self.Get()) p->SortByLevel();
        },
        TAB, BODY_TEXT);
    // The helper returns the content object, which receives the rows, and the scroll part that
    // moves it. The popup needs both: rows go under `Content`, never directly under the panel.
    auto list = VerticalList(panel, CENTRE, {940, 1160}, {0, -80}, 10);
    popup->Parent = list.Content;
    popup->ScrollRect = list.Scroll;
    popup->Prefab = [](GameObject* p) { return RowTemplates::FullCreatureSlot(p); };
    popup->NoCreaturesLabel =
        Text("NoCreatures", panel, CENTRE, {900, 80}, {0, -80}, "No creatures to show", BODY_TEXT);
    CloseButton(panel, size, [self] {
        if (auto* p = self.Get()) p->Close();
    });
    // The details card is built after the list and covers much of it: it spans y from -640 to 200,
    // the list from -660 to 500. That is why it needs a close control of its own, apart from the
    // popup's.
    auto* information = StatisticsPanel(panel, {0, -220});
    auto* informationObject = information->GetGameObject();
    Button(
        "CloseInformation", informationObject, CENTRE, {90, 90}, {410, 370}, "X",
        [informationObject = RefTo(informationObject)] {
            // Only hides the card. The same card and component stay in place and are used again
            // the next time it is shown, so anything left in them is still there then. The `Ref`
            // here is to the card's object, not to the popup, which stays open.
            if (auto* o = informationObject.Get()) o->SetActive(false);
        },
        STOP, BODY_TEXT);
    // Starts hidden so that the popup opens on the list.
    informationObject->SetActive(false);
    popup->InformationPanel = information;
}

// ---- Creature management ----

std::array<Platform::Button*, 5> RaceTabs(GameObject* parent, float y,
                                          const std::array<std::function<void()>, 5>& actions) {
    // The position in these arrays is the only link between a tab's name, caption, action and
    // returned pointer. Entry 2, for example, is "GhostTab", "Ghosts", the third action and
    // `tabs[2]`. Reordering one array means reordering the others, and the assignments in
    // `RaceFilterTabs`.
    static const std::array<const char*, 5> names{"PlantTab", "VegetableTab", "GhostTab", "FungiTab", "UniqueTab"};
    static const std::array<const char*, 5> captions{"Plants", "Veggies", "Ghosts", "Fungi", "Unique"};
    // The x positions run from -420 to 420 in steps of 210; at 200 wide the tabs are 10 apart and
    // span -520 to 520 in all.
    std::array<Platform::Button*, 5> tabs{};
    for (int i = 0; i < 5; ++i)
        tabs[static_cast<std::size_t>(i)] =
            Button(names[static_cast<std::size_t>(i)], parent, CENTRE, {200, 100}, {-420.0f + 210.0f * i, y},
                   captions[static_cast<std::size_t>(i)], actions[static_cast<std::size_t>(i)], TAB, LABEL_TEXT);
    return tabs;
}

// The five race filter tabs of a list view that names them and their filters alike.
template <class View>
void RaceFilterTabs(GameObject* parent, float y, View* view) {
    // Works for any view type that has the five `FilterList...` methods and the five
    // `...TabButton` fields used below; a type lacking one of them fails to compile. The
    // management page and the bestiary both use it.
    auto self = RefTo(view);
    // The order of these actions has to be that of the names in `RaceTabs`: plants, vegetables,
    // ghosts, fungi, unique. A swap would still compile, but a tab would then filter for another
    // race than its caption says.
    const auto tabs = RaceTabs(parent, y,
                               {[self] {
                                    if (auto* v = self.Get()) v->FilterListPlants();
                                },
                                [self] {
                                    if (auto* v = self.Get()) v->FilterListVegetables();
                                },
                                [self] {
                                    if (auto* v = self.Get()) v->FilterListGhosts();
                                },
                                [self] {
                                    if (auto* v = self.Get()) v->FilterListFungi();
                                },
                                [self] {
                                    if (auto* v = self.Get()) v->FilterListUnique();
                                }});
    // Hands the tabs to the view by the same order, so that each field holds the button whose
    // action filters for that race.
    view->PlantTabButton = tabs[0];
    view->VegetableTabButton = tabs[1];
    view->GhostTabButton = tabs[2];
    view->FungiTabButton = tabs[3];
    view->UniqueTabButton = tabs[4];
}

// A full page's title and its close button.
template <class View>
void PageHeader(GameObject* root, const char* title) {
    // Light ink, because this title stands directly on the page backdrop rather than on a panel
    // like the popup titles.
    Text("Title", root, CENTRE, {800, 90}, {0, 870}, title, TITLE_TEXT, LIGHT_INK);
    // Closes through the view manager by view type, so no `Ref` is needed here. `View` appears in
    // no parameter and cannot be deduced, so callers have to name it, and it must be the page
    // being built.
    Button(
        "CloseButton", root, CENTRE, {110, 110}, {460, 870}, "X", [] { ScreenManager::ViewManager::CloseView<View>(); },
        STOP, HEADING_TEXT);
}

// The cosmetics card, with the size of the details card so that either can fill the same place.
// Six tabs choose the kind of cosmetic and a horizontal list below them holds the slots.
UI::CreatureEquipmentPartPanel* EquipmentPanel(GameObject* parent, Vector2 position) {
    auto* object = Placed("EquipmentPanel", parent, {0.5f, 0.5f}, DETAILS_CARD, position);
    Backdrop(object, CARD, false);
    auto* panel = object->AddComponent<UI::CreatureEquipmentPartPanel>();
    auto self = RefTo(panel);
    // Captions and member names do not match throughout: "Body" calls `FilterFace` and is stored
    // as `FaceButton`. The index ties caption, action and field together, so check all three when
    // changing a tab.
    const std::array<const char*, 6> captions{"Eyes", "Brows", "Mouth", "Top", "Body", "Back"};
    const std::array<std::function<void()>, 6> actions{[self] {
                                                           if (auto* p = self.Get()) p->FilterEyes();
                                                       },
                                                       [self] {
                                                           if (auto* p = self.Get()) p->FilterEyeBrows();
                                                       },
                                                       [self] {
                                                           if (auto* p = self.Get()) p->FilterMouth();
                                                       },
                                                       [self] {
                                                           if (auto* p = self.Get()) p->FilterTop();
                                                       },
                                                       [self] {
                                                           if (auto* p = self.Get()) p->FilterFace();
                                                       },
                                                       [self] {
                                                           if (auto* p = self.Get()) p->FilterBack();
                                                       }};
    std::array<Platform::Button*, 6> tabs{};
    // Tabs are centred from -400 to 400 in steps of 160 and are 150 wide, so the row reaches 475
    // on each side and just fits the 960 wide card. A seventh would not fit at this size. Object
    // names come from the captions, such as "BrowsTab", so a new caption renames the object too.
    for (std::size_t i = 0; i < 6; ++i)
        tabs[i] = Button(std::string(captions[i]) + "Tab", object, CENTRE, {150, 90},
                         {-400.0f + 160.0f * static_cast<float>(i), 360}, captions[i], actions[i], TAB, LABEL_TEXT);
    panel->EyesButton = tabs[0];
    panel->EyebrowsButton = tabs[1];
    panel->MouthButton = tabs[2];
    panel->TopButton = tabs[3];
    panel->FaceButton = tabs[4];
    panel->BackButton = tabs[5];
    auto list = HorizontalList(object, CENTRE, {920, 290}, {0, 80}, 10);
    panel->EquipmentParent = list.Content;
    panel->EquipmentPrefab = [](GameObject* p) { return RowTemplates::EquipmentSlot(p); };
    return panel;
}

// The page for the player's creatures: race tabs and a horizontal list on top, and below them
// everything about the selected one. The list component sits on the root, outside the "Selected"
// group, so hiding that group leaves tabs and list usable.
void BuildManagement(GameObject& canvas) {
    GameObject* root = nullptr;
    auto* object = ElementObject("CreatureManagementViews", &canvas, root);
    auto* view = object->AddComponent<UI::CreatureManagementViews>();
    Backdrop(root, PAGE);
    auto self = RefTo(view);
    PageHeader<UI::CreatureManagementViews>(root, "Creatures");
    RaceFilterTabs(root, 750, view);

    auto list = HorizontalList(root, CENTRE, {1000, 280}, {0, 530}, 10);
    auto* widget = root->AddComponent<UI::GenericDisplayListUI>();
    // This list component takes the content's `RectTransform`, while the picker's `Parent` takes
    // the content object itself.
    widget->ItemParent = list.Content->GetComponent<Platform::RectTransform>();
    widget->ScrollRect = list.Scroll;
    // The creature tile with its "Busy" marker, so the player sees who already works at a station.
    widget->GenericListItemUIPrefab = [](GameObject* p) { return RowTemplates::CharacterSlotListRow(p); };
    view->CharacterListUI = widget;
    view->NoCreaturesLabel =
        Text("NoCreatures", root, CENTRE, {900, 80}, {0, 100}, "No creatures of this kind yet", BODY_TEXT, LIGHT_INK);

    // Parent of all that concerns the selected creature: picture, name, release button and both
    // cards. Through `UIRoot` the view can hide it as a whole, for instance in favour of the "no
    // creatures" label.
    auto* area = Stretched("Selected", root);
    view->UIRoot = area;
    auto* preview = Icon("Preview", area, CENTRE, {420, 420}, {-260, 190});
    preview->GetGameObject()->AddComponent<UI::StagePreviewImage>();
    auto* nameObject = Placed("NameField", area, {0.5f, 0.5f}, {500, 100}, {250, 300});
    Backdrop(nameObject, PANEL);
    auto* field = nameObject->AddComponent<Platform::InputField>();
    field->TextComponent = Text("Text", nameObject, CENTRE, {480, 90}, {0, 0}, "", BODY_TEXT);
    // Uses the limit defined with the player name rules, so that the field and those rules cannot
    // drift apart.
    field->SetCharacterLimit(Creatures::PlayerName::MAX_LENGTH);
    view->NameInputField = field;
    view->DestroyButton = Button(
        "DestroyButton", area, CENTRE, {500, 100}, {250, 170}, "Release",
        [self] {
            if (auto* v = self.Get()) v->DestroyCreature();
        },
        STOP, BODY_TEXT);
    view->DestroyCostLabel = Text("DestroyCost", area, CENTRE, {500, 60}, {250, 80}, "", LABEL_TEXT, LIGHT_INK);
    // Shares its position and size with the "Cosmetics" button below, so only one of them should
    // be active at a time: the one that leads to the card not currently shown.
    view->StatisticsButton = Button(
                                 "StatisticsButton", area, CENTRE, {500, 90}, {250, 0}, "Details",
                                 [self] {
                                     if (auto* v = self.Get()) v->OpenStatisticsPanel();
                                 },
                                 TAB, BODY_TEXT)
                                 ->GetGameObject();
    view->EquipmentButton = Button(
                                "EquipmentButton", area, CENTRE, {500, 90}, {250, 0}, "Cosmetics",
                                [self] {
                                    if (auto* v = self.Get()) v->OpenEquipmentPanel();
                                },
                                TAB, BODY_TEXT)
                                ->GetGameObject();
    // Both cards sit at the same place. The cosmetics card is switched off right after it is
    // built, so the page starts with the details.
    view->StatisticsPartPanel = StatisticsPanel(area, {0, -510});
    view->EquipmentPartPanel = EquipmentPanel(area, {0, -510});
    view->EquipmentPartPanel->GetGameObject()->SetActive(false);
}

// ---- Respec ----

void BuildRespec(GameObject& canvas) {
    // Builds two separate elements: the view where a creature is picked and the roll is paid for,
    // and the popup that lists the new traits. Each has its own root and its own `Ref`, and
    // neither component is given a pointer to the other here.
    GameObject* root = nullptr;
    auto* object = ElementObject("RespecView", &canvas, root);
    auto* view = object->AddComponent<UI::RespecView>();
    const Vector2 size{1000, 1400};
    auto* panel = PopupPanel(root, size, "Change traits");
    auto self = RefTo(view);
    // Doubles as the display of the choice: it has no caption of its own, and its label is stored
    // as `CreatureNameLabel`. Pressing it asks for a creature through `RequestCharacter`.
    auto* pick = Button(
        "SelectCreatureButton", panel, CENTRE, {860, 110}, {0, 480}, "",
        [self] {
            if (auto* v = self.Get()) v->RequestCharacter();
        },
        CARD, BODY_TEXT);
    view->CreatureNameLabel = pick->GetGameObject()->Find("Label")->GetComponent<Platform::Label>();
    view->CreatureLevelLabel = Text("Level", panel, CENTRE, {400, 60}, {200, 360}, "", BODY_TEXT);
    view->CharacterImageUI = Icon("CreatureImage", panel, CENTRE, {200, 200}, {-250, 300});
    view->ClearButton = Button(
                            "ClearButton", panel, CENTRE, {300, 80}, {200, 270}, "Clear",
                            [self] {
                                if (auto* v = self.Get()) v->ClearCharacter();
                            },
                            STOP, LABEL_TEXT)
                            ->GetGameObject();
    // Rows here come from `TraitSelectionRow`, while the result popup below uses the local
    // `RespecTraitRow`; a change to one does not affect the other.
    view->TraitDisplayParent = VerticalArea("TraitSlots", panel, {0, -10}, {880, 300}, 12);
    view->TraitDisplayPrefab = [](GameObject* p) { return RowTemplates::TraitSelectionRow(p); };
    view->CostLabel = PriceLabel("Cost", panel, CENTRE, {900, 70}, {0, -280}, BODY_TEXT);
    view->UpgradeButton = Button(
        "RollButton", panel, CENTRE, {500, 120}, {0, -430}, "Roll",
        [self] {
            if (auto* v = self.Get()) v->BeginRoll();
        },
        GO, BODY_TEXT);
    CloseButton(panel, size, [self] {
        if (auto* v = self.Get()) v->Close();
    });
    if (auto* library = Architecture::Core::DefinitionLibrary::instance())
        view->TargetDefinition = library->GetDefinitionByName<Definitions::StationDefinition>("RespecStation");

    // A second root is needed because the result is an element of its own beside the view, not a
    // child of its panel.
    GameObject* rollRoot = nullptr;
    auto* rollObject = ElementObject("RerollTraitPopup", &canvas, rollRoot);
    auto* roll = rollObject->AddComponent<UI::RerollTraitPopup>();
    auto* rollPanel = PopupPanel(rollRoot, {1000, 1000}, "New traits");
    // Holds four rows: 4 x 90 plus three gaps of 12 is 396 of the 400 available.
    roll->TraitParent = VerticalArea("Traits", rollPanel, {0, 60}, {880, 400}, 12);
    roll->TraitPrefab = [](GameObject* p) { return RespecTraitRow(p); };
    auto rollSelf = RefTo(roll);
    roll->CompleteButton = Button(
                               "CompleteButton", rollPanel, CENTRE, {420, 120}, {0, -360}, "Done",
                               [rollSelf] {
                                   if (auto* r = rollSelf.Get()) r->Close();
                               },
                               GO, BODY_TEXT)
                               ->GetGameObject();
}

// ---- Bestiary ----

void BuildBestiary(GameObject& canvas) {
    // A page with tabs, a list of species and a details group. A race without species has its own
    // label, which lies outside the details group so that it can be shown while the details are
    // hidden.
    GameObject* root = nullptr;
    auto* object = ElementObject("BestiaryView", &canvas, root);
    auto* view = object->AddComponent<UI::BestiaryView>();
    Backdrop(root, PAGE);
    auto self = RefTo(view);
    PageHeader<UI::BestiaryView>(root, "Bestiary");
    RaceFilterTabs(root, 750, view);
    auto list = HorizontalList(root, CENTRE, {1000, 220}, {0, 530}, 10);
    auto* widget = root->AddComponent<UI::GenericDisplayListUI>();
    widget->ItemParent = list.Content->GetComponent<Platform::RectTransform>();
    widget->ScrollRect = list.Scroll;
    widget->GenericListItemUIPrefab = [](GameObject* p) { return RowTemplates::BestiarySlot(p); };
    view->DisplayList = widget;
    view->EmptyRaceLabel =
        Text("EmptyRace", root, CENTRE, {900, 80}, {0, 0}, UI::BestiaryView::NO_SPECIES_TEXT, BODY_TEXT, LIGHT_INK);
    // Hidden at first, so that the message does not appear before a race has been found to be
    // empty.
    view->EmptyRaceLabel->GetGameObject()->SetActive(false);

    auto* details = Stretched("Details", root);
    view->DetailsRoot = details;
    auto* portrait = Icon("Portrait", details, CENTRE, {400, 400}, {-260, -10});
    portrait->GetGameObject()->AddComponent<UI::StagePreviewImage>();
    view->PortraitDisplay = portrait;
    view->NameLabel = Text("Name", details, CENTRE, {520, 80}, {250, 150}, "", TITLE_TEXT, LIGHT_INK);
    Text("OwnedCaption", details, CENTRE, {400, 60}, {190, 50}, "Owned:", BODY_TEXT, LIGHT_INK);
    view->CountLabel = Text("Count", details, CENTRE, {120, 60}, {420, 50}, "", BODY_TEXT, LIGHT_INK);
    // Names, captions and the four field assignments after the loop go by the same index; entry 1
    // is the workshop in each of them. Keep them in step when adding a source.
    const std::array<const char*, 4> checkNames{"WildCheck", "WorkshopCheck", "ChallengeCheck", "GrowthCheck"};
    const std::array<const char*, 4> checkCaptions{"Found in the wild", "Workshop rewards", "Challenges",
                                                   "Grow station"};
    std::array<GameObject*, 4> checks{};
    for (std::size_t i = 0; i < 4; ++i) {
        // The lines sit at y = -330, -400, -470 and -540. The last one ends at -570, 10 above the
        // description, so a fifth line would need the description moved or made smaller.
        const float y = -330.0f - 70.0f * static_cast<float>(i);
        Text(std::string(checkNames[i]) + "Caption", details, CENTRE, {700, 60}, {60, y}, checkCaptions[i], LABEL_TEXT,
             LIGHT_INK);
        // Only the mark is handed to the view, not its caption. Hiding a mark therefore leaves the
        // text in place, and the line reads as a source that does not apply.
        auto* mark = Placed(checkNames[i], details, {0.5f, 0.5f}, {50, 50}, {-360, y});
        Backdrop(mark, GO, false);
        checks[i] = mark;
    }
    view->WildCheck = checks[0];
    view->WorkshopCheck = checks[1];
    view->ChallengeCheck = checks[2];
    view->GrowthCheck = checks[3];
    view->DescriptionLabel = Text("Description", details, CENTRE, {960, 160}, {0, -660}, "", LABEL_TEXT, LIGHT_INK);
    Button(
        "OwnedButton", details, CENTRE, {500, 100}, {250, -100}, "My creatures",
        [self] {
            if (auto* v = self.Get()) v->OpenCreaturePopup();
        },
        TAB, BODY_TEXT);
}

// ---- Cosmetic information and preview ----

void BuildCosmeticPopups(GameObject& canvas) {
    // Builds two independent popups: the information on one cosmetic, with its count and level-up
    // button, and a larger preview.
    GameObject* root = nullptr;
    auto* object = ElementObject("EquipmentInfoPopup", &canvas, root);
    auto* popup = object->AddComponent<UI::EquipmentInfoPopup>();
    const Vector2 size{900, 900};
    auto* panel = PopupPanel(root, size, "Cosmetic");
    popup->NameLabel = Text("Name", panel, CENTRE, {800, 80}, {0, 260}, "", TITLE_TEXT);
    popup->LevelText = Text("Level", panel, CENTRE, {800, 60}, {0, 160}, "", BODY_TEXT);
    popup->InfoLabel = Text("Info", panel, CENTRE, {800, 140}, {0, 40}, "", BODY_TEXT);
    auto* sliderObject = Placed("Count", panel, {0.5f, 0.5f}, {700, 50}, {0, -110});
    Backdrop(sliderObject, CARD, false);
    popup->CountSlider = sliderObject->AddComponent<Platform::Slider>();
    popup->CountSlider->Interactable = false;  // shows the count; the player does not set it
    // A child of the slider with the same size, so the number is shown on top of the bar and moves
    // with it.
    popup->CountLabel = Text("CountLabel", sliderObject, CENTRE, {700, 50}, {0, 0}, "", LABEL_TEXT);
    auto self = RefTo(popup);
    popup->UpgradeButton = Button(
        "UpgradeButton", panel, CENTRE, {420, 110}, {0, -300}, "Level up",
        [self] {
            if (auto* p = self.Get()) p->Upgrade();
        },
        GO, BODY_TEXT);
    CloseButton(panel, size, [self] {
        if (auto* p = self.Get()) p->Close();
    });

    GameObject* previewRoot = nullptr;
    auto* previewObject = ElementObject("CosmeticsPreviewPopup", &canvas, previewRoot);
    auto* preview = previewObject->AddComponent<UI::CosmeticsPreviewPopup>();
    const Vector2 previewSize{900, 1000};
    auto* previewPanel = PopupPanel(previewRoot, previewSize, "Preview");
    // The image is not stored in the popup; the preview component on the image object is all that
    // is attached here.
    Icon("Stage", previewPanel, CENTRE, {700, 700}, {0, -40})->GetGameObject()->AddComponent<UI::StagePreviewImage>();
    auto previewSelf = RefTo(preview);
    CloseButton(previewPanel, previewSize, [previewSelf] {
        if (auto* p = previewSelf.Get()) p->Close();
    });
}

}  // namespace

// Entry point, which adds every creature screen to the given canvas. No builder uses a result of
// another; the canvas is what they share, and the order here is the order in which the elements
// are added to it. Nothing checks for screens that already exist, so a second call on the same
// canvas would run all the builders again.
void BuildCreatureScreens(GameObject& canvas) {
    BuildGrowStation(canvas);
    BuildManagement(canvas);
    BuildBestiary(canvas);
    BuildRespec(canvas);
    BuildPicker(canvas);
    BuildReveal(canvas);
    BuildCosmeticPopups(canvas);
}

}  // namespace Scenes
