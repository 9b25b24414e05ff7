/*
 * Builds the crafting screen, the ingredient picker and the small tile that shows a needed item.
 * BuildRecipeView lays out three tabs and calls the BuildPanel template once per craft, giving it
 * a view type, a station, ingredient kinds and a picture frame to be filled afterwards. BuildPanel
 * makes three slots through BuildSlot and listens to their RecipeChanged, so a change in a slot
 * reaches the panel's OnRecipeUpdated. Stations are looked up by name, so the definition library
 * has to exist before BuildRecipeView runs. Click handlers that call a component hold a Ref and
 * test it first.
 */
#include "game/scenes/crafting_screen_templates.h"

#include <array>
#include <string>

#include "game/architecture/definition_library.h"
#include "game/definitions/station_definition.h"
#include "game/scenes/kit/scroll_list.h"
#include "game/scenes/kit/widget_kit.h"
#include "game/scenes/row_templates.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/crafting/definition_popup_view.h"
#include "game/screens/crafting/potion_crafting_part_view.h"
#include "game/screens/crafting/recipe_ingredient_slot.h"
#include "game/screens/crafting/recipe_view.h"
#include "game/screens/crafting/required_item_ui.h"
#include "game/screens/crafting/scroll_crafting_part_view.h"
#include "game/screens/crafting/statistic_adjuster_display_label.h"
#include "game/screens/crafting/talisman_crafting_part_view.h"
#include "game/ui/generic_display_list_ui.h"
#include "game/ui/resource_cost_display_label.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/rect_transform.h"

