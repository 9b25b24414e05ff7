#pragma once

#include "game/architecture/mono_system.h"
#include "platform/core/math.h"
#include "platform/world/camera.h"

namespace World {

// The main camera's conversions for the screens, registered in the game's container.
class CamHelper : public ::Architecture::MonoSystem {
public:
    IDLE_TYPE_NAME("World.CamHelper")

    void Initialise() override;
    ::Architecture::IArchitecture* TargetArchitecture() const override;

    // 0 to 1 across the screen.
    Platform::Vector2 WorldToViewportPoint(Platform::Vector3 world) const;
    Platform::Vector3 WorldPositionFromUI(Platform::Vector2 screen) const;
    // The viewport point of the screen's centre (halves in whole pixels).
    Platform::Vector2 ScreenCenter() const;

private:
    Platform::Ref<Platform::Camera> _cam;
};

}  // namespace World
