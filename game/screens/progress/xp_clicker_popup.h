#pragma once

#include <string>

#include "game/vocabulary/i_xp_bubble.h"
#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"

namespace Platform {
class Camera;
class RectTransform;
}  // namespace Platform

namespace UI {

// An experience bubble an experience station leaves over the floor: it follows its world point on
// screen, bursts when tapped and is gone after a while if nobody taps it.
class XpClickerPopup : public Platform::Component, public IXpBubble {
public:
    static constexpr int MIN_PARTICLES = 5;
    static constexpr int MAX_PARTICLES = 30;
    static constexpr const char* COLLECT_SOUND = "liquid1";

    // Both set by whoever places the bubble.
    int Xp = 0;
    Platform::Vector3 WorldPosition;

    // Bound to the bubble's button; pays once.
    void Collect();
    // Where the bubble shows: the screen point of its world position.
    Platform::Vector2 ScreenPoint() const;
    // Moves the bubble there now (its spawner, once the world position is set; then every frame).
    void Place();
    void PlaceAt(int xp, const Platform::Vector3& worldPosition) override;

    std::string TypeName() const override { return "UI.XpClickerPopup"; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    Platform::Routine DestroyAfterLifetime();

    Platform::RectTransform* _transform = nullptr;
    Platform::Ref<Platform::Camera> _cam;
    bool _collected = false;
};

}  // namespace UI
