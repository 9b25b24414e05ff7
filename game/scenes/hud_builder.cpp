/*
 * Builds the HUD's object tree in code and wires its controllers to the labels, pictures and
 * buttons they drive. HudBuilder::Build makes one hideable root with a safe area inside it, and
 * each helper then adds its own region to that area. Text that changes during play starts empty
 * and is handed to a controller component, while taps go through listeners bound here, most of
 * them opening a screen by its type name. Parts that depend on a station look up its definition
 * first and are left ungated when there is none. List rows are not built here but passed on as
 * builder functions, which the boost list and the sell tray hold as their prefabs.
 */
#include "game/scenes/hud_builder.h"

#include <string>

#include "game/architecture/definition_library.h"
#include "game/definitions/station_definition.h"
#include "game/scenes/kit/widget_kit.h"
#include "game/scenes/sell_tray_widget_template.h"
#include "game/ui/hud/auto_upgrade_button_controller.h"
#include "game/ui/hud/bestiary_count_button.h"
#include "game/ui/hud/boost_ui.h"
#include "game/ui/hud/build_hud_button.h"
#include "game/ui/hud/challenge_hud_button.h"
#include "game/ui/hud/global_boosts_hud_ui.h"
#include "game/ui/hud/hud_hider.h"
#include "game/ui/hud/hud_station_button.h"
#include "game/ui/hud/mailbox_hud_button.h"
#include "game/ui/hud/recipe_hud_button.h"
#include "game/ui/hud/station_activated_button.h"
#include "game/ui/hud/time_hud_controller.h"
#include "game/ui/hud/ui_resource_display.h"
#include "game/ui/hud/view_info_button.h"
#include "game/ui/resource_cost_display_label.h"
#include "game/ui/safe_area_canvas.h"
#include "game/ui/screen_opener.h"
#include "game/ui/sell_tray/sell_track_manager.h"
#include "game/vocabulary/resource_type.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/vertical_layout_group.h"

