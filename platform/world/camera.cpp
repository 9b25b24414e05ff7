#include "platform/world/camera.h"

#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/screen.h"

namespace Platform {

Camera* Camera::Main() {
    for (Camera* camera : Runtime::Current().Scenes().FindObjectsOfType<Camera>(false))
        if (camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

float Camera::Aspect() const {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

float Camera::PixelsPerUnit() const {
    const float size = OrthographicSize > 1e-6f ? OrthographicSize : 1e-6f;
    return static_cast<float>(Screen::Height()) / (2 * size);
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = GetTransform().Position();
    const float scale = PixelsPerUnit();
    return {static_cast<float>(Screen::Width()) * 0.5f + (world.x - eye.x) * scale,
            static_cast<float>(Screen::Height()) * 0.5f + (world.y - eye.y) * scale};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    const Vector3 eye = GetTransform().Position();
    const float scale = PixelsPerUnit();
    return {eye.x + (screen.x - static_cast<float>(Screen::Width()) * 0.5f) / scale,
            eye.y + (screen.y - static_cast<float>(Screen::Height()) * 0.5f) / scale, 0};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector2 screen = WorldToScreenPoint(world);
    return {screen.x / static_cast<float>(Screen::Width()), screen.y / static_cast<float>(Screen::Height()),
            world.z - GetTransform().Position().z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(
        {viewport.x * static_cast<float>(Screen::Width()), viewport.y * static_cast<float>(Screen::Height())});
}

}  // namespace Platform
