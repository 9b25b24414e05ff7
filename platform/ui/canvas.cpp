/*
 * Fits root canvases to the screen and lists them in draw order. Enabled canvases sit in a live
 * set; a render-phase hook, put in place from Awake, walks that set, refreshes each active root
 * and then runs pending layout. Refresh takes its scale from ScaleFactor, and both depend on
 * IsRootCanvas, whose answer is cached against a version that changes as canvases come and go or
 * objects are reparented.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/runtime/live_set.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"

namespace Platform {

namespace {

// Lives in the runtime's hook list; when the runtime is replaced the hook (and this token) go.
std::weak_ptr<int>& FrameHookToken() {
    static std::weak_ptr<int> token;
    return token;
}

void EnsureFrameHook() {
    // The hook's closure keeps the token alive, so an expired token means that no hook is
    // installed. A plain flag would stay set after the runtime was replaced and leave the new one
    // without a hook.
    if (!FrameHookToken().expired()) return;
    auto token = std::make_shared<int>(0);
    FrameHookToken() = token;
    Runtime::Current().AddPhaseHook(FramePhase::Render, [token](float) { Canvas::ForceUpdateCanvases(); });
}

}  // namespace

// A canvas added to a parent can turn a root below it into a nested one without any object moving,
// so the count has to change here to make cached answers stale.
Canvas::Canvas() { ++_canvasVersion; }
Canvas::~Canvas() { ++_canvasVersion; }

void Canvas::Awake() {
    // Must come before Refresh, which does nothing without a rect transform.
    if (!GetGameObject()->GetComponent<RectTransform>()) GetGameObject()->AddComponent<RectTransform>();
    EnsureFrameHook();
    EventSystem::EnsureInstalled();
    Refresh();
}

void Canvas::OnEnable() {
    LiveSet<Canvas>::Add(this);
    Refresh();
}

void Canvas::OnDisable() { LiveSet<Canvas>::Remove(this); }

void Canvas::SetScaleMode(CanvasScaleMode mode) {
    // The scale cache can stay, since constant mode returns before reading it.
    _scaleMode = mode;
    Refresh();
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    _referenceResolution = resolution;
    // The cache is keyed by screen size alone, so a new reference resolution has to clear it or
    // the old scale would be returned.
    _scaleCache = {};
    Refresh();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _match = Clamp01(match);
    _scaleCache = {};
    Refresh();
}

float Canvas::ScaleFactor() const {
    if (!IsRootCanvas()) return RootCanvas()->ScaleFactor();
    if (_scaleMode == CanvasScaleMode::ConstantPixelSize) return _constantScale;
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0) return 1;
    const float width = PixelWidth(), height = PixelHeight();
    if (_scaleCache.Width == width && _scaleCache.Height == height) return _scaleCache.Scale;
    // Blending logarithms makes doubling and halving cancel out. For a 1080 by 1920 reference on a
    // 2160 by 1920 screen they are 1 and 0; a match of 0.5 gives 2 to the power 0.5, about 1.41.
    const float logWidth = std::log2(width / _referenceResolution.x);
    const float logHeight = std::log2(height / _referenceResolution.y);
    _scaleCache = {width, height, std::pow(2.0f, Lerp(logWidth, logHeight, _match))};
    return _scaleCache.Scale;
}

float Canvas::PixelWidth() const { return static_cast<float>(Screen::Width()); }
float Canvas::PixelHeight() const { return static_cast<float>(Screen::Height()); }
Rect Canvas::SafeArea() const { return Screen::SafeArea(); }

bool Canvas::IsRootCanvas() const {
    // Every frame asks this of every canvas; the walk up only happens after the tree changed.
    const std::uint64_t version = RootingVersion();
    if (_rootCache.Version != version) {
        GameObject* parent = GetGameObject()->Parent();
        _rootCache = {version, !parent || !parent->GetComponentInParent<Canvas>()};
    }
    return _rootCache.Root;
}

Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    // Goes on to the top instead of stopping at the first canvas, so the outermost one wins. With
    // none above, the result is this canvas.
    for (GameObject* o = GetGameObject()->Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return const_cast<Canvas*>(root);
}

RectTransform* Canvas::GetRectTransform() const {
    if (!_rect) _rect = GetGameObject()->GetComponent<RectTransform>();
    return _rect.Get();
}

void Canvas::Refresh() {
    RectTransform* rt = GetRectTransform();
    if (!rt || !IsRootCanvas()) return;
    const float s = ScaleFactor();
    // Size times scale gives the screen back: at scale 2, a 2160 by 3840 screen becomes 1080 by
    // 1920 units.
    const Vector2 size{PixelWidth() / s, PixelHeight() / s};
    // This runs every frame, so the setters are called only when something differs.
    if (!(rt->AnchorMin() == Vector2{0, 0}) || !(rt->AnchorMax() == Vector2{0, 0}) ||
        !(rt->Pivot() == Vector2{0.5f, 0.5f}) || !(rt->SizeDelta() == size)) {
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta(size);
    }
    const Vector3 scale{s, s, 1};
    // With the pivot in the middle, this position makes the rectangle span from 0 to the full
    // screen size.
    const Vector3 centre{PixelWidth() * 0.5f, PixelHeight() * 0.5f, 0};
    if (!(rt->LocalScale() == scale)) rt->SetLocalScale(scale);
    if (rt->LocalRotation() != 0) rt->SetLocalRotation(0);
    if (!(rt->LocalPosition() == centre)) rt->SetLocalPosition(centre);
}

std::vector<Canvas*> Canvas::ActiveRootCanvases() {
    // From the enabled canvases rather than a search of the tree: the floor holds far more objects
    // than there are canvases. Ties of order keep the tree's order, as a search would find them.
    struct Entry {
        Canvas* Member;
        std::vector<int> Place;
    };
    std::vector<Entry> roots;
    const SceneManager& scenes = Runtime::Current().Scenes();
    for (Canvas* c : LiveSet<Canvas>::Snapshot()) {
        if (!c->IsActiveAndEnabled() || !c->IsRootCanvas()) continue;
        Entry entry{c, scenes.TreePlace(c->GetGameObject())};
        // Two canvases on one object keep the order of its components.
        const auto& components = c->GetGameObject()->AllComponents();
        for (std::size_t i = 0; i < components.size(); ++i)
            if (components[i].get() == c) entry.Place.push_back(static_cast<int>(i));
        roots.push_back(std::move(entry));
    }
    // std::sort does not keep the order of equal entries, so ties are settled by Place, compared
    // number by number. The result runs from back to front.
    std::sort(roots.begin(), roots.end(), [](const Entry& a, const Entry& b) {
        if (a.Member->SortingOrder != b.Member->SortingOrder) return a.Member->SortingOrder < b.Member->SortingOrder;
        return a.Place < b.Place;
    });
    std::vector<Canvas*> out;
    out.reserve(roots.size());
    for (const Entry& entry : roots) out.push_back(entry.Member);
    return out;
}

void Canvas::ForceUpdateCanvases() {
    // Order does not matter here: each root canvas sizes its own tree.
    for (Canvas* c : LiveSet<Canvas>::Snapshot())
        if (c->IsAlive() && c->IsActiveAndEnabled() && c->IsRootCanvas()) c->Refresh();
    // Comes after the fitting so that layout works from the canvas sizes just set.
    LayoutRebuilder::RebuildDirty();
}

}  // namespace Platform