namespace Scenes {

namespace {

using Platform::GameObject;
using Platform::Vector2;

constexpr float TOP_ROW_Y = -70;
// The bottom of the HUD is stacked from these two heights: the bar fills 0 to 190, the tray 196 to
// 366, and the timers and upgrade offer 390 to 530. Raising either height lifts what stands above
// it.
constexpr float BAR_HEIGHT = 190;
constexpr float TRAY_HEIGHT = 170;
constexpr float TRAY_WIDTH = 1040;
constexpr float SIDE_BUTTON = 120;
constexpr float SIDE_GAP = 10;
// Must equal the number of children SideColumn puts in the column, the grow gate included, since
// the column's height is worked out from it.
constexpr int SIDE_BUTTONS = 4;

// Hands the name to Require while the HUD is being built and to Open at each tap. The listener
// keeps only the pointer, so the name must outlive the button, as HudBuilder's constants do.
void OpensScreen(Platform::Button* button, const char* screen) {
    UI::ScreenOpener::Require(screen);
    button->onClick.AddPersistentListener([screen] { UI::ScreenOpener::Open(screen); });
}

// A currency total; a tap on it tells what the currency is for.
void Counter(const std::string& name, GameObject* bar, Inventory::ResourceType type, float x, float width,
             const char* info) {
    auto* pill = Kit::Placed(name, bar, {0, 1}, {width, 96}, {x, TOP_ROW_Y});
    Kit::Plate(pill, Kit::PLATE);
    auto* counter = pill->AddComponent<UI::UIResourceDisplay>();
    counter->TargetType = type;
    counter->Label =
        Kit::Text("Amount", pill, {0.5f, 0.5f}, {width - 20, 80}, {0, 0}, "", Kit::BODY_TEXT, Kit::LIGHT_INK);
    auto* explains = pill->AddComponent<UI::ViewInfoButton>();
    explains->_infoText = info;
    // The listener holds a Ref and tests it at each tap, so it does not depend on a raw pointer to
    // the component staying valid. The other listeners in this code that call a component do the
    // same.
    Platform::Ref<UI::ViewInfoButton> self(explains);
    pill->AddComponent<Platform::Button>()->onClick.AddPersistentListener([self] {
        if (auto* button = self.Get()) button->Pressed();
    });
}

void Clock(GameObject* safe) {
    auto* clock = Kit::Placed("Clock", safe, {1, 1}, {270, 96}, {-145, TOP_ROW_Y});
    Kit::Plate(clock, Kit::PLATE);
    clock->AddComponent<Platform::Button>();
    auto* controller = clock->AddComponent<UI::TimeHudController>();
    controller->TimeOfDayImage = Kit::Icon("TimeOfDay", clock, {0, 0.5f}, {64, 64}, {44, 0});
    // The label is centred at 0.61 of the clock's 270 units, about 165, and is 180 wide. It
    // therefore begins near 75, just where the picture ends at 76.
    controller->TimeLabel =
        Kit::Text("Time", clock, {0.61f, 0.5f}, {180, 80}, {0, 0}, "", Kit::LABEL_TEXT, Kit::LIGHT_INK);
    controller->MorningSprite = "Hud_Morning";
    controller->DaySprite = "Hud_Day";
    controller->EveningSprite = "Hud_Evening";
    controller->NightSprite = "Hud_Night";
    // Under the clock row and left of the side buttons, which would cover it.
    auto* panel = Kit::Placed("ClockInfo", safe, {1, 1}, {520, 150}, {-420, -205});
    Kit::Plate(panel, Kit::PLATE);
    Kit::Text("Text", panel, {0.5f, 0.5f}, {500, 140}, {0, 0},
              "Your local time. Some bonuses\nonly count in the morning, day,\nevening or night.", Kit::SMALL_TEXT,
              Kit::LIGHT_INK);
    // The panel is a child of the safe area and not of the clock, so the controller reaches it
    // only through this group.
    controller->popupGroup = panel->AddComponent<Platform::CanvasGroup>();
}

void TopBar(GameObject* safe) {
    // Measured from the left edge, the three pills cover 20 to 310, 330 to 550 and 565 to 785. On
    // a canvas 1080 wide the clock covers 800 to 1070, so a wider pill here runs into its
    // neighbour.
    Counter("GoldCounter", safe, Inventory::ResourceType::Currency, 165, 290, HudBuilder::GOLD_INFO);
    Counter("SeedCounter", safe, Inventory::ResourceType::UnlockCurrency, 440, 220, HudBuilder::SEED_INFO);
    Counter("GemCounter", safe, Inventory::ResourceType::PremiumCurrency, 675, 220, HudBuilder::GEM_INFO);
    Clock(safe);
}

void BoostList(GameObject* safe) {
    // Below the level badge, which stands at the top left and is drawn over the HUD.
    auto* holder = Kit::Placed("Boosts", safe, {0, 1}, {420, 560}, {230, -590});
    // The holder's 560 units take exactly five boost rows: 5 * 104 for the rows and 4 * 10 for the
    // gaps.
    auto* layout = holder->AddComponent<Platform::VerticalLayoutGroup>();
    layout->Spacing = 10;
    layout->ChildAlignment = Platform::TextAnchor::UpperLeft;
    auto* list = holder->AddComponent<UI::GlobalBoostsHUDUI>();
    list->Parent = holder;
    // The prefab is a function: called with a parent, it returns a new row already wired to its
    // BoostUI.
    list->HUDBoostPrefab = HudBuilder::BuildBoostRow;
}

// A small square button of the right-hand column, with a caption.
Platform::Button* SideButton(const std::string& name, GameObject* column, const std::string& icon,
                             const std::string& caption) {
    auto* button = Kit::PlateButton(name, column, Kit::CENTRE, {SIDE_BUTTON, SIDE_BUTTON});
    auto* object = button->GetGameObject();
    Kit::Icon("Icon", object, {0.5f, 0.62f}, {68, 68})->SetSprite(icon);
    Kit::Text("Caption", object, {0.5f, 0.16f}, {SIDE_BUTTON, 34}, {0, 0}, caption, Kit::FINE_TEXT, Kit::LIGHT_INK);
    return button;
}

// The right-hand column under the clock, stacked top down by its layout group.
GameObject* SideColumnHolder(GameObject* safe) {
    // Four buttons of 120 and three gaps of 10 make 510. Placing the centre at -130 - 255 = -385
    // puts the top edge at -130, just below the clock row, whatever the number of buttons.
    constexpr float height = SIDE_BUTTONS * SIDE_BUTTON + (SIDE_BUTTONS - 1) * SIDE_GAP;
    auto* column = Kit::Placed("SideColumn", safe, {1, 1}, {SIDE_BUTTON, height}, {-75, -130 - height / 2});
    auto* layout = column->AddComponent<Platform::VerticalLayoutGroup>();
    layout->Spacing = SIDE_GAP;
    layout->ChildAlignment = Platform::TextAnchor::UpperCenter;
    return column;
}

void SideColumn(GameObject* safe) {
    auto* column = SideColumnHolder(safe);
    OpensScreen(SideButton("SettingsButton", column, "Hud_Settings", "Settings"), HudBuilder::SETTINGS_SCREEN);
    OpensScreen(SideButton("GemShopButton", column, "Currency_Gem", "Gems"), HudBuilder::PACK_SHOP_SCREEN);
    OpensScreen(SideButton("ChestButton", column, "Hud_Chest", "Chest"), HudBuilder::TREASURE_CHEST_SCREEN);
    // The grow button keeps a slot of its own in the column, so showing it moves nothing.
    auto* gate = Kit::Placed("GrowGate", column, Kit::CENTRE, {SIDE_BUTTON, SIDE_BUTTON});
    auto* grow = SideButton("GrowButton", gate, "Station_GrowStation", "Grow");
    OpensScreen(grow, HudBuilder::GROW_STATION_SCREEN);
    // Shown once a grow station stands; the gate stays active to hear the grid.
    auto growStation =
        Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
            HudBuilder::GROW_STATION);
    // Without the definition the grow button stays as it was built, with nothing to hide it. Code
    // added below this line would be skipped in that case too.
    if (!growStation) return;
    // The component sits on the gate and switches the button inside it. On the button itself it
    // would be deactivated along with the object it has to bring back.
    auto* hider = gate->AddComponent<UI::HudStationButton>();
    hider->TargetDefinition = growStation;
    hider->ObjectToHide = grow->GetGameObject();
}

void CraftingTimers(GameObject* safe, UI::RecipeHudButton* craft) {
    auto* column = Kit::Placed("CraftingTimers", safe, {0, 0}, {260, 140}, {150, BAR_HEIGHT + TRAY_HEIGHT + 100});
    // The last two parameters are references to the craft button's own fields, so each call fills
    // in one pair of them. The pills have fixed heights and no layout group: one that is shown
    // keeps its place while the others are hidden.
    auto timer = [column](const std::string& name, const std::string& icon, float y, Platform::Ref<GameObject>& parent,
                          Platform::Ref<Platform::Label>& text) {
        auto* pill = Kit::Placed(name, column, {0.5f, 0.5f}, {260, 42}, {0, y});
        // The pill is only a readout, so its plate must not catch taps meant for what lies behind
        // it.
        Kit::Plate(pill, Kit::PLATE)->RaycastTarget = false;
        Kit::Icon("Icon", pill, {0, 0.5f}, {36, 36}, {24, 0})->SetSprite(icon);
        text = Kit::Text("Time", pill, {0.58f, 0.5f}, {200, 40}, {0, 0}, "", Kit::SMALL_TEXT, Kit::LIGHT_INK);
        // Hidden from the start; the craft button's component holds the pill as parent and can
        // show it when there is a time to tell.
        pill->SetActive(false);
        parent = pill;
    };
    timer("PotionTimer", "Item_CraftedPotion", 46, craft->PotionParent, craft->PotionText);
    timer("ScrollTimer", "Item_CraftedScroll", 0, craft->ScrollParent, craft->ScrollText);
    timer("TalismanTimer", "Item_CraftedAmulet", -46, craft->TalismanParent, craft->TalismanText);
}

void AutoUpgrade(GameObject* safe) {
    auto* holder = Kit::Placed("AutoUpgrade", safe, {1, 0}, {300, 140}, {-170, BAR_HEIGHT + TRAY_HEIGHT + 100});
    auto* controller = holder->AddComponent<UI::AutoUpgradeButtonController>();
    auto* button = Kit::PlateButton("UpgradeButton", holder, {0.5f, 0.5f}, {300, 140}, {0, 0}, Kit::GO);
    auto* object = button->GetGameObject();
    // Root is the button and not the holder that carries the controller, so hiding the offer
    // leaves the controller's own object active.
    controller->Root = object;
    // The GO green has a lightness of about 0.62, above InkOn's limit of 0.4, so the texts on it
    // come out in dark ink.
    const Platform::Color ink = Kit::InkOn(Kit::GO);
    controller->DisplaySprite = Kit::Icon("Station", object, {0, 0.5f}, {90, 90}, {58, 0});
    Kit::Text("Caption", object, {0.65f, 0.82f}, {200, 32}, {0, 0}, "Upgrade to level", Kit::FINE_TEXT, ink);
    controller->NextLevel = Kit::Text("NextLevel", object, {0.65f, 0.5f}, {200, 48}, {0, 0}, "", Kit::BODY_TEXT, ink);
    controller->UpgradeCost = Kit::PriceLabel("Cost", object, {0.65f, 0.18f}, {200, 40}, {0, 0}, Kit::SMALL_TEXT, ink);
    Platform::Ref<UI::AutoUpgradeButtonController> self(controller);
    button->onClick.AddPersistentListener([self] {
        if (auto* c = self.Get()) c->Upgrade();
    });
    object->SetActive(false);
}

void SellTray(GameObject* safe) {
    auto* tray =
        Kit::Placed("SellTray", safe, {0.5f, 0}, {TRAY_WIDTH, TRAY_HEIGHT}, {0, BAR_HEIGHT + TRAY_HEIGHT / 2 + 6});
    // The same brown as the other plates but at 0.55 opacity instead of 0.88, so more of the floor
    // shows through behind the goods.
    Kit::Plate(tray, {0.20f, 0.13f, 0.08f, 0.55f});
    auto* items = Kit::Placed("TrayItems", tray, {0.5f, 0.5f}, {TRAY_WIDTH - 16, SellTrayWidgetTemplate::HEIGHT});
    auto* layout = items->AddComponent<Platform::HorizontalLayoutGroup>();
    // The gap is what a slot has left over beside its widget, so neighbouring items start exactly
    // SLOT_WIDTH apart. Keep it derived: the tray's manager counts in the same slot width.
    layout->Spacing = UI::SellTrackManager::SLOT_WIDTH - SellTrayWidgetTemplate::WIDTH;
    layout->ChildAlignment = Platform::TextAnchor::MiddleLeft;
    auto* manager = tray->AddComponent<UI::SellTrackManager>();
    manager->ItemUIParent = items;
    manager->ItemUIPrefab = SellTrayWidgetTemplate::Build;
}

// A button of the bottom bar: picture, caption and a badge.
Platform::Button* BarButton(const std::string& name, GameObject* bar, const std::string& icon,
                            const std::string& caption) {
    auto* button = Kit::PlateButton(name, bar, {0, 0.5f}, {140, 160});
    auto* object = button->GetGameObject();
    Kit::Icon("Icon", object, {0.5f, 0.62f}, {88, 88})->SetSprite(icon);
    Kit::Text("Caption", object, {0.5f, 0.13f}, {140, 36}, {0, 0}, caption, Kit::SMALL_TEXT, Kit::LIGHT_INK);
    return button;
}

// Crafting starts at the cauldron: the button waits for one to stand, and stays usable after.
void CraftingGate(Platform::Button* craft) {
    auto cauldron =
        Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
            HudBuilder::CRAFTING_STATION);
    // Tested before the button is disabled. With no definition there would be no component to
    // enable it again, so crafting is left open instead.
    if (!cauldron) return;
    craft->SetInteractable(false);
    craft->GetGameObject()->AddComponent<UI::StationActivatedButton>()->RequiredStation = cauldron;
}

