#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/world/texture_2d.h"

namespace Platform {

class GameObject;

// Where a camera shows the world at one moment, to place many points without working the view out
// for each.
struct CameraView {
    // The visible world rectangle: bottom-left corner and size.
    Vector2 Min;
    Vector2 Size;
    // Screen size in pixels.
    Vector2 Screen;

    Vector2 WorldToScreenPoint(Vector3 world) const {
        const Vector2 fromCorner = world.XY() - Min;
        const Vector2 viewport{fromCorner.x / Size.x, fromCorner.y / Size.y};
        return {viewport.x * Screen.x, viewport.y * Screen.y};
    }
};

// An orthographic camera looking down the z axis at the world plane. Screen points are pixels
// with the origin at the bottom left; the viewport runs from 0 to 1 across the screen.
class Camera : public Component, public IScreenCamera {
public:
    // Half the visible height in world units.
    float OrthographicSize = 5;
    // The main camera is the one screens and input convert with.
    bool IsMain = true;
    Color Background{0.12f, 0.1f, 0.14f, 1};
    // A camera with a target texture draws into it (software, so it works headless too) rather
    // than on the screen, and its aspect is the texture's.
    std::shared_ptr<Texture2D> TargetTexture;
    // The size of a target texture made at the first Render: a stage that is never shown keeps
    // no picture in memory.
    int TargetWidth = 0;
    int TargetHeight = 0;
    // When set, only renderers under this object are drawn (a stage's own layer).
    Ref<GameObject> CullingRoot;

    // The first main camera that is active and enabled, else none.
    static Camera* Main();

    float Aspect() const;
    Vector2 WorldToScreenPoint(Vector3 world) const override;
    Vector3 ScreenToWorldPoint(Vector2 screen) const override;
    Vector2 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector2 viewport) const;
    Vector2 ScreenToViewportPoint(Vector2 screen) const;
    // The world rectangle the camera shows: bottom-left corner and size.
    Vector2 VisibleMin() const;
    Vector2 VisibleSize() const;
    CameraView View() const;

    // Draws the sprite renderers in view into the target texture; nothing without one or a size for it.
    void Render();

    std::string TypeName() const override { return "Camera"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // With several main cameras, the first in the scene's order wins.
    static Camera* FirstMainInScene();
};

}  // namespace Platform
