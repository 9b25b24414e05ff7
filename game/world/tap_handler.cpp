/*
 * Turns a recognised tap into at most one clickable hit and one selected station. Each tap first
 * closes the previous station's canvas, then offers the point to nearby clickables, and then looks
 * for a station, by its drawing first and by grid cell second. The selection is held weakly, so it
 * does not keep a removed station alive.
 */
#include "game/world/tap_handler.h"

#include "game/architecture/engine.h"
#include "game/vocabulary/i_am_clickable.h"
#include "game/world/station.h"
#include "game/world/world_manager.h"
#include "game/world/world_station.h"
#include "platform/input/input.h"
#include "platform/runtime/game_object.h"
#include "platform/world/collider_2d.h"

namespace World {

::Architecture::IArchitecture* TapHandler::GetArchitecture() const { return ::Architecture::Engine::Interface(); }

WorldManager* TapHandler::Manager() {
    if (!_worldManager) _worldManager = GetArchitecture()->GetSystem<WorldManager>();
    return _worldManager;
}

void TapHandler::Awake() { _cam = Platform::Camera::Main(); }

void TapHandler::Update() {
    // While inactive the recogniser is not fed either, so no tap is reported.
    if (!IsActive) return;
    if (auto tap = _recogniser.Update(MaxTapTime, MaxTapMovement)) OnTap(*tap);
}

// The station or its scene object may be gone by now; the selection is reset in either case.
void TapHandler::ClearSelectable() {
    auto station = _lastSelectedStation.lock();
    if (station)
        if (auto* worldStation = station->GetWorldStation()) worldStation->CloseCanvas();
    _lastSelectedStation.reset();
}

void TapHandler::CheckForClickables(Platform::Vector2 screenPosition) {
    // Tries again here in case no main camera existed at Awake.
    if (!_cam) _cam = Platform::Camera::Main();
    if (!_cam) return;
    const Platform::Vector2 point = _cam->ScreenToWorldPoint(screenPosition).XY();
    for (const auto& hit : Platform::Physics2D::OverlapCircle(point, CLICKABLE_RADIUS, MAX_CLICKABLE_HITS)) {
        Platform::GameObject* object = hit.Collider->GetGameObject();
        for (const auto& component : object->AllComponents()) {
            // Skips components that are no longer alive but still listed on the object.
            if (!component->IsAlive()) continue;
            if (auto* clickable = dynamic_cast<IAmClickable*>(component.get())) {
                clickable->Click();
                // The first live clickable ends the search, so overlapping objects do not all
                // react to one tap.
                return;
            }
        }
    }
}

std::shared_ptr<Station> TapHandler::StationDrawnAt(Platform::Vector2 point) {
    std::shared_ptr<Station> front;
    float frontBottom = 0;
    for (const auto& station : Manager()->OwnedStations()) {
        auto* drawn = station ? station->GetWorldStation() : nullptr;
        float bottom = 0;
        if (!drawn || !drawn->IsDrawnAt(point, bottom)) continue;
        // Lower drawings are drawn over higher ones.
        if (!front || bottom < frontBottom) {
            front = station;
            frontBottom = bottom;
        }
    }
    return front;
}

void TapHandler::OnTap(Platform::Vector2 screenPosition) {
    // Runs before anything new opens, so the old canvas closes even if the tap lands on empty
    // floor.
    ClearSelectable();
    CheckForClickables(screenPosition);
    // CheckForClickables has just retried the camera, so null here means there is still none.
    if (!_cam) return;
    Platform::Vector3 world = _cam->ScreenToWorldPoint(Platform::Input::PointerPosition());
    world.z = 0;
    auto* manager = Manager();
    // A station answers a tap anywhere on its drawing, which reaches up into the cell behind it.
    auto station = StationDrawnAt(world.XY());
    // Falls back to the cell under the point when no drawing was hit.
    if (!station) station = manager->GetStructureAtPosition(manager->WorldToGrid(world));
    // Stored before the null test, so a tap that finds no station leaves nothing selected.
    _lastSelectedStation = station;
    if (!station) return;
    if (auto* worldStation = station->GetWorldStation()) worldStation->OpenCanvas();
}

}  // namespace World
