#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/world/texture_2d.h"

namespace Platform {

class GameObject;

// An orthographic camera looking down the z axis from its object's position. Render() draws the
// sprite renderers in view into its target texture (software, so it works headless too).
class Camera : public Component {
public:
    // Half the height of the view, in world units.
    float OrthographicSize = 5.0f;
    Color BackgroundColor = Color::Clear();
    std::shared_ptr<Texture2D> TargetTexture;
    // When set, only renderers under this object are drawn (the stage's own layer).
    Ref<GameObject> CullingRoot;

    // Width over height of the target texture (1 without one).
    float Aspect() const;
    // (0, 0) at the bottom-left of the view, (1, 1) at the top-right.
    Vector2 WorldToViewportPoint(Vector3 world) const;
    void Render();
};

}  // namespace Platform
