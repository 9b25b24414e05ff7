#include "game/scenes/building_screen_templates.h"

#include <string>

#include "game/scenes/hud_ui_kit.h"
#include "game/scenes/row_templates.h"
#include "game/scenes/station_screen_widgets.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/building/decoration_build_view.h"
#include "game/screens/building/structure_view.h"
#include "game/screens/stations/level_up_flash.h"
#include "game/ui/generic_display_list_ui.h"
#include "game/ui/hud/tab_hud_notifier.h"
#include "game/ui/resource_cost_display_label.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/rect_transform.h"

namespace Scenes::BuildingScreenTemplates {

namespace {

using namespace StationWidgets;
using Platform::GameObject;
using Platform::Vector2;

constexpr Vector2 SLOT_SIZE{640, 1240};
constexpr Platform::Color SERVICE_FRAME{0.95f, 0.78f, 0.3f, 1};
constexpr float BADGE_ROOM = 48;

UI::ResourceCostDisplayLabel* PriceLabel(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                                         float fontSize) {
    return Text(name, parent, position, size, "", fontSize)->GetGameObject()->AddComponent<UI::ResourceCostDisplayLabel>();
}

Platform::Button* CaptionedPriceButton(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                                       const std::string& caption, std::function<void()> onClick,
                                       UI::ResourceCostDisplayLabel*& price) {
    auto* button = Button(name, parent, position, size, "", std::move(onClick));
    button->GetGameObject()->Find("Label")->SetActive(false);
    Text("Caption", button->GetGameObject(), {0, size.y * 0.2f}, {size.x - 20, 56}, caption, 42);
    price = PriceLabel("Cost", button->GetGameObject(), {0, -size.y * 0.22f}, {size.x - 20, 56}, 36);
    return button;
}

// Lit, each time the build menu shows, while a station of the tab's category can be built.
void TabBadge(Platform::Button* tab, Definitions::StationCategory category) {
    auto* object = tab->GetGameObject();
    auto* notifier = object->AddComponent<UI::TabHudNotifier>();
    notifier->Category = category;
    notifier->Obj = HudUiKit::Badge(object);
    // The caption keeps clear of the badge's corner.
    if (auto* caption = object->Find("Label")) caption->GetComponent<Platform::RectTransform>()->SetOffsetMax({-BADGE_ROOM, 0});
}

Screens::LevelUpFlash* Flash(GameObject* host, GameObject* over, Vector2 position) {
    auto* flash = host->AddComponent<Screens::LevelUpFlash>();
    flash->Timing = {0.3f, 0.5f, 0.5f};
    auto* ray = Backdrop(Placed("LevelUpRay", over, {0.5f, 0.5f}, {320, 320}, position), {1, 0.9f, 0.4f, 0}, false);
    ray->SetSprite("LevelUpRays");
    auto* glow = Backdrop(Placed("LevelUpGlow", over, {0.5f, 0.5f}, {240, 240}, position), {1, 1, 0.7f, 0}, false);
    glow->SetSprite("LevelUpGlow");
    ray->GetGameObject()->SetActive(false);
    glow->GetGameObject()->SetActive(false);
    flash->Ray = ray;
    flash->Glow = glow;
    return flash;
}

}  // namespace

GameObject* BuildStructureSlot(GameObject* parent) {
    auto* object = GameObject::Create("StructureSlot", parent);
    object->AddComponent<Platform::RectTransform>()->Setup({0, 1}, {0, 1}, {0.5f, 0.5f}, SLOT_SIZE, {0, 0});
    // The slot's own image: a golden frame for stations that lend the whole workshop a bonus.
    Backdrop(object, SERVICE_FRAME, false);
    auto* slot = object->AddComponent<UI::StructureSlot>();
    Platform::Ref<UI::StructureSlot> self(slot);
    auto* card = Placed("Card", object, {0.5f, 0.5f}, {SLOT_SIZE.x - 20, SLOT_SIZE.y - 20});
    Backdrop(card, PANEL, false);

    slot->NameLabel = Text("Name", card, {0, 560}, {590, 80}, "", 44);
    slot->DisplayImage = Picture("Image", card, {0, 385}, {230, 230});

    auto* unbuilt = Placed("BottomDefinition", card, {0.5f, 0.5f}, {620, 520}, {0, -60});
    slot->BottomDefinition = unbuilt;
    slot->RequiredLevelLabel = Text("RequiredLevel", unbuilt, {0, 190}, {580, 60}, "", 36, STOP);
    UI::ResourceCostDisplayLabel* buildPrice = nullptr;
    slot->BuildButton = CaptionedPriceButton("BuildButton", unbuilt, {0, 40}, {440, 170}, "Build", nullptr, buildPrice);
    slot->BuildCostDisplayLabel = buildPrice;

    auto* built = Placed("BottomStructure", card, {0.5f, 0.5f}, {620, 520}, {0, -10});
    slot->BottomStructure = built;
    auto* levelLine = Placed("LevelLine", built, {0.5f, 0.5f}, {580, 60}, {0, 220});
    slot->LevelLabel = Text("Level", levelLine, {0, 0}, {580, 60}, "", 40);
    slot->ItemCreationImage = Picture("Product", built, {-220, 140}, {80, 80});
    auto* rate = Text("Rate", built, {50, 140}, {440, 60}, "", 38);
    rate->Alignment = Platform::TextAlignment::Left;
    slot->ProducePerSecond = rate;
    slot->SpecialStatInformation = Text("Service", built, {0, 50}, {590, 100}, "", 32);
    UI::ResourceCostDisplayLabel* upgradePrice = nullptr;
    slot->UpgradeButton = CaptionedPriceButton("UpgradeButton", built, {0, -110}, {440, 170}, "Upgrade", [self] {
        if (self) self->Upgrade();
    }, upgradePrice);
    slot->UpgradeCostDisplayLabel = upgradePrice;

    auto* creature = Button("CharacterSlot", card, {-110, -420}, {220, 220}, "", [self] {
        if (self) self->SelectCharacter();
    }, CARD);
    creature->GetGameObject()->Find("Label")->SetActive(false);
    slot->AssignLabel = Text("AssignLabel", creature->GetGameObject(), {0, 0}, {210, 60}, "+ Critter", 34);
    auto* portrait = Picture("Portrait", creature->GetGameObject(), {0, 0}, {200, 200});
    portrait->GetGameObject()->SetActive(false);
    slot->CharacterSlotSprite = portrait;
    slot->CharacterSlotButton = creature;
    slot->DeselectButton = Button("DeselectButton", card, {160, -420}, {260, 100}, "Unassign", [self] {
        if (self) self->RequestRemoveCreature();
    }, STOP, 36);
    slot->LevelUp = Flash(object, card, {0, 385});
    return object;
}

UI::StructureView* BuildStructureView(GameObject* canvas, UI::EnterBuildMode buildMode) {
    GameObject* root = nullptr;
    auto* object = ElementObject("StructureView", canvas, root);
    Backdrop(root, PAGE);
    auto* view = object->AddComponent<UI::StructureView>();
    view->BuildController = std::move(buildMode);
    Platform::Ref<UI::StructureView> self(view);
    Text("Title", root, {0, 860}, {380, 100}, "Build", 64, LIGHT_INK);
    Button("CloseButton", root, {440, 860}, {140, 110}, "X", [] { ScreenManager::ViewManager::CloseView<UI::StructureView>(); },
           STOP, 48);
    // The way to the decorations: the menu opens over the workshop, on the tab the player saw last.
    Button("DecorateButton", root, {-370, 860}, {280, 110}, "Decorate", [] {
        ScreenManager::ViewManager::CloseAll();
        ScreenManager::ViewManager::OpenPopup<UI::DecorationBuildView>();
    }, TAB, 42);
    view->PotionButton = Tab("PotionTab", root, {-390, 720}, {240, 120}, "Potion", [self] {
        if (self) self->FilterPotions();
    }, 38);
    view->ScrollButton = Tab("ScrollTab", root, {-130, 720}, {240, 120}, "Scroll", [self] {
        if (self) self->FilterScrolls();
    }, 38);
    view->AmuletButton = Tab("AmuletTab", root, {130, 720}, {240, 120}, "Talisman", [self] {
        if (self) self->FilterAmulet();
    }, 38);
    view->OtherButton = Tab("OtherTab", root, {390, 720}, {240, 120}, "Other", [self] {
        if (self) self->FilterOther();
    }, 38);
    using Definitions::StationCategory;
    TabBadge(view->PotionButton.Get(), StationCategory::Potion);
    TabBadge(view->ScrollButton.Get(), StationCategory::Scroll);
    TabBadge(view->AmuletButton.Get(), StationCategory::Amulet);
    TabBadge(view->OtherButton.Get(), StationCategory::Other);
    auto list = HorizontalList(root, {0, -60}, {1040, 1300}, 20);
    view->ScrollView = list.Scroll;
    view->StructureSlotParent = list.Content;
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
    Text("Title", panel, {0, 620}, {800, 90}, "Decorate", 56);
    // Five tabs across the panel, the floor pieces first.
    const auto tab = [&panel, self](const std::string& name, float x, const std::string& caption,
                                    void (UI::DecorationBuildView::*filter)()) {
        return Tab(name, panel, {x, 490}, {180, 110}, caption, [self, filter] {
            if (auto* view = self.Get()) (view->*filter)();
        }, 34);
    };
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
    grid->CellSize = {200, 220};
    grid->Spacing = {24, 24};
    grid->Padding = {22, 22, 22, 22};
    auto* fitter = content->AddComponent<Platform::ContentSizeFitter>();
    fitter->VerticalFit = Platform::FitMode::PreferredSize;
    scroll->Content = rect;
    auto* display = listArea->AddComponent<UI::GenericDisplayListUI>();
    display->ItemParent = rect;
    display->ScrollRect = scroll;
    display->GenericListItemUIPrefab = RowTemplates::DecorationSlot;
    popup->DisplayList = display;
    auto* more = Placed("GetMore", panel, {0.5f, 0.5f}, {800, 400}, {0, -30});
    Text("Text", more, {0, 100}, {780, 120}, "You own none of these yet.", 40);
    Button("GetMoreButton", more, {0, -60}, {480, 140}, "Visit the shop", [self] {
        if (self) self->OpenDecorationShop();
    });
    popup->GetMoreButton = more;
    Button("CloseButton", panel, {220, -620}, {340, 110}, "Close", [self] {
        if (self) self->Close();
    }, CARD);
    return popup;
}

}  // namespace Scenes::BuildingScreenTemplates
