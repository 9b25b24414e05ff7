#pragma once

#include <memory>

#include "game/architecture/i_system.h"
#include "game/world/tap_recogniser.h"
#include "platform/runtime/component.h"
#include "platform/world/camera.h"

namespace World {

class Station;
class WorldManager;

// The world tap: a short one-finger tap triggers a tappable object under the finger, then opens the
// action menu of the station on the tapped cell.
class TapHandler : public Platform::Component, public ::Architecture::ICanGetSystem {
public:
    static constexpr std::string_view TypeFullName = "World.TapHandler";
    static constexpr float CLICKABLE_RADIUS = 3;
    static constexpr int MAX_CLICKABLE_HITS = 2;

    float MaxTapTime = 0.2f;
    float MaxTapMovement = 50;
    bool IsActive = true;

    ::Architecture::IArchitecture* GetArchitecture() const override;

    void OnTap(Platform::Vector2 screenPosition);
    // Closes the menu the last tap opened.
    void ClearSelectable();
    // Clicks the first tappable object whose collider lies within reach of the point.
    void CheckForClickables(Platform::Vector2 screenPosition);
    std::shared_ptr<Station> LastSelectedStation() const { return _lastSelectedStation.lock(); }

    std::string TypeName() const override { return "TapHandler"; }

protected:
    void Awake() override;
    void Update() override;

private:
    WorldManager* Manager();
    // The station whose drawing covers the world point, the front one where drawings overlap.
    std::shared_ptr<Station> StationDrawnAt(Platform::Vector2 point);

    TapRecogniser _recogniser;
    std::weak_ptr<Station> _lastSelectedStation;
    Platform::Ref<Platform::Camera> _cam;
    WorldManager* _worldManager = nullptr;
};

}  // namespace World
