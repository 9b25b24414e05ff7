/*
 * Works out where an interface rectangle lies from its anchors, pivot and size delta and its
 * parent's rectangle, while the position itself is kept in the object's Transform. Sizes are
 * computed on demand by walking up the parents, so a change of shape here also affects
 * descendants. Setters that alter the shape therefore go through Change, which records the
 * subtree, applies the edit, puts the anchored positions back and then tells size listeners. Init
 * must settle a fresh element's position before an anchored position is read or written.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/ui/canvas.h"

namespace Platform {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// Appends in parent-before-child order. A dead child is skipped with everything below it, while an
// object without a rectangle is still searched, so rectangles further down are found.
void CollectRects(GameObject* object, std::vector<RectTransform*>& out) {
    for (GameObject* child : object->Children()) {
        if (!child->IsAlive()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
        CollectRects(child, out);
    }
}

}  // namespace

// Bumping the shared version on creation and destruction makes every rectangle look its parent up
// again, so a cached pointer to a destroyed one is not reused.
RectTransform::RectTransform() { ++_rectVersion; }
RectTransform::~RectTransform() { ++_rectVersion; }

void RectTransform::Awake() { Init(); }

// Const because reads trigger it too, though it may write the Transform. The flag goes up only
// once there is a game object, so an earlier call does not use up the one chance to place the
// element. A local position other than zero counts as placed and is kept.
void RectTransform::Init() const {
    if (_initialised || !GetGameObject()) return;
    _initialised = true;
    // A fresh element that nobody placed sits on its anchors.
    Transform& t = GetTransform();
    if (t.LocalPosition == Vector3::Zero()) {
        const Vector2 reference = AnchorReference();
        t.LocalPosition = {reference.x, reference.y, 0};
    }
}

RectTransform* RectTransform::ParentRectTransform() const {
    const std::uint64_t version = LookupVersion();
    // A parent destroyed this frame is still in memory until the frame ends, but no longer counts.
    if (_parentVersion != version || (_parentRect && !_parentRect->IsAlive())) {
        GameObject* parent = GetGameObject() ? GetGameObject()->Parent() : nullptr;
        _parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
        _parentVersion = version;
    }
    return _parentRect;
}

Rect RectTransform::ParentRect() const {
    RectTransform* parent = ParentRectTransform();
    return parent ? parent->GetRect() : Rect{};
}

// Each axis is the anchors' share of the parent plus the size delta. With a parent 400 wide,
// anchors at 0.25 and 0.75 and a delta of -20, the width is 200 - 20 = 180. Without a parent
// rectangle the size delta alone is the size.
Vector2 RectTransform::Size() const {
    const Vector2 parentSize = ParentRect().Size();
    return Mul(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
}

// The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// The point in the parent's local space from which the anchored position is measured: the pivot's
// fraction of the way between the anchors. For a parent spanning -100 to 100, anchors 0 and 1 and
// pivot 0.25, it lies at -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vector2 at = _anchorMin + Mul(_anchorMax - _anchorMin, _pivot);
    return parent.Min() + Mul(parent.Size(), at);
}

Vector2 RectTransform::AnchoredPosition() const {
    Init();
    return GetTransform().LocalPosition.XY() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    // Settles the position first; otherwise a value that happens to give a local position of zero
    // would later be taken for an unplaced element and overwritten.
    Init();
    Transform& t = GetTransform();
    const Vector2 local = AnchorReference() + value;
    t.LocalPosition = {local.x, local.y, t.LocalPosition.z};
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Mul(_sizeDelta, _pivot); }

Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + Mul(_sizeDelta, Vector2{1, 1} - _pivot); }

// Moves the lower-left corner and leaves the upper-right one where it is. With pivot 0.5, raising
// the offset by 10 takes 10 off the size and moves the pivot by 5.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 change = value - OffsetMin();
    const Vector2 position = AnchoredPosition() + Mul(change, Vector2{1, 1} - _pivot);
    SetSizeDelta(_sizeDelta - change);
    SetAnchoredPosition(position);
}

// The mirror case: the lower-left corner stays, so the pivot moves by its own fraction of the
// change.
void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - OffsetMax();
    const Vector2 position = AnchoredPosition() + Mul(change, _pivot);
    SetSizeDelta(_sizeDelta + change);
    SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    Change([&] { _anchorMin = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Change([&] { _anchorMax = value; });
}

// Both anchors change inside one Change, so listeners hear of the final size only and the subtree
// is walked once.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Change([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}

// Sizes do not depend on the pivot, but this element's reference point and its children's do. The
// anchored position is kept, so the rectangle itself shifts.
void RectTransform::SetPivot(Vector2 value) {
    Change([&] { _pivot = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Change([&] { _sizeDelta = value; });
}

void RectTransform::Setup(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta,
                          Vector2 anchoredPosition) {
    // Layout places the same children in the same spots most frames: only a new shape moves the subtree.
    const bool sameShape =
        _anchorMin == anchorMin && _anchorMax == anchorMax && _pivot == pivot && _sizeDelta == sizeDelta;
    if (!sameShape)
        Change([&] {
            _anchorMin = anchorMin;
            _anchorMax = anchorMax;
            _pivot = pivot;
            _sizeDelta = sizeDelta;
        });
    SetAnchoredPosition(anchoredPosition);
}

void RectTransform::Stretch() { Setup({0, 0}, {1, 1}, _pivot, {0, 0}, {0, 0}); }

// Solves Size() for the size delta: to be 200 wide in a parent of 300 with anchors 0 and 1, the
// delta becomes -100. The anchors stay, so a stretched element still follows later changes of the
// parent.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    const Vector2 parentSize = ParentRect().Size();
    Vector2 delta = _sizeDelta;
    if (i == 0) delta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    else delta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(delta);
}

// Puts both anchors of one axis on the chosen edge, which makes the size delta equal the size
// there; the other axis is untouched. For the top edge with inset 10, size 40 and pivot 0.5, the
// position is -10 - 20 = -30, leaving the top side 10 below the parent's.
void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const bool vertical = edge == RectEdge::Top || edge == RectEdge::Bottom;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 min = _anchorMin, max = _anchorMax, delta = _sizeDelta;
    Vector2 position = AnchoredPosition();
    if (vertical) {
        min.y = max.y = anchor;
        delta.y = size;
        position.y = fromEnd ? -inset - size * (1 - _pivot.y) : inset + size * _pivot.y;
    } else {
        min.x = max.x = anchor;
        delta.x = size;
        position.x = fromEnd ? -inset - size * (1 - _pivot.x) : inset + size * _pivot.x;
    }
    Change([&] {
        _anchorMin = min;
        _anchorMax = max;
        _sizeDelta = delta;
    });
    SetAnchoredPosition(position);
}

Vector3 RectTransform::LocalPosition() const { return GetTransform().LocalPosition; }
void RectTransform::SetLocalPosition(Vector3 value) {
    // Marks the position as chosen, so an explicit zero is not moved to the anchors by a later
    // Init.
    _initialised = true;
    GetTransform().LocalPosition = value;
}
Vector3 RectTransform::LocalScale() const { return GetTransform().LocalScale; }
void RectTransform::SetLocalScale(Vector3 value) { GetTransform().LocalScale = value; }
float RectTransform::LocalRotation() const { return GetTransform().LocalRotation; }
void RectTransform::SetLocalRotation(float degrees) { GetTransform().LocalRotation = degrees; }
Vector3 RectTransform::WorldPosition() const { return GetTransform().Position(); }
void RectTransform::SetWorldPosition(Vector3 value) {
    _initialised = true;
    GetTransform().SetPosition(value);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.XMin(), r.YMin(), 0}), t.TransformPoint({r.XMin(), r.YMax(), 0}),
            t.TransformPoint({r.XMax(), r.YMax(), 0}), t.TransformPoint({r.XMax(), r.YMin(), 0})};
}

// Under rotation the bounds differ from the rectangle's own size: 100 by 50 turned by 90 degrees
// at unit scale gives 50 by 100.
Rect RectTransform::WorldRect() const {
    const auto corners = GetWorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// World distances are divided by the root canvas's scale factor, so 200 world units from its left
// edge at factor 2 become 100. Without a canvas the world rectangle is returned as it is; a zero
// factor gives an empty one.
Rect RectTransform::RectInCanvas() const {
    Rect world = WorldRect();
    Canvas* canvas = GetCanvas();
    if (canvas) canvas = canvas->RootCanvas();
    if (!canvas) return world;
    const Rect canvasWorld = canvas->GetRectTransform()->WorldRect();
    const float s = canvas->ScaleFactor();
    if (s == 0) return {};
    return {(world.X - canvasWorld.X) / s, (world.Y - canvasWorld.Y) / s, world.Width / s, world.Height / s};
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const {
    const Vector3 scale = GetTransform().LossyScale();
    // A zero scale on either axis cannot be inverted; the output is then left unwritten.
    if (scale.x == 0 || scale.y == 0) return false;
    local = GetTransform().InverseTransformPoint(Vector3{screen.x, screen.y, 0}).XY();
    return true;
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    Vector2 local;
    if (!ScreenPointToLocalPoint(point, local)) return false;
    return GetRect().Contains(local);
}

Canvas* RectTransform::GetCanvas() const {
    return GetGameObject() ? GetGameObject()->GetComponentInParent<Canvas>() : nullptr;
}

// Ids start at 1 and are not reused after removal, so removing with an old id cannot drop a newer
// listener.
int RectTransform::AddSizeChangedListener(std::function<void(Vector2)> listener) {
    if (!_sizeListeners) _sizeListeners = std::make_unique<SizeListeners>();
    const int id = _sizeListeners->NextId++;
    _sizeListeners->List.push_back({id, std::move(listener)});
    return id;
}

void RectTransform::RemoveSizeChangedListener(int id) {
    if (_sizeListeners) std::erase_if(_sizeListeners->List, [id](const SizeListener& l) { return l.Id == id; });
}

// Reading each anchored position also runs Init, so unplaced elements settle against the old shape
// before it changes.
std::vector<RectTransform::Snapshot> RectTransform::TakeSnapshot() {
    std::vector<RectTransform*> rects{this};
    if (GetGameObject()) CollectRects(GetGameObject(), rects);
    std::vector<Snapshot> out;
    out.reserve(rects.size());
    for (RectTransform* rt : rects) out.push_back({rt, rt->AnchoredPosition(), rt->Size()});
    return out;
}

// All positions are put back before the first listener runs, so listeners see the whole subtree in
// its new layout. The size is read again at each step, because an earlier listener may have
// changed it.
void RectTransform::Restore(const std::vector<Snapshot>& snapshot) {
    for (const auto& s : snapshot) s.Rect->SetAnchoredPosition(s.AnchoredPosition);
    for (const auto& s : snapshot) {
        const Vector2 size = s.Rect->Size();
        if (!(size == s.Size)) s.Rect->NotifySizeChanged(size);
    }
}

void RectTransform::NotifySizeChanged(Vector2 size) {
    if (!_sizeListeners) return;
    // Iterates over a copy, since a listener may add or remove listeners. One removed during the
    // round is skipped by the id check below, and one added waits for the next change.
    auto listeners = _sizeListeners->List;
    for (const auto& l : listeners) {
        const auto& current = _sizeListeners->List;
        const bool stillThere =
            std::any_of(current.begin(), current.end(), [&](const SizeListener& x) { return x.Id == l.Id; });
        if (stillThere) l.Fn(size);
    }
}

}  // namespace Platform