namespace Scenes::CraftingScreenTemplates {

namespace {

using namespace Kit;
using Definitions::ItemResourceType;
using Definitions::StationCategory;
using Platform::GameObject;
using Platform::Vector2;

constexpr Vector2 PANEL_SIZE{1000, 1480};

std::shared_ptr<Definitions::StationDefinition> StationNamed(const std::string& asset) {
    return Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
        asset);
}

// Names the kind in an empty slot's placeholder, as in "+ Dust". The six kinds the panels pass
// each have a case; a new kind reads "Item" until it gets one.
const char* KindName(ItemResourceType type) {
    switch (type) {
        case ItemResourceType::PotionBase: return "Base";
        case ItemResourceType::Dust: return "Dust";
        case ItemResourceType::Parchments: return "Parchment";
        case ItemResourceType::Ink: return "Ink";
        case ItemResourceType::Twine: return "Twine";
        case ItemResourceType::Twigs: return "Twig";
        default: return "Item";
    }
}

// One ingredient position: tap to pick (or empty), minus and plus for the amount.
UI::RecipeIngredientSlot* BuildSlot(GameObject* parent, int index, Vector2 position, ItemResourceType type) {
    auto* object = Placed("Slot" + std::to_string(index), parent, {0.5f, 0.5f}, {290, 360}, position);
    auto* slot = object->AddComponent<UI::RecipeIngredientSlot>();
    slot->TargetItemType = type;
    Platform::Ref<UI::RecipeIngredientSlot> self(slot);

    // The tap area covers only y -80 to 180 of the 360 high slot, so it stays clear of the minus
    // and plus buttons, whose top edge is at -95.
    auto* pick = Placed("Pick", object, {0.5f, 0.5f}, {290, 260}, {0, 50});
    Backdrop(pick, CARD);
    pick->AddComponent<Platform::Button>()->onClick.AddPersistentListener([self] {
        if (self) self->TryGetItem();
    });
    auto* placeholder =
        Text("Placeholder", pick, CENTRE, {270, 120}, {0, 0}, std::string("+ ") + KindName(type), BODY_TEXT);
    slot->PlaceholderText = placeholder->GetGameObject();
    slot->DisplayImage = Icon("Image", pick, CENTRE, {130, 130}, {0, 50});
    // Room for three short lines: the longest bonus texts run to about fifty letters.
    auto* bonus = Text("Bonus", pick, CENTRE, {280, 90}, {0, -82}, "", FINE_TEXT);
    slot->BonusLabel = bonus->GetGameObject()->AddComponent<UI::StatisticAdjusterDisplayLabel>();

    slot->AmountLabel = Text("Amount", object, CENTRE, {100, 80}, {0, -135}, "", BODY_TEXT);
    // Groups what belongs to a picked ingredient: the mark and both amount buttons. ClearIcon
    // takes the whole group, so one switch shows or hides all three.
    auto* filled = Placed("Filled", object, {0.5f, 0.5f}, {290, 360}, {0, 0});
    Text("ClearMark", filled, CENTRE, {50, 50}, {120, 155}, "x", LABEL_TEXT, STOP);
    Button(
        "Decrease", filled, CENTRE, {90, 80}, {-95, -135}, "-",
        [self] {
            if (self) self->Decrease();
        },
        CARD, HEADING_TEXT);
    Button(
        "Increase", filled, CENTRE, {90, 80}, {95, -135}, "+",
        [self] {
            if (self) self->Increase();
        },
        CARD, HEADING_TEXT);
    slot->ClearIcon = filled;
    // Comes after the slot's widgets are assigned and before BuildPanel adds its RecipeChanged
    // listener, so the panel hears nothing of this first clear.
    slot->ClearSilent();
    return slot;
}

// Builds the parts common to the three crafts for a given view type, which must have every field
// and method named here. The kinds fill the slots from left to right, and picture is set to an
// empty 300 by 300 frame for the caller to fill. The handlers are tied to this one panel through
// self.
template <class Panel>
Panel* BuildPanel(GameObject* root, const std::string& name, StationCategory category, const std::string& station,
                  const std::array<ItemResourceType, 3>& kinds, GameObject*& picture) {
    auto* object = Placed(name, root, {0.5f, 0.5f}, PANEL_SIZE, {0, -150});
    Backdrop(object, PANEL, false);
    // Shown only by the tab that selects it.
    object->SetActive(false);
    auto* panel = object->AddComponent<Panel>();
    panel->Category = category;
    panel->TargetStation = StationNamed(station);
    Platform::Ref<Panel> self(panel);

    // Two lines: three crafting names and the kind can run long.
    panel->CraftableDisplayNameLabel = Text("CraftableName", object, CENTRE, {960, 110}, {0, 670}, "", BODY_TEXT);
    picture = Placed("Picture", object, {0.5f, 0.5f}, {300, 300}, {0, 480});
    // What the craft sells for and how long its boosts last: shown once it has ingredients.
    auto* outcome = Stretched("Outcome", object);
    panel->OutcomeParent = outcome;
    Text("SellsFor", outcome, CENTRE, {260, 60}, {-330, 290}, "Sells for", LABEL_TEXT);
    auto* price = Text("SellPrice", outcome, CENTRE, {240, 60}, {-80, 290}, "", LABEL_TEXT);
    price->Alignment = Platform::TextAlignment::Left;
    panel->SellPriceLabel = price->GetGameObject()->AddComponent<UI::ResourceCostDisplayLabel>();
    Text("Lasts", outcome, CENTRE, {160, 60}, {190, 290}, "Lasts", LABEL_TEXT);
    panel->DurationLabel = Text("Duration", outcome, CENTRE, {200, 60}, {370, 290}, "", LABEL_TEXT);
    for (int i = 0; i < 3; ++i)
        panel->BonusLabels.emplace_back(Text("Bonus" + std::to_string(i), object, CENTRE, {960, 50},
                                             {0, 215.0f - 55.0f * static_cast<float>(i)}, "", NOTE_TEXT));
    panel->TimeLabel = Text("Time", object, CENTRE, {600, 70}, {0, 30}, "", HEADING_TEXT);

    // BrewParent and InProgressParent below cover much of the same space, so the layout works only
    // with one of them shown at a time.
    auto* brew = Placed("BrewParent", object, {0.5f, 0.5f}, {1000, 700}, {0, -360});
    panel->BrewParent = brew;
    for (int i = 0; i < 3; ++i) {
        // The slots land at x -330, 0 and 330, each 290 wide with gaps of 40. Slot i takes
        // kinds[i] and is appended in that order, so RecipeSlots keeps the same indexes as kinds.
        auto* slot =
            BuildSlot(brew, i, {-330.0f + 330.0f * static_cast<float>(i), 120}, kinds[static_cast<std::size_t>(i)]);
        slot->RecipeChanged.AddPersistentListener([self] {
            if (self) self->OnRecipeUpdated();
        });
        panel->RecipeSlots.emplace_back(slot);
    }
    // Brew and Cancel sit on the same spot, and Sell and Use share that row at -230 and 230,
    // overlapping both. Brew, Cancel or the Sell and Use pair can be visible, but no two of these
    // without one covering the other.
    panel->BrewButton = Button("BrewButton", object, CENTRE, {420, 130}, {0, -620}, "Brew", [self] {
        if (self) self->ConfirmBrew();
    });

    auto* progress = Placed("InProgressParent", object, {0.5f, 0.5f}, {1000, 500}, {0, -260});
    panel->InProgressParent = progress;
    panel->StatusLabel = Text("Status", progress, CENTRE, {900, 70}, {0, 180}, "", BODY_TEXT);
    auto* needed = Placed("NeededItems", progress, {0.5f, 0.5f}, {960, 150}, {0, 20});
    // At their own size seven tiles fit: 7 * 120 + 6 * 12 = 912 of 960, while an eighth would need
    // 1044.
    auto* layout = needed->AddComponent<Platform::HorizontalLayoutGroup>();
    layout->Spacing = 12;
    layout->ChildAlignment = Platform::TextAnchor::MiddleCenter;
    panel->NeededItemsParent = needed;
    panel->NeededItemsPrefab = BuildRequiredItemRow;
    panel->CancelButton = Button(
        "CancelButton", object, CENTRE, {420, 130}, {0, -620}, "Cancel",
        [self] {
            if (self) self->CancelBrew();
        },
        STOP);
    panel->SellButton = Button("SellButton", object, CENTRE, {400, 130}, {-230, -620}, "Sell", [self] {
        if (self) self->Sell();
    });
    panel->UseButton = Button(
        "UseButton", object, CENTRE, {400, 130}, {230, -620}, "Use",
        [self] {
            if (self) self->Use();
        },
        TAB);
    return panel;
}

}  // namespace

