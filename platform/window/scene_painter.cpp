/*
 * Draws one frame: the world through the main camera, then the active root canvases over it. World
 * renderers are collected, sorted and painted as a flat list, while the interface is painted by a
 * walk down the tree that hands alpha and clip from parent to child. Both work in screen
 * coordinates with y upwards, and ToWindow turns them over for the device. Triangles gather in one
 * batch, which has to be flushed before the sprite or the clip changes and before text is drawn,
 * or the drawing order would break.
 */
#include "platform/window/scene_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/asset_loader.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/live_set.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/particle_graphic.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/window/text_layout.h"
#include "platform/world/camera.h"
#include "platform/world/particle_system.h"
#include "platform/world/sorting_group.h"
#include "platform/world/sprite_renderer.h"
#include "platform/world/tile_grid_renderer.h"

namespace Platform {

namespace {

constexpr float PI = 3.14159265358979f;

Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, Clamp01(c.a * alpha)}; }

// A button the player cannot press shows greyed and a little paler, so it does not look pressable
// while its dark caption stays readable.
Color Greyed(Color c) {
    // The weights add up to 1. Pure red has a grey of 0.3: its red goes 1 to 0.58 to 0.643, its
    // green 0 to 0.18 to 0.303. Alpha passes through unchanged.
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    auto mix = [grey](float v) {
        const float toGrey = v + (grey - v) * 0.6f;
        return toGrey + (1 - toGrey) * 0.15f;
    };
    return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    // Rectangles that do not meet give a size of 0, not a negative one: 0 to 10 against 20 to 30
    // has x0 = 20 and x1 = 10, so the width is 0. PaintNode stops at such a clip.
    const float x0 = std::max(a->XMin(), b.XMin()), y0 = std::max(a->YMin(), b.YMin());
    const float x1 = std::min(a->XMax(), b.XMax()), y1 = std::min(a->YMax(), b.YMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Point of a rectangle's frame from fractions along its bottom edge (u) and left edge (v).
Vector2 Along(const Vector2 c[4], float u, float v) {
    // c: bottom-left, top-left, top-right, bottom-right.
    const Vector2 right = c[3] - c[0];
    // The edges are taken as vectors, so the point also follows a rotated or scaled rectangle.
    const Vector2 up = c[1] - c[0];
    return c[0] + right * u + up * v;
}

}  // namespace

void ScenePainter::Paint() {
    int width = 0, height = 0;
    _device.OutputSize(width, height);
    _height = static_cast<float>(height);
    _width = static_cast<float>(width);
    _batches = 0;
    // This goes with the SetClip(nullptr) below: ApplyClip skips a clip equal to the remembered
    // one, so the memory and the device must start the frame alike.
    _appliedClip.reset();
    _camera = Camera::Main();
    // Without a camera _view keeps its old value, which does no harm because PaintWorld then
    // returns at once.
    if (_camera) _view = _camera->View();
    _device.BeginFrame(_camera ? _camera->Background : Color::Black());
    _device.SetClip(nullptr);
    PaintWorld();
    for (Canvas* canvas : Canvas::ActiveRootCanvases()) PaintCanvas(*canvas->GetGameObject());
    // ApplyClip flushes just when the clip changes, so the Flush after it is still needed to send
    // the last batch of an unclipped frame.
    ApplyClip(std::nullopt);
    Flush();
}

// The caller must pass the kind that belongs to T, because the bit is what makes the static_cast
// valid. Dead components are passed over, disabled ones are not: callers check Enabled themselves.
template <class T>
const T* ScenePainter::First(const GameObject& object, std::uint32_t kind) {
    for (const auto& component : object.AllComponents())
        if (component->IsAlive() && (_kinds.Of(*component) & kind)) return static_cast<const T*>(component.get());
    return nullptr;
}

// With a height of 600, y = 0 becomes 600 and y = 600 becomes 0. The same subtraction leads back,
// which the label and caret code uses to get screen points from window ones.
Vector2 ScenePainter::ToWindow(Vector2 screen) const { return {screen.x, _height - screen.y}; }

void ScenePainter::ApplyClip(const std::optional<Rect>& clip) {
    if (clip == _appliedClip) return;
    // The waiting triangles were queued under the old clip and must reach the device before it
    // changes.
    Flush();
    _appliedClip = clip;
    if (!clip) {
        _device.SetClip(nullptr);
        return;
    }
    // Window rectangles have their origin at the top left.
    const Rect window{std::floor(clip->X), std::floor(_height - clip->YMax()), std::ceil(clip->Width),
                      std::ceil(clip->Height)};
    _device.SetClip(&window);
}

void ScenePainter::Triangles(const std::shared_ptr<const Sprite>& sprite, std::vector<DeviceVertex>& vertices) {
    if (vertices.empty()) return;
    // Neighbouring draws of one texture go to the device together.
    if (!_batch.empty() && _batchSprite != sprite) Flush();
    // The batch shares ownership of the sprite, so the sprite lives until Flush even if the caller
    // lets go of it. A null sprite forms batches of its own in the same way.
    _batchSprite = sprite;
    _batch.insert(_batch.end(), vertices.begin(), vertices.end());
}

void ScenePainter::Flush() {
    if (_batch.empty()) return;
    _device.DrawTriangles(_batchSprite, _batch);
    ++_batches;
    _batch.clear();
    // Letting go here keeps the painter from holding a sprite between batches.
    _batchSprite.reset();
}

// Tests the box around the corners, so a rotated quad may pass although it lies just outside;
// touching the edge counts as visible. The box is compared with the clip applied last, so
// ApplyClip has to come before the painting calls that rely on this test.
bool ScenePainter::Visible(const Vector2 corners[4]) const {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, corners[i].x);
        maxX = std::max(maxX, corners[i].x);
        minY = std::min(minY, corners[i].y);
        maxY = std::max(maxY, corners[i].y);
    }
    const Rect bounds = _appliedClip ? *_appliedClip : Rect{0, 0, _width, _height};
    return maxX >= bounds.XMin() && minX <= bounds.XMax() && maxY >= bounds.YMin() && minY <= bounds.YMax();
}

