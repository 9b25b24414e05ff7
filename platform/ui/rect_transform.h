#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/rect.h"

namespace Platform {

class Canvas;

enum class RectAxis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Top, Bottom };

// The rectangle of an interface element inside its parent's rectangle. The object's transform holds
// the local position (of the pivot, relative to the parent's pivot), scale and rotation; the anchored
// position is derived from it. A parent whose size changes keeps its children's anchored positions.
class RectTransform : public Component {
public:
    RectTransform();
    ~RectTransform() override;

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    Vector2 AnchoredPosition() const;
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;

    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Sets anchors, pivot, size and position in one go (scene builders).
    void Setup(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta, Vector2 anchoredPosition);
    // Fills the parent: anchors 0..1 and zero offsets.
    void Stretch();

    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The rectangle in local space, relative to the pivot.
    Rect GetRect() const;
    Vector2 Size() const;
    RectTransform* ParentRectTransform() const;
    // The parent's local rectangle; empty at the origin when the parent has none.
    Rect ParentRect() const;

    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 value);
    Vector3 LocalScale() const;
    void SetLocalScale(Vector3 value);
    float LocalRotation() const;
    void SetLocalRotation(float degrees);
    // World position of the pivot. Under a screen-overlay canvas world units are screen pixels.
    Vector3 WorldPosition() const;
    void SetWorldPosition(Vector3 value);
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Axis-aligned bounds of the world corners.
    Rect WorldRect() const;
    // The rectangle in its root canvas's units, from the canvas's bottom-left corner.
    Rect RectInCanvas() const;
    // True when the world point falls in the rectangle (rotation and scale respected).
    bool ContainsWorldPoint(Vector2 point) const;
    // A world point (a screen point under an overlay canvas) relative to the pivot; false when the
    // scale is degenerate.
    bool ScreenPointToLocalPoint(Vector2 world, Vector2& local) const;

    // Nearest canvas on this object or above.
    Canvas* GetCanvas() const;

    // Size-change notices: called with the new size after any change of this rectangle's size,
    // including one caused by a parent's change.
    int AddSizeChangedListener(std::function<void(Vector2)> listener);
    void RemoveSizeChangedListener(int id);

    std::string TypeName() const override { return "RectTransform"; }

protected:
    void Awake() override;

private:
    struct Snapshot {
        RectTransform* Rect;
        Vector2 AnchoredPosition;
        Vector2 Size;
    };
    Vector2 AnchorReference() const;
    void Init() const;
    std::vector<Snapshot> TakeSnapshot();
    void Restore(const std::vector<Snapshot>& snapshot);
    template <class F>
    void Change(F&& change) {
        auto snapshot = TakeSnapshot();
        change();
        Restore(snapshot);
    }
    void NotifySizeChanged(Vector2 size);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    struct SizeListener {
        int Id;
        std::function<void(Vector2)> Fn;
    };
    struct SizeListeners {
        std::vector<SizeListener> List;
        int NextId = 1;
    };
    // Made with the first listener: few of a screen's many rectangles have one.
    std::unique_ptr<SizeListeners> _sizeListeners;
    // Set once the element's position was first read or written.
    mutable bool _initialised = false;
    // The parent's rectangle as last looked up; layout asks for it many times a pass. Moving any
    // object, or making or destroying any rectangle, makes it look again, so the pointer never
    // outlives what it points to.
    static std::uint64_t LookupVersion() { return GameObject::ParentingVersion() + _rectVersion; }
    static inline std::uint64_t _rectVersion = 0;
    mutable std::uint64_t _parentVersion = ~std::uint64_t{0};
    mutable RectTransform* _parentRect = nullptr;
};

}  // namespace Platform
