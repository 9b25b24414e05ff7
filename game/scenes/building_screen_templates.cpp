/*
 * Builds the build menu and the decoration menu as widget trees and ties the widgets to fields of
 * the view that drives them. Each view builder gets an outer object for the component and a root
 * for the visible parts, and moves the buildMode argument into the view. Clicks that call a
 * component go through a Ref that is tested first, so an empty one makes the click do nothing. The
 * build menu stores BuildStructureSlot as the maker of its cards, while the decoration menu hands
 * a grid to a GenericDisplayListUI with a row builder of its own.
 */
#include "game/scenes/building_screen_templates.h"

#include <string>

#include "game/scenes/kit/scroll_list.h"
#include "game/scenes/kit/widget_kit.h"
#include "game/scenes/level_up_flash_template.h"
#include "game/scenes/row_templates.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/building/decoration_build_view.h"
#include "game/screens/building/structure_view.h"
#include "game/ui/generic_display_list_ui.h"
#include "game/ui/hud/tab_hud_notifier.h"
#include "game/ui/resource_cost_display_label.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace Scenes::BuildingScreenTemplates {

namespace {

using namespace Kit;
using Platform::GameObject;
using Platform::Vector2;

// The card inside is 20 smaller each way, 620 by 1220, so a rim of 10 is left for the slot's
// frame. The list in BuildStructureView is 1300 high and has to stay taller than this.
constexpr Vector2 SLOT_SIZE{640, 1240};
// Split over both sides of a tab: TabBadge insets the caption by half of it, 24, at the left and
// at the right.
constexpr float BADGE_ROOM = 48;

// Makes a button with two texts, a caption above and a price below, in place of the standard
// single label, which is switched off. The offsets scale with the height: at 170 high the caption
// sits at 34 and the price at -37.4. The price label comes back through the reference, so callers
// read it only after the call.
Platform::Button* CaptionedPriceButton(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                                       const std::string& caption, std::function<void()> onClick,
                                       UI::ResourceCostDisplayLabel*& price) {
    auto* button = Button(name, parent, CENTRE, size, position, "", std::move(onClick));
    button->GetGameObject()->Find("Label")->SetActive(false);
    Text("Caption", button->GetGameObject(), CENTRE, {size.x - 20, 56}, {0, size.y * 0.2f}, caption, BODY_TEXT);
    price = PriceLabel("Cost", button->GetGameObject(), CENTRE, {size.x - 20, 56}, {0, -size.y * 0.22f}, LABEL_TEXT);
    return button;
}

// Lit, each time the build menu shows, while a station of the tab's category can be built.
void TabBadge(Platform::Button* tab, Definitions::StationCategory category) {
    auto* object = tab->GetGameObject();
    auto* notifier = object->AddComponent<UI::TabHudNotifier>();
    notifier->Category = category;
    auto* badge = Kit::Badge(object);
    notifier->Obj = badge;
    // On the tab's corner, clear of the caption, which keeps as clear of both sides to stay centred.
    badge->GetComponent<Platform::RectTransform>()->SetAnchoredPosition({0, 0});
    if (auto* caption = object->Find("Label")) {
        auto* rect = caption->GetComponent<Platform::RectTransform>();
        rect->SetOffsetMin({BADGE_ROOM / 2, 0});
        rect->SetOffsetMax({-BADGE_ROOM / 2, 0});
    }
}

}  // namespace