void ScenePainter::Quad(const std::shared_ptr<const Sprite>& sprite, const Vector2 corners[4], const Vector2 uv[4],
                        Color tint) {
    if (tint.a <= 0 || !Visible(corners)) return;
    _scratch.clear();
    // Two triangles share the diagonal from corner 0 to corner 2. Corners run bottom left, top
    // left, top right, bottom right, and uv must follow the same order.
    for (int i : {0, 1, 2, 0, 2, 3}) _scratch.push_back({ToWindow(corners[i]), uv[i], tint});
    Triangles(sprite, _scratch);
}

// --- World ---------------------------------------------------------------------------------------

void ScenePainter::PaintWorld() {
    // Without a camera the world is left out, but Paint still goes on to the canvases.
    if (!_camera) return;
    CollectWorld();
    // The last comparisons go down to the place in the tree and the component's index, so two
    // renderers do not tie and the unstable sort gives the same order every frame.
    std::sort(_worldItems.begin(), _worldItems.end(),
              [this](const WorldItem& a, const WorldItem& b) { return DrawsBefore(a, b); });
    for (const WorldItem& item : _worldItems) {
        if (item.Sprite) {
            // Flipping swaps the texture's left and right edges (u0 = 1, u1 = 0) and leaves the
            // corners alone.
            const float u0 = item.Sprite->FlipX ? 1.0f : 0.0f, u1 = 1 - u0;
            // Texture rows run downwards.
            const Vector2 uv[4] = {{u0, 1}, {u0, 0}, {u1, 0}, {u1, 1}};
            Quad(item.Picture, item.Corners, uv, item.Sprite->Tint);
        } else if (item.Grid) {
            PaintGrid(*item.Grid);
        } else {
            PaintWorldParticles(*item.Particles);
        }
    }
    // Clearing gives up the sprites held in Picture and the plain renderer pointers, none of which
    // should outlast the frame.
    _worldItems.clear();
}

// The enabled renderers come from their own lists, not from a walk of the scene tree: a large
// workshop has thousands of objects and few of them on the screen. Sprites off the screen are
// dropped before anything else is worked out.
void ScenePainter::CollectWorld() {
    _worldItems.clear();
    _treePlaces.clear();
    _rootIndex.clear();
    const auto roots = Runtime::Current().Scenes().AllRoots();
    for (std::size_t i = 0; i < roots.size(); ++i) _rootIndex.emplace_back(roots[i], static_cast<int>(i));
    // Sorted by address, so that AddWorldItem can find a root's index by binary search instead of
    // a scan for each renderer.
    std::sort(_rootIndex.begin(), _rootIndex.end());
    for (const SpriteRenderer* sprite : LiveSet<SpriteRenderer>::Snapshot()) {
        WorldItem item;
        // PlaceSprite fills the corners and the picture as well as deciding whether the sprite is
        // drawn, so it has to run before the item is added.
        if (!sprite->IsActiveAndEnabled() || !PlaceSprite(*sprite, item)) continue;
        item.Sprite = sprite;
        AddWorldItem(*sprite, sprite->SortingOrder, item);
    }
    for (const TileGridRenderer* grid : LiveSet<TileGridRenderer>::Snapshot()) {
        WorldItem item;
        if (!grid->IsActiveAndEnabled()) continue;
        item.Grid = grid;
        AddWorldItem(*grid, grid->SortingOrder, item);
    }
    for (const ParticleSystem* particles : LiveSet<ParticleSystem>::Snapshot()) {
        WorldItem item;
        // A system without size or live particles would add no triangles. Single particles off the
        // screen are dropped later, in PaintWorldParticles.
        if (!particles->IsActiveAndEnabled() || particles->Size <= 0 || particles->LiveCount() == 0) continue;
        item.Particles = particles;
        AddWorldItem(*particles, particles->SortingOrder, item);
    }
}

