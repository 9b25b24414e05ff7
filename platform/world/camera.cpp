#include "platform/world/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/assets/asset_loader.h"
#include "platform/world/sprite_renderer.h"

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

float Camera::Aspect() const {
    if (TargetTexture && TargetTexture->Width > 0 && TargetTexture->Height > 0)
        return static_cast<float>(TargetTexture->Width) / static_cast<float>(TargetTexture->Height);
    return ScreenWidth() / ScreenHeight();
}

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

namespace {

bool IsUnder(const GameObject* object, const GameObject* root) {
    for (const GameObject* o = object; o; o = o->Parent())
        if (o == root) return true;
    return false;
}

std::shared_ptr<const Sprite> SpriteOf(const SpriteRenderer& renderer) {
    if (renderer.GetSprite()) return renderer.GetSprite();
    return renderer.SpriteName().empty() ? nullptr : AssetLoader::Current().GetSprite(renderer.SpriteName());
}

void DrawSprite(const Camera& camera, const SpriteRenderer& renderer, const Sprite& sprite, Texture2D& target) {
    if (sprite.Width <= 0 || sprite.Height <= 0 || sprite.Rgba.size() < static_cast<std::size_t>(sprite.Width) * sprite.Height * 4)
        return;
    Vector2 min, max;
    renderer.WorldBounds(min, max);
    const Vector2 low = camera.WorldToViewportPoint(Vector3(min.x, min.y, 0));
    const Vector2 high = camera.WorldToViewportPoint(Vector3(max.x, max.y, 0));
    const float left = low.x * target.Width, right = high.x * target.Width;
    const float top = (1 - high.y) * target.Height, bottom = (1 - low.y) * target.Height;
    if (right - left <= 0 || bottom - top <= 0) return;
    const bool mirrored = renderer.FlipX != (renderer.GetTransform().LossyScale().x < 0);
    const int x0 = std::max(0, static_cast<int>(std::floor(left))), x1 = std::min(target.Width, static_cast<int>(std::ceil(right)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top))), y1 = std::min(target.Height, static_cast<int>(std::ceil(bottom)));
    const Color tint = renderer.Tint;
    for (int y = y0; y < y1; ++y) {
        const float v = (y + 0.5f - top) / (bottom - top);
        if (v < 0 || v >= 1) continue;
        const int sy = std::min(sprite.Height - 1, static_cast<int>(v * sprite.Height));
        for (int x = x0; x < x1; ++x) {
            float u = (x + 0.5f - left) / (right - left);
            if (u < 0 || u >= 1) continue;
            if (mirrored) u = 1 - u;
            const int sx = std::min(sprite.Width - 1, static_cast<int>(u * sprite.Width));
            const auto* p = &sprite.Rgba[(static_cast<std::size_t>(sy) * sprite.Width + sx) * 4];
            target.BlendPixel(x, y, {p[0] / 255.0f * tint.r, p[1] / 255.0f * tint.g, p[2] / 255.0f * tint.b, p[3] / 255.0f * tint.a});
        }
    }
}

}  // namespace

void Camera::Render() {
    if (!TargetTexture) return;
    TargetTexture->Fill(Background);
    const GameObject* root = CullingRoot.Get();
    if (CullingRoot.Unchecked() && !root) return;
    std::vector<SpriteRenderer*> renderers;
    for (auto* renderer : Runtime::Current().Scenes().FindObjectsOfType<SpriteRenderer>())
        if (renderer->IsActiveAndEnabled() && renderer->HasSprite() && (!root || IsUnder(renderer->GetGameObject(), root)))
            renderers.push_back(renderer);
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const SpriteRenderer* a, const SpriteRenderer* b) { return a->SortingOrder < b->SortingOrder; });
    for (const auto* renderer : renderers)
        if (auto sprite = SpriteOf(*renderer)) DrawSprite(*this, *renderer, *sprite, *TargetTexture);
}

}  // namespace Platform