void ButtonBar(GameObject* safe) {
    auto* bar = Kit::Placed("ButtonBar", safe, {0.5f, 0}, {1080, BAR_HEIGHT}, {0, BAR_HEIGHT / 2});
    Kit::Plate(bar, Kit::PLATE);
    // Seven buttons of 140 and six gaps of 8 take 1028 of the bar's 1080 units. An eighth button
    // would not fit at this size.
    auto* layout = bar->AddComponent<Platform::HorizontalLayoutGroup>();
    layout->Spacing = 8;
    layout->ChildAlignment = Platform::TextAnchor::MiddleCenter;

    auto* build = BarButton("BuildButton", bar, "Hud_Build", "Build");
    OpensScreen(build, HudBuilder::BUILD_SCREEN);
    build->GetGameObject()->AddComponent<UI::BuildHudButton>()->Obj = Kit::Badge(build->GetGameObject());

    auto* craft = BarButton("CraftButton", bar, "Hud_Craft", "Craft");
    OpensScreen(craft, HudBuilder::CRAFTING_SCREEN);
    CraftingGate(craft);
    // Must exist before CraftingTimers runs, which writes the timer pills and their texts into its
    // fields.
    auto* recipes = craft->GetGameObject()->AddComponent<UI::RecipeHudButton>();
    recipes->NotifierIcon = Kit::Badge(craft->GetGameObject());
    CraftingTimers(safe, recipes);

    OpensScreen(BarButton("CreaturesButton", bar, "Hud_Creatures", "Critters"), HudBuilder::CREATURES_SCREEN);

    auto* bestiary = BarButton("BestiaryButton", bar, "Hud_Bestiary", "Bestiary");
    OpensScreen(bestiary, HudBuilder::BESTIARY_SCREEN);
    auto* count = Kit::Placed("Count", bestiary->GetGameObject(), {0, 1}, {64, 40}, {34, -22});
    // The count lies over the button's corner; with its plate out of the way of taps, a tap there
    // still reaches the button.
    Kit::Plate(count, Kit::PLATE)->RaycastTarget = false;
    auto* counter = bestiary->GetGameObject()->AddComponent<UI::BestiaryCountButton>();
    counter->Label = Kit::Text("Label", count, {0.5f, 0.5f}, {64, 40}, {0, 0}, "", Kit::SMALL_TEXT, Kit::LIGHT_INK);
    counter->newIndicatorSprite = Kit::Badge(bestiary->GetGameObject());

    auto* challenges = BarButton("ChallengesButton", bar, "Hud_Challenges", "Tasks");
    OpensScreen(challenges, HudBuilder::CHALLENGES_SCREEN);
    challenges->GetGameObject()->AddComponent<UI::ChallengeHUDButton>()->UncollectedChallenges =
        Kit::Badge(challenges->GetGameObject());

    auto* mail = BarButton("MailButton", bar, "Hud_MailEmpty", "Mail");
    OpensScreen(mail, HudBuilder::MAILBOX_SCREEN);
    // The mailbox picture is the button's icon.
    auto* icon = mail->GetGameObject()->Find("Icon");
    // Found by the name BarButton gives its picture, so renaming that object there means changing
    // the lookup here. The component goes on the picture itself, with one sprite name for an empty
    // mailbox and one for a full one.
    auto* mailbox = icon->AddComponent<UI::MailboxHUDButton>();
    mailbox->MailBoxEmptyImage = "Hud_MailEmpty";
    mailbox->MailBoxFullImage = "Hud_MailFull";

    OpensScreen(BarButton("ShopButton", bar, "Hud_Shop", "Shop"), HudBuilder::FURNITURE_SHOP_SCREEN);
}

}  // namespace