// Where the renderer stands in the tree (its object's place among siblings from the root down),
// and the nearest enabled sorting group on its object or above it, which draws its renderers
// together.
void ScenePainter::AddWorldItem(const Component& renderer, int order, WorldItem& item) {
    const GameObject& object = *renderer.GetGameObject();
    // All items keep their tree places in this one array and refer to them by start and length.
    // Offsets stay valid when the array grows, where pointers would not.
    const std::size_t start = _treePlaces.size();
    const GameObject* top = &object;
    const SortingGroup* group = nullptr;
    const GameObject* groupObject = nullptr;
    std::size_t levelsAboveGroup = 0;
    for (std::size_t level = 0;; ++level) {
        // The walk goes upwards, so the first enabled group found is the nearest one; it is kept
        // while the walk goes on to the root.
        if (!group) {
            if (const auto* sorting = First<SortingGroup>(*top, ComponentKinds::SortingGroup);
                sorting && sorting->Enabled()) {
                group = sorting;
                groupObject = top;
                levelsAboveGroup = level;
            }
        }
        if (!top->Parent()) break;
        // Places are gathered from the object upwards and turned round later: child 2 of child 0
        // of root 5 gives 2, 0, 5 and ends as 5, 0, 2.
        _treePlaces.push_back(top->SiblingIndex());
        top = top->Parent();
    }
    const auto root = std::lower_bound(_rootIndex.begin(), _rootIndex.end(), std::make_pair(top, 0),
                                       [](const auto& a, const auto& b) { return a.first < b.first; });
    // A root that is not in this frame's list has no place to sort by, so the renderer is left out
    // and its half-built places are taken off the array.
    if (root == _rootIndex.end() || root->first != top) {
        _treePlaces.resize(start);
        return;
    }
    _treePlaces.push_back(root->second);
    // Turns round this item's part alone; the places before start belong to earlier items.
    std::reverse(_treePlaces.begin() + static_cast<std::ptrdiff_t>(start), _treePlaces.end());
    item.PlaceStart = start;
    item.PlaceLength = _treePlaces.size() - start;
    item.GroupPlaceLength = item.PlaceLength;
    const auto& components = object.AllComponents();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == &renderer) item.ComponentIndex = i;
    const float height = object.GetTransform().Position().y;
    // A renderer outside any group sorts by its own order and height at the outer level.
    item.Outer = order;
    item.OuterDepth = height;
    if (group) {
        item.Outer = group->Order;
        item.OuterDepth = groupObject->GetTransform().Position().y;
        // Cuts the place off at the group's object: with places 5, 0, 2 and the group one level
        // up, the length is 3 - 1 = 2, so the group stands at 5, 0. Its renderers share this
        // prefix.
        item.GroupPlaceLength = item.PlaceLength - levelsAboveGroup;
        item.Inner = order;
        item.InnerDepth = height;
    }
    _worldItems.push_back(std::move(item));
}

int ScenePainter::CompareTreePlaces(std::size_t a, std::size_t aLength, std::size_t b, std::size_t bLength) const {
    // Compares like words in a dictionary: 5, 0, 2 comes before 5, 1, and 5, 0 comes before 5, 0,
    // 2 because it is the shorter one.
    const std::size_t common = std::min(aLength, bLength);
    for (std::size_t i = 0; i < common; ++i)
        if (_treePlaces[a + i] != _treePlaces[b + i]) return _treePlaces[a + i] < _treePlaces[b + i] ? -1 : 1;
    // An object draws before what lies under it.
    return aLength == bLength ? 0 : (aLength < bLength ? -1 : 1);
}

// Higher orders draw later; within one order higher objects first, so that lower ones (nearer the
// viewer on the isometric floor) cover them; then a sorting group's renderers together; then tree
// order, then the order of the renderers on one object.
bool ScenePainter::DrawsBefore(const WorldItem& a, const WorldItem& b) const {
    if (a.Outer != b.Outer) return a.Outer < b.Outer;
    if (a.OuterDepth != b.OuterDepth) return a.OuterDepth > b.OuterDepth;
    // Two groups of equal order and height part here, before any inner order is looked at, so
    // their renderers do not mix.
    if (const int c = CompareTreePlaces(a.PlaceStart, a.GroupPlaceLength, b.PlaceStart, b.GroupPlaceLength))
        return c < 0;
    // Reached just by renderers of one group or of one object, as the places compared above were
    // equal.
    if (a.Inner != b.Inner) return a.Inner < b.Inner;
    if (a.InnerDepth != b.InnerDepth) return a.InnerDepth > b.InnerDepth;
    if (const int c = CompareTreePlaces(a.PlaceStart, a.PlaceLength, b.PlaceStart, b.PlaceLength)) return c < 0;
    return a.ComponentIndex < b.ComponentIndex;
}