// Makes one complete card per call, with handlers bound to that card's own slot component, which
// is why the function itself can serve as StructureSlotPrefab. The parts for a built and for an
// unbuilt station are both created, whatever the card will show.
GameObject* BuildStructureSlot(GameObject* parent) {
    auto* object = GameObject::Create("StructureSlot", parent);
    object->AddComponent<Platform::RectTransform>()->Setup({0, 1}, {0, 1}, {0.5f, 0.5f}, SLOT_SIZE, {0, 0});
    // The slot's own image: a golden frame for stations that lend the whole workshop a bonus.
    Backdrop(object, GOLD, false);
    auto* slot = object->AddComponent<UI::StructureSlot>();
    Platform::Ref<UI::StructureSlot> self(slot);
    auto* card = Placed("Card", object, {0.5f, 0.5f}, {SLOT_SIZE.x - 20, SLOT_SIZE.y - 20});
    Backdrop(card, PANEL, false);

    slot->NameLabel = Text("Name", card, CENTRE, {590, 80}, {0, 560}, "", BODY_TEXT);
    slot->DisplayImage = Icon("Image", card, CENTRE, {230, 230}, {0, 385});

    // The unbuilt and built blocks cover much the same area of the card, so showing both at once
    // would draw one over the other. Each has a single parent, which lets a whole state be
    // switched through one object.
    auto* unbuilt = Placed("BottomDefinition", card, {0.5f, 0.5f}, {620, 520}, {0, -60});
    slot->BottomDefinition = unbuilt;
    slot->RequiredLevelLabel = Text("RequiredLevel", unbuilt, CENTRE, {580, 60}, {0, 190}, "", LABEL_TEXT, STOP);
    UI::ResourceCostDisplayLabel* buildPrice = nullptr;
    slot->BuildButton = CaptionedPriceButton("BuildButton", unbuilt, {0, 40}, {440, 170}, "Build", nullptr, buildPrice);
    slot->BuildCostDisplayLabel = buildPrice;

    auto* built = Placed("BottomStructure", card, {0.5f, 0.5f}, {620, 520}, {0, -10});
    slot->BottomStructure = built;
    auto* levelLine = Placed("LevelLine", built, {0.5f, 0.5f}, {580, 60}, {0, 220});
    slot->LevelLabel = Text("Level", levelLine, CENTRE, {580, 60}, {0, 0}, "", BODY_TEXT);
    slot->ItemCreationImage = Icon("Product", built, CENTRE, {80, 80}, {-220, 140});
    auto* rate = Text("Rate", built, CENTRE, {440, 60}, {50, 140}, "", BODY_TEXT);
    rate->Alignment = Platform::TextAlignment::Left;
    slot->ProducePerSecond = rate;
    slot->SpecialStatInformation = Text("Service", built, CENTRE, {590, 100}, {0, 50}, "", NOTE_TEXT);
    UI::ResourceCostDisplayLabel* upgradePrice = nullptr;
    slot->UpgradeButton = CaptionedPriceButton(
        "UpgradeButton", built, {0, -110}, {440, 170}, "Upgrade",
        [self] {
            if (self) self->Upgrade();
        },
        upgradePrice);
    slot->UpgradeCostDisplayLabel = upgradePrice;

    auto* creature = Button(
        "CharacterSlot", card, CENTRE, {220, 220}, {-110, -420}, "",
        [self] {
            if (self) self->SelectCharacter();
        },
        CARD);
    creature->GetGameObject()->Find("Label")->SetActive(false);
    slot->AssignLabel =
        Text("AssignLabel", creature->GetGameObject(), CENTRE, {210, 60}, {0, 0}, "+ Critter", LABEL_TEXT);
    auto* portrait = Icon("Portrait", creature->GetGameObject(), CENTRE, {200, 200}, {0, 0});
    // The portrait shares its centre with the "+ Critter" text, so it starts hidden to leave that
    // text readable.
    portrait->GetGameObject()->SetActive(false);
    slot->CharacterSlotSprite = portrait;
    slot->CharacterSlotButton = creature;
    slot->DeselectButton = Button(
        "DeselectButton", card, CENTRE, {260, 100}, {160, -420}, "Unassign",
        [self] {
            if (self) self->RequestRemoveCreature();
        },
        STOP, LABEL_TEXT);
    // The flash gets {0, 385}, the centre of the station's Image, so the two positions have to
    // change together.
    slot->LevelUp = LevelUpFlashTemplate::Build(object, card, {0, 385}, {0.3f, 0.5f, 0.5f});
    return object;
}

UI::StructureView* BuildStructureView(GameObject* canvas, UI::EnterBuildMode buildMode) {
    GameObject* root = nullptr;
    auto* object = ElementObject("StructureView", canvas, root);
    Backdrop(root, PAGE);
    auto* view = object->AddComponent<UI::StructureView>();
    view->BuildController = std::move(buildMode);
    Platform::Ref<UI::StructureView> self(view);
    Text("Title", root, CENTRE, {380, 100}, {0, 860}, "Build", DISPLAY_TEXT, LIGHT_INK);
    Button(
        "CloseButton", root, CENTRE, {140, 110}, {440, 860}, "X",
        [] { ScreenManager::ViewManager::CloseView<UI::StructureView>(); }, STOP, HEADING_TEXT);
    // The way to the decorations: the menu opens over the workshop, on the tab the player saw last.
    Button(
        "DecorateButton", root, CENTRE, {280, 110}, {-370, 860}, "Decorate",
        [] {
            // Closing comes first: the other way round, CloseAll could take down the popup that
            // was just opened.
            ScreenManager::ViewManager::CloseAll();
            ScreenManager::ViewManager::OpenPopup<UI::DecorationBuildView>();
        },
        TAB, BODY_TEXT);
    view->PotionButton = Tab(
        "PotionTab", root, CENTRE, {240, 120}, {-390, 720}, "Potion",
        [self] {
            if (self) self->FilterPotions();
        },
        BODY_TEXT);
    view->ScrollButton = Tab(
        "ScrollTab", root, CENTRE, {240, 120}, {-130, 720}, "Scroll",
        [self] {
            if (self) self->FilterScrolls();
        },
        BODY_TEXT);
    view->AmuletButton = Tab(
        "AmuletTab", root, CENTRE, {240, 120}, {130, 720}, "Talisman",
        [self] {
            if (self) self->FilterAmulet();
        },
        BODY_TEXT);
    view->OtherButton = Tab(
        "OtherTab", root, CENTRE, {240, 120}, {390, 720}, "Other",
        [self] {
            if (self) self->FilterOther();
        },
        BODY_TEXT);
    using Definitions::StationCategory;
    // The badges need the finished tabs, and each category has to match the filter its tab runs,
    // or the badge would light on the wrong tab.
    TabBadge(view->PotionButton.Get(), StationCategory::Potion);
    TabBadge(view->ScrollButton.Get(), StationCategory::Scroll);
    TabBadge(view->AmuletButton.Get(), StationCategory::Amulet);
    TabBadge(view->OtherButton.Get(), StationCategory::Other);
    auto list = HorizontalList(root, CENTRE, {1040, 1300}, {0, -60}, 20);
    view->ScrollView = list.Scroll;
    view->StructureSlotParent = list.Content;
    // The function is stored, not called, so this builder leaves the list without any slots.
    view->StructureSlotPrefab = BuildStructureSlot;
    return view;
}

