#include "platform/world/camera.h"

#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/screen.h"

namespace Platform {

namespace {
float ScreenWidth() { return static_cast<float>(Screen::Width() > 0 ? Screen::Width() : 1); }
float ScreenHeight() { return static_cast<float>(Screen::Height() > 0 ? Screen::Height() : 1); }
}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : Runtime::Current().Scenes().FindObjectsOfType<Camera>())
        if (camera->IsMain && camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

float Camera::Aspect() const { return ScreenWidth() / ScreenHeight(); }

Vector2 Camera::VisibleSize() const {
    const float height = 2 * OrthographicSize;
    return {height * Aspect(), height};
}

Vector2 Camera::VisibleMin() const {
    const Vector3 centre = GetTransform().Position();
    return centre.XY() - VisibleSize() * 0.5f;
}

Vector2 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector2 size = VisibleSize();
    const Vector2 fromCorner = world.XY() - VisibleMin();
    return {fromCorner.x / size.x, fromCorner.y / size.y};
}

Vector3 Camera::ViewportToWorldPoint(Vector2 viewport) const {
    const Vector2 size = VisibleSize();
    const Vector2 min = VisibleMin();
    return {min.x + viewport.x * size.x, min.y + viewport.y * size.y, 0};
}

Vector2 Camera::ScreenToViewportPoint(Vector2 screen) const {
    return {screen.x / ScreenWidth(), screen.y / ScreenHeight()};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2 viewport = WorldToViewportPoint(world);
    return {viewport.x * ScreenWidth(), viewport.y * ScreenHeight()};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

}  // namespace Platform