// Makes a row that carries both the boost's component and the button over its whole area; a tap
// calls ShowInfo on that same row. The labels start empty for the component to fill.
GameObject* HudBuilder::BuildBoostRow(GameObject* parent) {
    auto* row = Kit::Placed("BoostRow", parent, {0, 1}, {420, 104});
    Kit::Plate(row, Kit::PLATE);
    auto* boost = row->AddComponent<UI::BoostUI>();
    auto* button = row->AddComponent<Platform::Button>();
    Platform::Ref<UI::BoostUI> self(boost);
    button->onClick.AddPersistentListener([self] {
        if (auto* b = self.Get()) b->ShowInfo();
    });
    // The picture of a boost without one of its own.
    boost->DisplaySprite = Kit::Icon("Icon", row, {0, 0.5f}, {72, 72}, {46, 0});
    boost->DisplaySprite->SetSprite(BOOST_ICON);
    boost->DescriptionLabel =
        Kit::Text("Description", row, {0.6f, 0.66f}, {320, 60}, {0, 0}, "", Kit::FINE_TEXT, Kit::LIGHT_INK);
    boost->TimeRemainingLabel =
        Kit::Text("TimeLeft", row, {0.6f, 0.2f}, {320, 32}, {0, 0}, "", Kit::FINE_TEXT, Kit::GOLD);
    // Starts 10 units to the right of the row's edge, so the explanation opens beside the row and
    // leaves its timer readable.
    auto* info = Kit::Placed("Info", row, {1, 0.5f}, {300, 104}, {160, 0});
    Kit::Plate(info, Kit::PLATE)->RaycastTarget = false;
    Kit::Text("Text", info, {0.5f, 0.5f}, {290, 96}, {0, 0},
              "A boost on the workshop.\nIt ends when its timer\nruns out.", Kit::FINE_TEXT, Kit::LIGHT_INK);
    auto* group = info->AddComponent<Platform::CanvasGroup>();
    // Hidden by opacity rather than by deactivating the object, so the component can reveal it
    // through the group alone. While invisible it must not block taps on what lies under it.
    group->SetAlpha(0);
    group->BlocksRaycasts = false;
    boost->_group = group;
    return row;
}

GameObject* HudBuilder::Build(GameObject& canvas) {
    auto* hud = Kit::Stretched("HUD", &canvas);
    hud->AddComponent<UI::HudHider>();
    auto* safe = Kit::Stretched("SafeArea", hud);
    // The safe area is fitted by the canvas, which knows the screen.
    if (auto* canvasObject = canvas.GetComponentInParent<Platform::Canvas>()) {
        auto* fitter = canvasObject->GetGameObject()->AddComponent<UI::SafeAreaCanvas>();
        fitter->safeAreaTransform = safe->GetComponent<Platform::RectTransform>();
    }
    TopBar(safe);
    BoostList(safe);
    SideColumn(safe);
    AutoUpgrade(safe);
    SellTray(safe);
    ButtonBar(safe);
    return hud;
}

// Drops the returned root, since the caller needs only the finished HUD under its canvas.
void BuildHudScreens(GameObject& canvas) { HudBuilder::Build(canvas); }

}  // namespace Scenes
