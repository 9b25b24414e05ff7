/*
 * Keeps a panel of buttons over a station on screen and opens the screens those buttons lead to.
 * LinkStructure names the station, Open shows the panel, and LateUpdate then moves it each frame
 * through PlaceAtViewport. Closing only hides the panel's root: the linked station stays, so
 * button handlers can read it before or after Close.
 */
#include "game/screens/stations/dynamic_popup_ui.h"

#include "game/architecture/engine.h"
#include "game/creatures/creature.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/crafting/recipe_view.h"
#include "game/screens/creatures/creature_management_views.h"
#include "game/screens/creatures/grow_station_popup.h"
#include "game/screens/creatures/trait_reroll_view.h"
#include "game/screens/progress/treasure_chest_ui.h"
#include "game/screens/stations/building_information_popup.h"
#include "game/world/cam_helper.h"
#include "game/world/station.h"
#include "game/world/world_station.h"

namespace UI {

namespace {

using Definitions::StationCategory;
using ScreenManager::ViewData;
using ScreenManager::ViewManager;

}  // namespace

Architecture::IArchitecture* DynamicPopupUI::GetArchitecture() const { return Architecture::Engine::Interface(); }

// The first child is the part that is shown and hidden, while this object's own rectangle gives
// the area for placing it. Without a child or its rect transform, opening, closing and placing do
// nothing.
void DynamicPopupUI::Awake() {
    auto* self = GetGameObject();
    auto* first = self->GetChild(0);
    _root = first ? first->GetComponent<Platform::RectTransform>() : nullptr;
    _canvas = self->GetComponent<Platform::RectTransform>();
}

void DynamicPopupUI::LateUpdate() {
    auto* root = _root.Get();
    auto* station = _targetStation.Get();
    if (!root || !root->GetGameObject()->ActiveSelf() || !station) return;
    // Looked up each time: a reloaded scene brings a camera helper of its own.
    auto* camera = GetArchitecture()->GetMono<World::CamHelper>();
    if (!camera) return;
    PlaceAtViewport(camera->WorldToViewportPoint(station->GetTransform().Position()));
}

// The creature button is set here only, from the station's state at linking; a creature that comes
// or goes later does not change it. A null station clears the link and leaves the button as it
// was.
void DynamicPopupUI::LinkStructure(World::WorldStation* station) {
    _targetStation = station;
    auto* button = CreatureButton.Get();
    if (!button || !station) return;
    if (auto linked = station->GetStation()) button->SetActive(linked->HasCreature());
}

// Does not place the panel; that waits for a LateUpdate that finds the root active.
void DynamicPopupUI::Open() {
    if (auto* root = _root.Get()) root->GetGameObject()->SetActive(true);
}

void DynamicPopupUI::Close() {
    if (auto* root = _root.Get()) root->GetGameObject()->SetActive(false);
}

bool DynamicPopupUI::IsOpen() const {
    auto* root = _root.Get();
    return root && root->GetGameObject()->ActiveSelf();
}

void DynamicPopupUI::PlaceAtViewport(Platform::Vector2 viewport) {
    auto* root = _root.Get();
    auto* canvas = _canvas.Get();
    if (!root || !canvas) return;
    _viewPortPos = viewport;
    const Platform::Vector2 size = canvas->Size();
    // Viewport units start at a corner, while the result is measured from the canvas centre. On a
    // canvas of 1000 by 600, the viewport point (0.75, 0.5) gives 750 - 500 = 250 and 300 - 300 =
    // 0.
    _canvasPos = {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f};
    root->SetAnchoredPosition(_canvasPos);
}

void DynamicPopupUI::OpenInspectBuilding() {
    Close();
    ViewManager::OpenPopup<BuildingInformationPopup>(ViewData(_targetStation.Get()));
}

void DynamicPopupUI::OpenInspectCharacter() {
    Close();
    auto* worldStation = _targetStation.Get();
    auto station = worldStation ? worldStation->GetStation() : nullptr;
    // The creature may have left the station while the menu stayed open.
    auto creature = station && station->HasCreature() ? station->GetCreature() : nullptr;
    // The panel is already closed by now, so a press without a creature just dismisses it.
    if (!creature) return;
    ViewManager::OpenView<CreatureManagementViews>(ViewData(creature));
}

void DynamicPopupUI::OpenRespecView() {
    Close();
    ViewManager::OpenView<RespecView>(ViewData());
}

void DynamicPopupUI::OpenTreasureChest() {
    auto* worldStation = _targetStation.Get();
    auto station = worldStation ? worldStation->GetStation() : nullptr;
    // The view also opens without a station, with empty data.
    ViewManager::OpenView<TreasureChestUI>(station ? ViewData(station) : ViewData());
    Close();
}

// The three recipe buttons open the same view; the category passed in is what tells them apart.
void DynamicPopupUI::OpenPotionsView() {
    ViewManager::OpenView<RecipeView>(ViewData(StationCategory::Potion));
    Close();
}

void DynamicPopupUI::OpenScrollsView() {
    ViewManager::OpenView<RecipeView>(ViewData(StationCategory::Scroll));
    Close();
}

void DynamicPopupUI::OpenTalismansView() {
    // Talismans go by the category Amulet.
    ViewManager::OpenView<RecipeView>(ViewData(StationCategory::Amulet));
    Close();
}

void DynamicPopupUI::OpenGrowthStation() {
    // Hands over the world station itself, where the treasure chest gets the Station behind it.
    ViewManager::OpenView<GrowStationPopup>(ViewData(_targetStation.Get()));
    Close();
}

}  // namespace UI
