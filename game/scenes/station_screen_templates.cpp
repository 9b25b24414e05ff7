/*
 * Builds the floating button menu of a station and the popup with a building's details.
 * RegisterStationMenuTemplates ties each menu name to a list of buttons, and the asset loader
 * calls BuildStationMenu with that list when the template is built. EntryFor turns each button
 * kind into a name, a caption and a DynamicPopupUI method. In both the menu and the popup, clicks
 * reach the component through a Ref that is checked first.
 */
#include "game/scenes/station_screen_templates.h"

#include <functional>

#include "game/scenes/kit/widget_kit.h"
#include "game/scenes/level_up_flash_template.h"
#include "game/screens/stations/building_information_popup.h"
#include "game/screens/stations/dynamic_popup_ui.h"
#include "game/ui/resource_cost_display_label.h"
#include "platform/assets/asset_loader.h"
#include "platform/ui/canvas.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/rect_transform.h"

namespace Scenes::StationScreenTemplates {

namespace {

using namespace Kit;
using Platform::GameObject;
using Platform::Vector2;

// Pairs a button's texts with the menu method it calls. The texts are string literals, so the
// pointers stay valid after the entry is gone.
struct MenuEntry {
    const char* Name;
    const char* Caption;
    void (UI::DynamicPopupUI::*Action)();
};

MenuEntry EntryFor(MenuButton button) {
    switch (button) {
        case MenuButton::Info: return {"InfoButton", "Info", &UI::DynamicPopupUI::OpenInspectBuilding};
        case MenuButton::Creature: return {"CreatureButton", "Critter", &UI::DynamicPopupUI::OpenInspectCharacter};
        case MenuButton::Potions: return {"PotionsButton", "Brew", &UI::DynamicPopupUI::OpenPotionsView};
        case MenuButton::Scrolls: return {"ScrollsButton", "Write", &UI::DynamicPopupUI::OpenScrollsView};
        case MenuButton::Talismans: return {"TalismansButton", "Craft", &UI::DynamicPopupUI::OpenTalismansView};
        case MenuButton::Respec: return {"RespecButton", "Respec", &UI::DynamicPopupUI::OpenRespecView};
        case MenuButton::Grow: return {"GrowButton", "Grow", &UI::DynamicPopupUI::OpenGrowthStation};
        case MenuButton::Chest: return {"ChestButton", "Open", &UI::DynamicPopupUI::OpenTreasureChest};
    }
    // Reached only by a value outside the cases above, which then behaves as an Info button.
    return {"InfoButton", "Info", &UI::DynamicPopupUI::OpenInspectBuilding};
}

}  // namespace

GameObject* BuildStationMenu(GameObject* parent, const std::vector<MenuButton>& buttons) {
    auto* object = GameObject::Create("StationMenu", parent);
    object->AddComponent<Platform::RectTransform>();
    auto* canvas = object->AddComponent<Platform::Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    // Under the interface: the HUD and every screen draw over a station's menu.
    canvas->SortingOrder = -1;
    constexpr float BUTTON = 170;
    constexpr float GAP = 16;
    // One gap per button plus one more covers the spacing and both side paddings: two buttons give
    // 2 * 186 + 16 = 388, three give 574.
    const float width = static_cast<float>(buttons.size()) * (BUTTON + GAP) + GAP;
    auto* panel = GameObject::Create("Panel", object);
    // The pivot sits below the panel so the buttons float just above the station.
    panel->AddComponent<Platform::RectTransform>()->Setup({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.4f},
                                                          {width, BUTTON + 2 * GAP}, {0, 0});
    // At 170 + 2 * 16 = 202 units high, a pivot of -0.4 leaves the panel's lower edge about 81
    // units above its anchor point.
    Backdrop(panel, {0.1f, 0.08f, 0.14f, 0.85f});
    auto* layout = panel->AddComponent<Platform::HorizontalLayoutGroup>();
    layout->Spacing = GAP;
    layout->Padding = {GAP, GAP, GAP, GAP};
    layout->ChildAlignment = Platform::TextAnchor::MiddleCenter;
    auto* menu = object->AddComponent<UI::DynamicPopupUI>();
    Platform::Ref<UI::DynamicPopupUI> self(menu);
    for (MenuButton kind : buttons) {
        const MenuEntry entry = EntryFor(kind);
        // Copied out of the entry so that the click listener captures just the method pointer.
        auto action = entry.Action;
        auto* button = Button(
            entry.Name, panel, CENTRE, {BUTTON, BUTTON}, {0, 0}, entry.Caption,
            [self, action] {
                if (auto* m = self.Get()) (m->*action)();
            },
            kind == MenuButton::Info ? CARD : GO, LABEL_TEXT);
        // Replaces the centre anchor given at creation with the panel's upper left corner and
        // keeps the size at 170 square; the layout group then spaces the buttons in the order of
        // the list.
        button->GetGameObject()->GetComponent<Platform::RectTransform>()->Setup({0, 1}, {0, 1}, {0.5f, 0.5f},
                                                                                {BUTTON, BUTTON}, {0, 0});
        // Only the creature button is kept on the component. A menu without one, such as the
        // chest's, leaves the field as it was.
        if (kind == MenuButton::Creature) menu->CreatureButton = button->GetGameObject();
    }
    // Only the panel is hidden; the object with the canvas and the DynamicPopupUI stays active.
    panel->SetActive(false);
    return object;
}

void RegisterStationMenuTemplates() {
    auto& assets = Platform::AssetLoader::Current();
    using B = MenuButton;
    // The order within each list is the order of the buttons on the panel.
    const std::pair<const char*, std::vector<MenuButton>> menus[] = {
        {PRODUCTION_MENU, {B::Info, B::Creature}},
        {CAULDRON_MENU, {B::Info, B::Creature, B::Potions}},
        {SCRIPTORIUM_MENU, {B::Info, B::Creature, B::Scrolls}},
        {TALISMAN_MENU, {B::Info, B::Creature, B::Talismans}},
        {RESPEC_MENU, {B::Info, B::Creature, B::Respec}},
        {GROW_MENU, {B::Info, B::Creature, B::Grow}},
        {CHEST_MENU, {B::Info, B::Chest}},
    };
    for (const auto& menu : menus) {
        // A name that is already registered keeps its template, so calling this again changes
        // nothing.
        if (assets.HasTemplate(menu.first)) continue;
        // The list is copied into the builder because the table is local and is gone by the time a
        // template gets built.
        assets.RegisterTemplate(
            menu.first, [buttons = menu.second](GameObject* parent) { return BuildStationMenu(parent, buttons); });
    }
}

// ElementObject sets root, which starts null. The popup component goes on the returned object and
// the visible parts under root, so the two must not be mixed up when adding widgets.
UI::BuildingInformationPopup* BuildBuildingInformationPopup(GameObject* canvas) {
    GameObject* root = nullptr;
    auto* object = ElementObject("BuildingInformationPopup", canvas, root);
    auto* popup = object->AddComponent<UI::BuildingInformationPopup>();
    Platform::Ref<UI::BuildingInformationPopup> self(popup);
    Shade(root);
    auto* panel = Placed("Panel", root, {0.5f, 0.5f}, {980, 1340});
    Backdrop(panel, PANEL);
    popup->DisplayNameLabel = Text("Name", panel, CENTRE, {900, 90}, {0, 590}, "", TITLE_TEXT);

    popup->ProductionItemSprite = Icon("Product", panel, CENTRE, {170, 170}, {-300, 430});
    Text("RateCaption", panel, CENTRE, {480, 56}, {90, 470}, "Makes", LABEL_TEXT);
    popup->ProductionRateLabel = Text("Rate", panel, CENTRE, {480, 70}, {90, 405}, "", HEADING_TEXT);

    // Current values are centred at -240 and next ones at 240. With labels 400 wide this leaves 80
    // units between the columns for the arrow, which is 60 wide.
    auto* levels = Placed("Levels", panel, {0.5f, 0.5f}, {940, 330}, {0, 160});
    Backdrop(levels, CARD, false);
    popup->CurrentLevelLabel = Text("CurrentLevel", levels, CENTRE, {400, 60}, {-240, 110}, "", LABEL_TEXT);
    popup->CurrentProductionRate = Text("CurrentRate", levels, CENTRE, {400, 60}, {-240, 30}, "", LABEL_TEXT);
    popup->CurrentSellPriceLabel = PriceLabel("CurrentSellPrice", levels, CENTRE, {400, 60}, {-240, -50});
    Text("Arrow", levels, CENTRE, {60, 60}, {0, 30}, ">", BODY_TEXT);
    popup->NextLevelLabel = Text("NextLevel", levels, CENTRE, {400, 60}, {240, 110}, "", LABEL_TEXT);
    popup->NextLevelProductionRate = Text("NextRate", levels, CENTRE, {400, 60}, {240, 30}, "", LABEL_TEXT);
    popup->NextSellPriceLabel = PriceLabel("NextSellPrice", levels, CENTRE, {400, 60}, {240, -50});
    Text("SellCaption", levels, CENTRE, {600, 50}, {0, -120}, "sell price per item", SMALL_TEXT);

    auto* upgrade = Button("UpgradeButton", panel, CENTRE, {520, 170}, {0, -120}, "", [self] {
        if (self) self->Upgrade();
    });
    // The button's own label is switched off because a caption and a price take its place on two
    // lines, 35 units above and below the centre. The child is found by the name "Label", so that
    // name must stay.
    upgrade->GetGameObject()->Find("Label")->SetActive(false);
    Text("Caption", upgrade->GetGameObject(), CENTRE, {500, 60}, {0, 35}, "Upgrade", BODY_TEXT);
    popup->UpgradeCostLabel = PriceLabel("Cost", upgrade->GetGameObject(), CENTRE, {500, 60}, {0, -35}, BODY_TEXT);
    popup->UpgradeButton = upgrade;

    auto* slotButton = Button(
        "CharacterSlot", panel, CENTRE, {230, 230}, {-160, -390}, "",
        [self] {
            if (self) self->SelectCharacter();
        },
        CARD);
    slotButton->GetGameObject()->Find("Label")->SetActive(false);
    // The hint is added before the portrait, which lies over it in the same spot.
    popup->AssignLabel =
        Text("AssignHint", slotButton->GetGameObject(), CENTRE, {220, 60}, {0, 0}, "+ Critter", LABEL_TEXT);
    auto* portrait = Icon("Portrait", slotButton->GetGameObject(), CENTRE, {200, 200}, {0, 0});
    // Only the icon component is disabled, not its object, so an empty slot shows the hint until a
    // portrait is enabled.
    portrait->SetEnabled(false);
    popup->CharacterSlotSprite = portrait;
    popup->CharacterSlotButton = slotButton;
    popup->DeselectButton = Button(
        "DeselectButton", panel, CENTRE, {300, 110}, {190, -390}, "Unassign",
        [self] {
            if (self) self->RequestRemoveCreature();
        },
        STOP, BODY_TEXT);
    Button(
        "CloseButton", panel, CENTRE, {340, 110}, {0, -590}, "Close",
        [self] {
            if (self) self->Close();
        },
        CARD);
    // Uses the same offset of 160 as the Levels block, so the flash is centred on the level
    // figures; move the two together.
    popup->LevelUp = LevelUpFlashTemplate::Build(object, panel, {0, 160}, {0.3f, 0.2f, 0.3f});
    return popup;
}

}  // namespace Scenes::StationScreenTemplates