bool ScenePainter::PlaceSprite(const SpriteRenderer& renderer, WorldItem& item) const {
    if (renderer.Tint.a <= 0) return false;
    std::shared_ptr<const Sprite> sprite = renderer.GetSprite();
    // A sprite set on the renderer wins; the name is looked up just when there is none.
    if (!sprite && !renderer.SpriteName().empty()) sprite = AssetLoader::Current().GetSprite(renderer.SpriteName());
    if (!sprite) return false;
    const Transform& t = renderer.GetTransform();
    // The rectangle is centred on the object's origin: a size of 2 by 1 reaches from (-1, -0.5) to
    // (1, 0.5) before the transform.
    const Vector2 half = renderer.Size * 0.5f;
    const Vector2 local[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
    Vector3 world[4];
    for (int i = 0; i < 4; ++i) world[i] = {local[i].x, local[i].y, 0};
    t.TransformPoints(world, 4);
    for (int i = 0; i < 4; ++i) item.Corners[i] = _view.WorldToScreenPoint(world[i]);
    // Off the screen it draws nothing: it need not be sorted either.
    if (!Visible(item.Corners)) return false;
    item.Picture = std::move(sprite);
    return true;
}

void ScenePainter::PaintWorldParticles(const ParticleSystem& particles) {
    std::shared_ptr<const Sprite> sprite;
    if (!particles.SpriteName.empty()) sprite = AssetLoader::Current().GetSprite(particles.SpriteName);
    const float half = particles.Size * 0.5f;
    _scratch.clear();
    for (const auto& p : particles.Particles()) {
        // Each particle fades in as it is born and out as it dies.
        const float life = particles.LifeLeft(p);
        // With a share of life left of 0.1 or 0.9 the factor is 0.1 * 5 = 0.5; between 0.2 and 0.8
        // it is clamped to 1.
        const Color tint = Faded(particles.Tint, Clamp01(std::min(life, 1 - life) * 5));
        if (tint.a <= 0) continue;
        const Vector3 at = p.Position;
        // The half size is added in world units before projection, so particles grow and shrink
        // with the camera's view.
        const Vector2 c[4] = {_view.WorldToScreenPoint({at.x - half, at.y - half, at.z}),
                              _view.WorldToScreenPoint({at.x - half, at.y + half, at.z}),
                              _view.WorldToScreenPoint({at.x + half, at.y + half, at.z}),
                              _view.WorldToScreenPoint({at.x + half, at.y - half, at.z})};
        if (!Visible(c)) continue;
        const Vector2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        for (int i : {0, 1, 2, 0, 2, 3}) _scratch.push_back({ToWindow(c[i]), uv[i], tint});
    }
    // The whole system goes out in one call; if no particle was left, Triangles ignores the empty
    // list.
    Triangles(sprite, _scratch);
}

void ScenePainter::PaintGrid(const TileGridRenderer& renderer) {
    if (!renderer.Grid) return;
    const TileGrid& grid = *renderer.Grid;
    const CellBounds& b = grid.Bounds();
    const Vector2 size = grid.CellSize();
    const float thickness = 1.5f;
    _scratch.clear();
    auto line = [&](Vector2 a, Vector2 c) {
        const Vector2 d = c - a;
        const float length = d.Magnitude();
        // Ends that fall on one point have no direction, and the division below would be by zero.
        if (length <= 0) return;
        const Vector2 n = Vector2{-d.y, d.x} * (thickness / length);
        const Vector2 q[4] = {a - n, a + n, c + n, c - n};
        for (int i : {0, 1, 2, 0, 2, 3}) _scratch.push_back({ToWindow(q[i]), {}, renderer.LineColor});
    };
    // Max is exclusive: Min.x = 0 and Max.x = 10 gives columns 0 to 9, and equal bounds draw
    // nothing. A cell adds 4 lines of 6 vertices, so 10 by 10 cells make 2400.
    for (int x = b.Min.x; x < b.Max.x; ++x)
        for (int y = b.Min.y; y < b.Max.y; ++y) {
            // The diamond of the cell: bottom vertex at the cell's origin.
            const Vector3 o = grid.CellToWorld({x, y, 0});
            const Vector2 bottom = _view.WorldToScreenPoint(o);
            const Vector2 right = _view.WorldToScreenPoint({o.x + size.x * 0.5f, o.y + size.y * 0.5f, 0});
            const Vector2 top = _view.WorldToScreenPoint({o.x, o.y + size.y, 0});
            const Vector2 left = _view.WorldToScreenPoint({o.x - size.x * 0.5f, o.y + size.y * 0.5f, 0});
            line(bottom, right);
            line(right, top);
            line(top, left);
            line(left, bottom);
        }
    Triangles(nullptr, _scratch);
}

// --- Interface -----------------------------------------------------------------------------------

void ScenePainter::PaintCanvas(GameObject& root) {
    // Groups above a canvas that sits under plain objects still fade it.
    PaintNode(root, root.Parent() ? CanvasGroup::EffectiveAlpha(root.Parent()) : 1.0f, std::nullopt);
}

void ScenePainter::PaintNode(GameObject& object, float alpha, std::optional<Rect> clip) {
    // Returning here skips the children too, so an object's own flag is enough: the walk does not
    // get below an inactive parent.
    if (!object.IsAlive() || !object.ActiveSelf()) return;
    const auto& components = object.AllComponents();
    // The kinds of the live components are joined once, so the tests below can skip a search for a
    // kind the object does not have.
    std::uint32_t present = 0;
    for (const auto& component : components)
        if (component->IsAlive()) present |= _kinds.Of(*component);
    if (present & ComponentKinds::CanvasGroup) {
        float own = 1;
        bool ignoreParents = false;
        for (const auto& component : components) {
            if (!component->IsAlive() || !(_kinds.Of(*component) & ComponentKinds::CanvasGroup)) continue;
            const auto& group = static_cast<const CanvasGroup&>(*component);
            if (!group.Enabled()) continue;
            // Several groups on one object multiply. Under a parent alpha of 0.5, groups of 0.5
            // and 0.8 give 0.4 and a result of 0.2, or 0.4 when one of them ignores its parents.
            own *= Clamp01(group.Alpha);
            ignoreParents = ignoreParents || group.IgnoreParentGroups;
        }
        alpha = ignoreParents ? own : alpha * own;
    }
    // The return comes before the children are visited, so a branch this faint is skipped whole.
    if (alpha <= 0.002f) return;

    const auto* rect =
        present & ComponentKinds::RectTransform ? First<RectTransform>(object, ComponentKinds::RectTransform) : nullptr;
    // The mask narrows the clip before anything is drawn, so it cuts the object's own graphics as
    // well as its children. The clip is passed by value, so siblings keep the parent's.
    if (rect && (present & ComponentKinds::RectMask2D))
        for (const auto& component : components)
            if (component->IsAlive() && (_kinds.Of(*component) & ComponentKinds::RectMask2D) && component->Enabled())
                clip = Intersect(clip, rect->WorldRect());
    if (clip && (clip->Width <= 0 || clip->Height <= 0)) return;

    const auto* button = present & ComponentKinds::Button ? First<Button>(object, ComponentKinds::Button) : nullptr;
    // Applies to the images on the button's own object; labels and children keep their colours. A
    // disabled button component does not grey anything.
    const bool greyed = button && button->Enabled() && !button->IsInteractable();
    constexpr std::uint32_t DRAWN = ComponentKinds::ParticleGraphic | ComponentKinds::Image | ComponentKinds::Label;
    if (present & DRAWN)
        for (const auto& component : components) {
            if (!component->IsAlive() || !component->Enabled()) continue;
            const std::uint32_t kinds = _kinds.Of(*component);
            if (kinds & ComponentKinds::ParticleGraphic) {
                // The clip is applied only where something is about to be painted, so plain
                // container objects do not break up the batch.
                ApplyClip(clip);
                PaintParticles(static_cast<const ParticleGraphic&>(*component), alpha);
                continue;
            }
            // Images and labels are laid out in the rectangle, while the particles above bring
            // their own positions.
            if (!rect) continue;
            if (kinds & ComponentKinds::Image) {
                ApplyClip(clip);
                PaintImage(static_cast<const Image&>(*component), *rect, alpha, greyed);
            } else if (kinds & ComponentKinds::Label) {
                ApplyClip(clip);
                PaintLabel(static_cast<const Label&>(*component), *rect, alpha);
            }
        }
    // Children come after the object's own graphics and in sibling order, so a later sibling
    // covers an earlier one.
    for (int i = 0; i < object.ChildCount(); ++i) PaintNode(*object.GetChild(i), alpha, clip);
    // The caret of a field being typed into stands over its text.
    if (present & ComponentKinds::InputField) {
        const auto* field = First<InputField>(object, ComponentKinds::InputField);
        if (field->Enabled() && field->IsFocused()) {
            ApplyClip(clip);
            PaintCaret(*field, alpha);
        }
    }
}

void ScenePainter::PaintImage(const Image& image, const RectTransform& rect, float alpha, bool greyed) {
    const Color tint = greyed ? Greyed(Faded(image.Color, alpha)) : Faded(image.Color, alpha);
    if (tint.a <= 0) return;
    std::shared_ptr<const Sprite> sprite = image.GetSprite();
    // When no sprite is found the image is still painted, with a null sprite and its tint.
    if (!sprite && !image.SpriteName().empty()) sprite = AssetLoader::Current().GetSprite(image.SpriteName());

    const auto world = rect.GetWorldCorners();
    Vector2 c[4] = {world[0].XY(), world[1].XY(), world[2].XY(), world[3].XY()};
    const Rect local = rect.GetRect();
    // An empty rectangle has nothing to show, and the divisions by its width and height below rely
    // on this return.
    if (local.Width <= 0 || local.Height <= 0) return;

    if (sprite && image.PreserveAspect && sprite->Width > 0 && sprite->Height > 0) {
        const float spriteAspect = static_cast<float>(sprite->Width) / static_cast<float>(sprite->Height);
        const float rectAspect = local.Width / local.Height;
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        if (spriteAspect > rectAspect) {
            // A 200 x 100 sprite in a square has aspects 2 and 1, so h = 0.5 and it covers the
            // height from 0.25 to 0.75, centred.
            const float h = rectAspect / spriteAspect;
            v0 = (1 - h) * 0.5f;
            v1 = v0 + h;
        } else {
            const float w = spriteAspect / rectAspect;
            u0 = (1 - w) * 0.5f;
            u1 = u0 + w;
        }
        const Vector2 fitted[4] = {Along(c, u0, v0), Along(c, u0, v1), Along(c, u1, v1), Along(c, u1, v0)};
        // Replaces the corners, so that filling and slicing below work on the fitted rectangle.
        std::copy(fitted, fitted + 4, c);
    }

    if (image.Type == ImageType::Filled) {
        const float fill = image.FillAmount();
        if (fill <= 0) return;
        if (image.FillMethod == ImageFillMethod::Radial360) {
            _scratch.clear();
            // A full circle takes 48 slices and a quarter 12; a very small fill still gets 2.
            const int steps = std::max(2, static_cast<int>(std::ceil(48 * fill)));
            auto point = [&](float angle) {
                // Clockwise from the top, on the rectangle's ellipse pushed out to its edges.
                const float sx = std::sin(angle), sy = std::cos(angle);
                // Stretches the direction until it meets the edge of the unit square. Angle 0
                // gives (0.5, 1), the middle of the top; 45 degrees gives k of about 0.707 and the
                // corner (1, 1). Sine and cosine are not zero together, so the divisor is not
                // zero.
                const float k = 0.5f / std::max(std::fabs(sx), std::fabs(sy));
                const float u = 0.5f + sx * k, v = 0.5f + sy * k;
                return DeviceVertex{ToWindow(Along(c, u, v)), {u, 1 - v}, tint};
            };
            const DeviceVertex centre{ToWindow(Along(c, 0.5f, 0.5f)), {0.5f, 0.5f}, tint};
            // Each slice is a triangle from the centre, and its end angle is the next one's start,
            // so the fan has no gaps.
            for (int i = 0; i < steps; ++i) {
                _scratch.push_back(centre);
                _scratch.push_back(point(2 * PI * fill * static_cast<float>(i) / static_cast<float>(steps)));
                _scratch.push_back(point(2 * PI * fill * static_cast<float>(i + 1) / static_cast<float>(steps)));
            }
            Triangles(sprite, _scratch);
            return;
        }
        const bool horizontal = image.FillMethod == ImageFillMethod::Horizontal;
        // Fill methods other than Radial360 and Horizontal fill from the bottom up. The texture is
        // cut, not squeezed: a horizontal fill of 0.3 shows its left 0.3.
        const float u1 = horizontal ? fill : 1.0f, v1 = horizontal ? 1.0f : fill;
        const Vector2 part[4] = {Along(c, 0, 0), Along(c, 0, v1), Along(c, u1, v1), Along(c, u1, 0)};
        const Vector2 uv[4] = {{0, 1}, {0, 1 - v1}, {u1, 1 - v1}, {u1, 1}};
        Quad(sprite, part, uv, tint);
        return;
    }

    if (image.Type == ImageType::Sliced && sprite && sprite->Border > 0 && sprite->Width > 0 && sprite->Height > 0) {
        // Nine patches: the border keeps its size, the middle stretches.
        const float scale = (c[3] - c[0]).Magnitude() / local.Width;
        const float border = static_cast<float>(sprite->Border);
        // The border as a share of the drawn side: a border of 10 at scale 2 on a width of 100
        // gives 0.2. The cap of 0.5 lets opposite borders meet on a small rectangle instead of
        // crossing.
        const float bu = std::min(0.5f, border * scale / std::max(1e-3f, (c[3] - c[0]).Magnitude()));
        const float bv = std::min(0.5f, border * scale / std::max(1e-3f, (c[1] - c[0]).Magnitude()));
        // The same border as a share of the texture: 10 of 40 pixels gives 0.25. It differs from
        // the drawn share, which is how the corners escape the stretching.
        const float tu = std::min(0.5f, border / static_cast<float>(sprite->Width));
        const float tv = std::min(0.5f, border / static_cast<float>(sprite->Height));
        const float us[4] = {0, bu, 1 - bu, 1}, vs[4] = {0, bv, 1 - bv, 1};
        const float tus[4] = {0, tu, 1 - tu, 1}, tvs[4] = {0, tv, 1 - tv, 1};
        _scratch.clear();
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const DeviceVertex q[4] = {
                    {ToWindow(Along(c, us[i], vs[j])), {tus[i], 1 - tvs[j]}, tint},
                    {ToWindow(Along(c, us[i], vs[j + 1])), {tus[i], 1 - tvs[j + 1]}, tint},
                    {ToWindow(Along(c, us[i + 1], vs[j + 1])), {tus[i + 1], 1 - tvs[j + 1]}, tint},
                    {ToWindow(Along(c, us[i + 1], vs[j])), {tus[i + 1], 1 - tvs[j]}, tint}};
                for (int k : {0, 1, 2, 0, 2, 3}) _scratch.push_back(q[k]);
            }
        Triangles(sprite, _scratch);
        return;
    }

    const Vector2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    Quad(sprite, c, uv, tint);
}