UI::DecorationBuildView* BuildDecorationBuildView(GameObject* canvas, UI::EnterBuildMode buildMode) {
    GameObject* root = nullptr;
    auto* object = ElementObject("DecorationBuildView", canvas, root);
    auto* popup = object->AddComponent<UI::DecorationBuildView>();
    popup->BuildController = std::move(buildMode);
    Platform::Ref<UI::DecorationBuildView> self(popup);
    Shade(root);
    auto* panel = Placed("Panel", root, {0.5f, 0.5f}, {1000, 1400});
    Backdrop(panel, PANEL);
    Text("Title", panel, CENTRE, {800, 90}, {0, 620}, "Decorate", TITLE_TEXT);
    // Five tabs across the panel, the floor pieces first.
    const auto tab = [&panel, self](const std::string& name, float x, const std::string& caption,
                                    void (UI::DecorationBuildView::*filter)()) {
        return Tab(
            name, panel, CENTRE, {180, 110}, {x, 490}, caption,
            [self, filter] {
                if (auto* view = self.Get()) (view->*filter)();
            },
            LABEL_TEXT);
    };
    // Tabs 180 wide at steps of 190 leave gaps of 10 and reach from -470 to 470 on the 1000 wide
    // panel.
    popup->StructureButton = tab("StructureTab", -380, "Items", &UI::DecorationBuildView::FilterStructure);
    popup->SurfaceButton = tab("SurfaceTab", -190, "Small", &UI::DecorationBuildView::FilterSurface);
    popup->RugButton = tab("RugTab", 0, "Rugs", &UI::DecorationBuildView::FilterRugs);
    popup->BackgroundButton = tab("BackgroundTab", 190, "Walls", &UI::DecorationBuildView::FilterBackground);
    popup->TableButton = tab("TableTab", 380, "Tables", &UI::DecorationBuildView::FilterTable);
    auto* listArea = Placed("ListArea", panel, {0.5f, 0.5f}, {940, 900}, {0, -30});
    auto* view = Placed("ScrollView", listArea, {0.5f, 0.5f}, {940, 900});
    Backdrop(view, {0, 0, 0, 0.08f});
    view->AddComponent<Platform::RectMask2D>();
    auto* scroll = view->AddComponent<Platform::ScrollRect>();
    scroll->Horizontal = false;
    auto* content = GameObject::Create("Content", view);
    auto* rect = content->AddComponent<Platform::RectTransform>();
    rect->Setup({0, 1}, {0, 1}, {0, 1}, {940, 900}, {0, 0});
    auto* grid = content->AddComponent<Platform::GridLayoutGroup>();
    // Four columns fit the 940 wide content: 22 + 4 * 200 + 3 * 24 + 22 = 916, while a fifth would
    // need 1140.
    grid->CellSize = {200, 220};
    grid->Spacing = {24, 24};
    grid->Padding = {22, 22, 22, 22};
    auto* fitter = content->AddComponent<Platform::ContentSizeFitter>();
    // The height follows the rows, so the 900 given above is only a start and a longer list can
    // scroll.
    fitter->VerticalFit = Platform::FitMode::PreferredSize;
    scroll->Content = rect;
    auto* display = listArea->AddComponent<UI::GenericDisplayListUI>();
    display->ItemParent = rect;
    display->ScrollRect = scroll;
    display->GenericListItemUIPrefab = RowTemplates::DecorationSlot;
    popup->DisplayList = display;
    // Laid over the middle of the list area, for a tab with nothing owned. GetMoreButton receives
    // this whole group, text and button together, so toggling it affects both.
    auto* more = Placed("GetMore", panel, {0.5f, 0.5f}, {800, 400}, {0, -30});
    Text("Text", more, CENTRE, {780, 120}, {0, 100}, "You own none of these yet.", BODY_TEXT);
    Button("GetMoreButton", more, CENTRE, {480, 140}, {0, -60}, "Visit the shop", [self] {
        if (self) self->OpenDecorationShop();
    });
    popup->GetMoreButton = more;
    Button(
        "CloseButton", panel, CENTRE, {340, 110}, {220, -620}, "Close",
        [self] {
            if (self) self->Close();
        },
        CARD);
    return popup;
}

}  // namespace Scenes::BuildingScreenTemplates