GameObject* BuildRequiredItemRow(GameObject* parent) {
    auto* object = GameObject::Create("NeededItem", parent);
    object->AddComponent<Platform::RectTransform>()->Setup({0, 1}, {0, 1}, {0.5f, 0.5f}, {120, 150}, {0, 0});
    Backdrop(object, CARD, false);
    auto* row = object->AddComponent<UI::RequiredItemUI>();
    row->DisplaySprite = Icon("Image", object, CENTRE, {90, 90}, {0, 20});
    row->AmountLabel = Text("Amount", object, CENTRE, {120, 44}, {0, -50}, "", NOTE_TEXT);
    return object;
}

// The popup and its list component share the outer object, with the list pointed at the scroll
// area inside the panel. Rows are left to RowTemplates::IngredientRow, so this function adds none
// itself.
UI::Util::DefinitionPopupView* BuildDefinitionPopupView(GameObject* canvas) {
    GameObject* root = nullptr;
    auto* object = ElementObject("DefinitionPopupView", canvas, root);
    auto* popup = object->AddComponent<UI::Util::DefinitionPopupView>();
    Shade(root);
    auto* panel = Placed("Panel", root, {0.5f, 0.5f}, {960, 1400});
    Backdrop(panel, PANEL);
    Text("Title", panel, CENTRE, {900, 90}, {0, 630}, "Choose an ingredient", HEADING_TEXT);
    auto list = VerticalList(panel, CENTRE, {900, 1140}, {0, -20}, 14);
    auto* display = object->AddComponent<UI::GenericDisplayListUI>();
    display->ItemParent = list.Content->GetComponent<Platform::RectTransform>();
    display->ScrollRect = list.Scroll;
    display->GenericListItemUIPrefab = RowTemplates::IngredientRow;
    popup->ListDisplay = display;
    Platform::Ref<UI::Util::DefinitionPopupView> self(popup);
    Button(
        "CloseButton", panel, CENTRE, {360, 110}, {0, -630}, "Close",
        [self] {
            if (self) self->Close();
        },
        STOP);
    return popup;
}

