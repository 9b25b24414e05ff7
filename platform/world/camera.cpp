/*
 * Converts points between world, viewport and screen for an orthographic camera, and paints
 * sprites into an in-memory texture on the CPU. The conversions rest on VisibleMin and
 * VisibleSize, which follow the camera's position, OrthographicSize and Aspect. Render fills the
 * texture, gathers and sorts the renderers, then hands each one to DrawSprite, which maps its
 * world box through the viewport to texture pixels and blends them one by one. Main reads the
 * shared list that cameras join and leave as they are enabled and disabled.
 */
#include "platform/world/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/assets/asset_loader.h"
#include "platform/world/sprite_renderer.h"

#include "platform/runtime/game_object.h"
#include "platform/runtime/live_set.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/screen.h"
#include "platform/window/recipe_painter.h"

namespace Platform {

namespace {
// Never below 1, because the conversions divide by it.
float ScreenWidth() { return static_cast<float>(Screen::Width() > 0 ? Screen::Width() : 1); }
float ScreenHeight() { return static_cast<float>(Screen::Height() > 0 ? Screen::Height() : 1); }
}  // namespace

// Enabled cameras keep themselves in a list, so finding the main one does not walk the scene: every
// station's handlers ask for it as they start.
void Camera::OnEnable() { LiveSet<Camera>::Add(this); }
void Camera::OnDisable() { LiveSet<Camera>::Remove(this); }

Camera* Camera::Main() {
    Camera* found = nullptr;
    for (Camera* camera : LiveSet<Camera>::Snapshot()) {
        if (!camera->IsMain || !camera->IsActiveAndEnabled()) continue;
        // A second match makes the order matter, so the choice passes to the scene search; the
        // list settles only the cases of no match or one.
        if (found) return FirstMainInScene();
        found = camera;
    }
    return found;
}

Camera* Camera::FirstMainInScene() {
    for (Camera* camera : Runtime::Current().Scenes().FindObjectsOfType<Camera>())
        if (camera->IsMain && camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

// The planned target size stands in until the texture exists, so conversions agree before and
// after the first Render: 400 by 200 gives 2 both times. A texture with an empty side falls
// through to the screen's ratio.
float Camera::Aspect() const {
    if (TargetTexture && TargetTexture->Width > 0 && TargetTexture->Height > 0)
        return static_cast<float>(TargetTexture->Width) / static_cast<float>(TargetTexture->Height);
    if (!TargetTexture && TargetWidth > 0 && TargetHeight > 0)
        return static_cast<float>(TargetWidth) / static_cast<float>(TargetHeight);
    return ScreenWidth() / ScreenHeight();
}

Vector2 Camera::VisibleSize() const {
    // A size of 5 shows 10 units of height, and at an aspect of 1.5 a width of 15.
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
    // With 15 by 10 units visible around the origin, world (7.5, 0) is (15, 5) from the corner and
    // gives (1, 0.5). Nothing is clamped: points out of view fall outside 0..1.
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

CameraView Camera::View() const { return {VisibleMin(), VisibleSize(), {ScreenWidth(), ScreenHeight()}}; }

Vector2 Camera::WorldToScreenPoint(Vector3 world) const { return View().WorldToScreenPoint(world); }

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

namespace {

// The root counts as under itself, so its own renderer is drawn too.
bool IsUnder(const GameObject* object, const GameObject* root) {
    for (const GameObject* o = object; o; o = o->Parent())
        if (o == root) return true;
    return false;
}

// A sprite held by the renderer wins over its name; the loader is asked only when none is held.
// The result can be null, which Render skips.
std::shared_ptr<const Sprite> SpriteOf(const SpriteRenderer& renderer) {
    if (renderer.GetSprite()) return renderer.GetSprite();
    return renderer.SpriteName().empty() ? nullptr : AssetLoader::Current().GetSprite(renderer.SpriteName());
}

// Whether a point of the unit square (0..1 both ways) lies inside the recipe's shape, shrunk by
// `inset` on every side.
bool InsideShape(SpriteShape shape, float u, float v, float inset) {
    // The point is scaled away from the centre instead of shrinking the shape: with an inset of
    // 0.05, u = 0.95 becomes 0.45 / 0.9 = 0.5, just on the edge. An inset of 0.5 or more leaves no
    // shape and returns before the division.
    const float scale = 1 - 2 * inset;
    if (scale <= 0) return false;
    const float x = (u - 0.5f) / scale, y = (v - 0.5f) / scale;
    const float ax = std::fabs(x), ay = std::fabs(y);
    switch (shape) {
        case SpriteShape::None: return false;
        case SpriteShape::Square: return ax <= 0.5f && ay <= 0.5f;
        case SpriteShape::Rounded: {
            constexpr float R = 0.2f;
            if (ax > 0.5f || ay > 0.5f) return false;
            // Measures how far the point lies beyond the inner square of half side 0.3. Along the
            // straight sides one part is 0, so only corners are cut: at (0.45, 0.45) both are
            // 0.15, and 0.045 exceeds 0.04, so the point is outside.
            const float dx = std::max(0.0f, ax - (0.5f - R)), dy = std::max(0.0f, ay - (0.5f - R));
            return dx * dx + dy * dy <= R * R;
        }
        case SpriteShape::Circle: return x * x + y * y <= 0.25f;
        case SpriteShape::Diamond: return ax + ay <= 0.5f;
        // Flat at top and bottom with corners at left and right: the first test cuts the flat
        // sides, the second the four slanted ones.
        case SpriteShape::Hexagon: return ay <= 0.433f && ax * 0.866f + ay * 0.5f <= 0.433f;
    }
    return false;
}

// A recipe without its glyph (headless: no font library): the shaped backdrop with its outline.
Color RecipeColor(const SpriteRecipe& recipe, float u, float v) {
    if (!InsideShape(recipe.Shape, u, v, 0)) return Color::Clear();
    if (recipe.Outline && !InsideShape(recipe.Shape, u, v, 0.05f)) return *recipe.Outline;
    return recipe.Fill;
}

void DrawSprite(const Camera& camera, const SpriteRenderer& renderer, const Sprite& sprite, Texture2D& target) {
    // The byte count is checked against four bytes per pixel, so the sampling below cannot read
    // past a short buffer.
    const bool hasPixels = sprite.Width > 0 && sprite.Height > 0 &&
                           sprite.Rgba.size() >= static_cast<std::size_t>(sprite.Width) * sprite.Height * 4;
    // Past this line a sprite without pixels has a recipe, which the dereferences below rely on.
    if (!hasPixels && !sprite.Recipe) return;
    Vector2 min, max;
    renderer.WorldBounds(min, max);
    const Vector2 low = camera.WorldToViewportPoint(Vector3(min.x, min.y, 0));
    const Vector2 high = camera.WorldToViewportPoint(Vector3(max.x, max.y, 0));
    const float left = low.x * target.Width, right = high.x * target.Width;
    // Viewport y rises while texture rows run down, so the high edge gives the top: in a height of
    // 100, 0.25 to 0.75 becomes rows 25 to 75.
    const float top = (1 - high.y) * target.Height, bottom = (1 - low.y) * target.Height;
    if (right - left <= 0 || bottom - top <= 0) return;
    // FlipX on an object with negative x scale cancels out.
    const bool mirrored = renderer.FlipX != (renderer.GetTransform().LossyScale().x < 0);
    // Rounds outwards and clips to the texture; the centre tests in the loops then drop pixels
    // that are barely touched.
    const int x0 = std::max(0, static_cast<int>(std::floor(left))),
              x1 = std::min(target.Width, static_cast<int>(std::ceil(right)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top))),
              y1 = std::min(target.Height, static_cast<int>(std::ceil(bottom)));
    const Color tint = renderer.Tint;
    // A recipe with its emoji when the window module can paint it; else its backdrop alone.
    const std::vector<std::uint8_t>* painted =
        hasPixels ? &sprite.Rgba : RecipePainter::Pixels(*sprite.Recipe, sprite.Width, sprite.Height);
    const bool sampled = painted != nullptr;
    for (int y = y0; y < y1; ++y) {
        // Samples at the pixel's centre. The range includes 0 but not 1, so a centre on the edge
        // shared by two touching sprites belongs to one of them.
        const float v = (y + 0.5f - top) / (bottom - top);
        if (v < 0 || v >= 1) continue;
        const int sy = sampled ? std::min(sprite.Height - 1, static_cast<int>(v * sprite.Height)) : 0;
        for (int x = x0; x < x1; ++x) {
            float u = (x + 0.5f - left) / (right - left);
            if (u < 0 || u >= 1) continue;
            if (mirrored) u = 1 - u;
            Color c;
            if (sampled) {
                // Mirroring turns u = 0 into exactly 1, which would index one column too far
                // without the minimum.
                const int sx = std::min(sprite.Width - 1, static_cast<int>(u * sprite.Width));
                const auto* p = &(*painted)[(static_cast<std::size_t>(sy) * sprite.Width + sx) * 4];
                c = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
            } else {
                c = RecipeColor(*sprite.Recipe, u, 1 - v);
            }
            // The tint multiplies alpha as well, so a tint alpha of 0.5 fades the whole sprite.
            target.BlendPixel(x, y, {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
        }
    }
}

}  // namespace

void Camera::Render() {
    // Made once: changing the target size later does not resize an existing texture.
    if (!TargetTexture && TargetWidth > 0 && TargetHeight > 0)
        TargetTexture = std::make_shared<Texture2D>(TargetWidth, TargetHeight);
    if (!TargetTexture) return;
    TargetTexture->Fill(Background);
    const GameObject* root = CullingRoot.Get();
    // A culling root that was set but no longer resolves leaves just the background; treating it
    // as unset would draw the whole scene.
    if (CullingRoot.Unchecked() && !root) return;
    std::vector<SpriteRenderer*> renderers;
    for (auto* renderer : Runtime::Current().Scenes().FindObjectsOfType<SpriteRenderer>())
        if (renderer->IsActiveAndEnabled() && renderer->HasSprite() &&
            (!root || IsUnder(renderer->GetGameObject(), root)))
            renderers.push_back(renderer);
    // Later sprites paint over earlier ones, so ascending order puts the highest on top. The
    // stable sort keeps equal orders as the search returned them.
    std::stable_sort(renderers.begin(), renderers.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->SortingOrder < b->SortingOrder;
    });
    for (const auto* renderer : renderers)
        if (auto sprite = SpriteOf(*renderer)) DrawSprite(*this, *renderer, *sprite, *TargetTexture);
}

}  // namespace Platform