std::shared_ptr<const Sprite> ScenePainter::TextSprite(int index) {
    AssetLoader& loader = AssetLoader::Current();
    const auto& names = loader.Manifest().TextSprites();
    // An index outside the manifest's list gives null, and PaintLabel then leaves that piece out.
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return nullptr;
    return loader.GetSprite(names[static_cast<std::size_t>(index)]);
}

ScenePainter::LaidLabel ScenePainter::Lay(const Label& label, const RectTransform& rect) {
    LaidLabel laid;
    const Rect local = rect.GetRect();
    laid.Box = rect.WorldRect();
    // Guards the division by the local width below; the label comes back without pieces.
    if (local.Width <= 0 || laid.Box.Width <= 0) return laid;
    // Rounded to a hundredth of a pixel first: the width's float noise (labels at other places
    // of one row) must not round a size on a half pixel up on one label and down on the next.
    const float exact = std::round(label.FontSize * laid.Box.Width / local.Width * 100.0f) / 100.0f;
    // A font size of 24 in a rectangle drawn 150 wide for a local 100 gives 36 pixels. An exact
    // 36.499 first becomes 36.5 and then 37, the same as its neighbour at 36.5.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(exact)));
    // Text is measured by the device that draws it, so line breaks and piece widths match what
    // appears. The size may come back different from the one asked for, so later steps use
    // laid.PixelSize.
    auto fitted = TextLayout::Fit(
        label.Runs(), pixelSize, {laid.Box.Width, laid.Box.Height}, label.Alignment,
        [&](const std::string& text, bool bold, int size) { return _device.TextWidth(text, size, bold); },
        label.SmallestShare);
    laid.Pieces = std::move(fitted.Pieces);
    laid.PixelSize = fitted.PixelSize;
    // The top left corner in window coordinates; the pieces' offsets are added to it and run
    // downwards.
    laid.Origin = ToWindow({laid.Box.X, laid.Box.YMax()});
    return laid;
}

