/*
 * Passes coordinate conversions on to the main camera, which Initialise must fetch first; without
 * a camera the conversions return zero vectors instead of failing.
 */
#include "game/world/cam_helper.h"

#include "game/architecture/engine.h"
#include "platform/ui/screen.h"

namespace World {

void CamHelper::Initialise() { _cam = Platform::Camera::Main(); }

::Architecture::IArchitecture* CamHelper::TargetArchitecture() const { return ::Architecture::Engine::Interface(); }

Platform::Vector2 CamHelper::WorldToViewportPoint(Platform::Vector3 world) const {
    return _cam ? _cam->WorldToViewportPoint(world) : Platform::Vector2{};
}

Platform::Vector3 CamHelper::WorldPositionFromUI(Platform::Vector2 screen) const {
    return _cam ? _cam->ScreenToWorldPoint(screen) : Platform::Vector3{};
}

Platform::Vector2 CamHelper::ScreenCenter() const {
    if (!_cam) return {};
    // Whole-number division comes before the cast, so a width of 1081 gives 540, not 540.5.
    const Platform::Vector2 centre{static_cast<float>(Platform::Screen::Width() / 2),
                                   static_cast<float>(Platform::Screen::Height() / 2)};
    return _cam->ScreenToViewportPoint(centre);
}

}  // namespace World