// Order counts in the second half: picture is one variable that each BuildPanel call overwrites,
// so a craft's artwork has to be added before the next panel is built. Tabs and panels are joined
// only through the fields of the view.
UI::RecipeView* BuildRecipeView(GameObject* canvas) {
    GameObject* root = nullptr;
    auto* object = ElementObject("RecipeView", canvas, root);
    auto* view = object->AddComponent<UI::RecipeView>();
    Backdrop(root, PAGE);
    Platform::Ref<UI::RecipeView> self(view);
    Text("Title", root, CENTRE, {700, 100}, {0, 860}, "Crafting", DISPLAY_TEXT, LIGHT_INK);
    Button(
        "CloseButton", root, CENTRE, {140, 110}, {440, 860}, "X",
        [] { ScreenManager::ViewManager::CloseView<UI::RecipeView>(); }, STOP, HEADING_TEXT);
    view->PotionButton = Tab(
        "PotionTab", root, CENTRE, {310, 120}, {-330, 720}, "Potions",
        [self] {
            if (self) self->OpenPotions();
        },
        BODY_TEXT);
    view->ScrollButton = Tab(
        "ScrollTab", root, CENTRE, {310, 120}, {0, 720}, "Scrolls",
        [self] {
            if (self) self->OpenScrolls();
        },
        BODY_TEXT);
    view->AmuletButton = Tab(
        "TalismanTab", root, CENTRE, {310, 120}, {330, 720}, "Talismans",
        [self] {
            if (self) self->OpenTalismans();
        },
        BODY_TEXT);
    // Starts empty and hidden. The view also gets the two stations below, which are the same
    // assets the scroll and talisman panels target, so a renamed asset has to be changed in both
    // places.
    auto* locked = Text("NotUnlockedText", root, CENTRE, {900, 300}, {0, 0}, "", HEADING_TEXT, LIGHT_INK);
    locked->GetGameObject()->SetActive(false);
    view->NotUnlockedText = locked;
    view->ScrollStation = StationNamed("ScriptoriumStation");
    view->AmuletStation = StationNamed("TalismanBenchStation");

    GameObject* picture = nullptr;
    using Kind = ItemResourceType;
    auto* potion =
        BuildPanel<UI::PotionCraftingPartView>(root, "PotionPanel", StationCategory::Potion, "CauldronStation",
                                               {Kind::PotionBase, Kind::Dust, Kind::Dust}, picture);
    // A round-bottomed flask of glass, filled from the bottom as the brew goes on.
    constexpr Platform::Color GLASS{0.85f, 0.9f, 0.95f, 0.6f};
    Backdrop(Placed("Neck", picture, {0.5f, 0.5f}, {76, 110}, {0, 95}), GLASS, false)->SetSprite("UI_Button");
    // The neck spans y 40 to 150 and the flask -145 to 85, so they overlap by 45 and leave no gap.
    Backdrop(Placed("Flask", picture, {0.5f, 0.5f}, {230, 230}, {0, -30}), GLASS, false)->SetSprite("UI_Circle");
    // Same centre as the flask but 206 across against 230, which leaves a rim of glass 12 wide.
    auto* liquid =
        Backdrop(Placed("Liquid", picture, {0.5f, 0.5f}, {206, 206}, {0, -30}), Platform::Color::White(), false);
    liquid->SetSprite("UI_Circle");
    liquid->Type = Platform::ImageType::Filled;
    liquid->FillMethod = Platform::ImageFillMethod::Vertical;
    liquid->SetFillAmount(0);
    potion->LiquidImage = liquid;
    view->PotionView = potion;

    auto* scroll =
        BuildPanel<UI::ScrollCraftingPartView>(root, "ScrollPanel", StationCategory::Scroll, "ScriptoriumStation",
                                               {Kind::Parchments, Kind::Ink, Kind::Ink}, picture);
    Backdrop(Placed("Paper", picture, {0.5f, 0.5f}, {240, 290}), {0.96f, 0.9f, 0.75f, 1}, false);
    // Leaves margins of 30 at the sides and 45 above and below on the 240 by 290 paper.
    auto* writing = Backdrop(Placed("Writing", picture, {0.5f, 0.5f}, {180, 200}), Platform::Color::White(), false);
    writing->GetGameObject()->SetActive(false);
    scroll->WritingImage = writing;
    view->ScrollView = scroll;

    auto* talisman =
        BuildPanel<UI::TalismanCraftingPartView>(root, "TalismanPanel", StationCategory::Amulet, "TalismanBenchStation",
                                                 {Kind::Twine, Kind::Twigs, Kind::Twigs}, picture);
    // Three layers of equal size in one place, added from the base up so that later ones draw over
    // earlier ones.
    talisman->TalismanBaseImage = Icon("Layer0", picture, CENTRE, {280, 280}, {0, 0});
    talisman->TalismanSecondImage = Icon("Layer1", picture, CENTRE, {280, 280}, {0, 0});
    talisman->TalismanThirdImage = Icon("Layer2", picture, CENTRE, {280, 280}, {0, 0});
    view->TalismanView = talisman;
    return view;
}

}  // namespace Scenes::CraftingScreenTemplates