void ScenePainter::PaintLabel(const Label& label, const RectTransform& rect, float alpha) {
    const Rect box = rect.WorldRect();
    const Vector2 corners[4] = {box.Min(), {box.X, box.YMax()}, box.Max(), {box.XMax(), box.Y}};
    // Tested before Lay, so a label outside the clip costs no text measuring.
    if (label.Runs().empty() || !Visible(corners)) return;
    const LaidLabel laid = Lay(label, rect);
    const int pixelSize = laid.PixelSize;
    const Vector2 origin = laid.Origin;
    for (const auto& piece : laid.Pieces) {
        // A run's own colour replaces the label's, but its alpha is multiplied by the label's, so
        // fading the label fades coloured runs too.
        Color colour = piece.Tint ? Color{piece.Tint->r, piece.Tint->g, piece.Tint->b, piece.Tint->a * label.Color.a}
                                  : label.Color;
        colour = Faded(colour, alpha);
        if (colour.a <= 0) continue;
        const Vector2 at = origin + piece.TopLeft;
        if (piece.Kind == TextRunKind::Sprite) {
            auto sprite = TextSprite(piece.SpriteIndex);
            if (!sprite) continue;
            const float side = static_cast<float>(pixelSize);
            // Quad takes screen coordinates, so the window position is turned back here. The
            // picture sits 8% of its size lower than the piece's top: 4 pixels at size 50.
            const float top = _height - at.y - side * 0.08f;
            const Vector2 c[4] = {{at.x, top - side}, {at.x, top}, {at.x + side, top}, {at.x + side, top - side}};
            const Vector2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
            // White with the text's alpha leaves the picture in its own colours while it fades
            // along with the label.
            Quad(sprite, c, uv, Faded(Color::White(), colour.a));
            continue;
        }
        // Empty pieces and pieces of spaces alone are skipped together with their underline.
        if (piece.Text.find_first_not_of(' ') == std::string::npos) continue;
        // Text goes straight to the device, past the batch, so what was queued earlier has to be
        // drawn first or it would cover the text.
        Flush();
        _device.DrawText(piece.Text, pixelSize, piece.Bold, at, colour);
        ++_batches;
        if (piece.Underline) {
            // One fourteenth of the text size, but at least 1: size 28 gives 2.
            const float thickness = std::max(1.0f, static_cast<float>(pixelSize) / 14.0f);
            const float y = _height - (at.y + static_cast<float>(pixelSize) * 1.02f);
            const Vector2 c[4] = {
                {at.x, y - thickness}, {at.x, y}, {at.x + piece.Width, y}, {at.x + piece.Width, y - thickness}};
            const Vector2 uv[4] = {};
            Quad(nullptr, c, uv, colour);
        }
    }
}

void ScenePainter::PaintCaret(const InputField& field, float alpha) {
    // Half a second on, half off, after the last character.
    if (std::fmod(Runtime::Current().Time(), 1.0) >= 0.5) return;
    const Label* label = field.TextComponent.Get();
    if (!label || !label->IsActiveAndEnabled()) return;
    auto* rect = label->GetGameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    // Laid out by the same code as the label itself, so the caret lands where the text really
    // ends, even when its size was reduced to fit.
    const LaidLabel laid = Lay(*label, *rect);
    if (laid.PixelSize == 0) return;
    const float height = static_cast<float>(laid.PixelSize) * 1.1f;
    // Used when there is no text: the caret starts at the middle of the box. Otherwise it goes to
    // the right end of the last piece.
    Vector2 at{laid.Box.Width * 0.5f, (laid.Box.Height - height) * 0.5f};
    if (!laid.Pieces.empty()) at = laid.Pieces.back().TopLeft + Vector2{laid.Pieces.back().Width, 0};
    // The offset runs down from the box's top left corner in the window; top is turned back to
    // screen coordinates for Quad.
    const float x = laid.Origin.x + at.x, top = _height - (laid.Origin.y + at.y);
    const float width = std::max(1.5f, static_cast<float>(laid.PixelSize) / 12.0f);
    const Vector2 c[4] = {{x, top - height}, {x, top}, {x + width, top}, {x + width, top - height}};
    const Vector2 uv[4] = {};
    Quad(nullptr, c, uv, Faded(label->Color, alpha));
}

void ScenePainter::PaintParticles(const ParticleGraphic& particles, float alpha) {
    std::vector<ParticleGraphic::DrawnParticle>& drawn = _drawnParticles;
    // The member list is emptied but keeps its memory, so a steady effect does not allocate anew
    // each frame.
    drawn.clear();
    particles.CollectParticles(drawn);
    if (drawn.empty()) return;
    std::shared_ptr<const Sprite> sprite;
    if (!particles.SpriteName.empty()) sprite = AssetLoader::Current().GetSprite(particles.SpriteName);
    // Size is in canvas units: 10 at a scale factor of 2 is 20 on the screen, so half is 10.
    // Without a rectangle or a canvas the factor stays 1.
    float scale = 1;
    if (auto* rect = particles.GetGameObject()->GetComponent<RectTransform>())
        if (Canvas* canvas = rect->GetCanvas()) scale = canvas->ScaleFactor();
    const float half = particles.Size * scale * 0.5f;
    _scratch.clear();
    for (const auto& p : drawn) {
        // Full strength until a third of Life is left, then down in step with it: 0.1 gives 0.3.
        const float fade = particles.FadeOut ? Clamp01(p.Life * 3) : 1.0f;
        const Color tint = Faded(particles.Tint, alpha * fade);
        // The position is used as a screen point directly, without the camera, unlike the
        // particles of the world.
        const Vector2 at = p.Position.XY();
        const Vector2 c[4] = {{at.x - half, at.y - half},
                              {at.x - half, at.y + half},
                              {at.x + half, at.y + half},
                              {at.x + half, at.y - half}};
        const Vector2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        for (int i : {0, 1, 2, 0, 2, 3}) _scratch.push_back({ToWindow(c[i]), uv[i], tint});
    }
    Triangles(sprite, _scratch);
}

}  // namespace Platform
