#pragma once

#include <cstdint>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/rect.h"

namespace Platform {

class RectTransform;
class IScreenCamera;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// A screen-overlay canvas: the root of an interface tree. A root canvas covers the screen; world
// units below it are screen pixels and its own units are pixels divided by the scale factor.
// Canvases draw in SortingOrder, then in scene order; later ones are drawn on top.
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    void SetScaleMode(CanvasScaleMode mode);
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    // 0 matches the width, 1 the height, in between a logarithmic blend.
    void SetMatchWidthOrHeight(float match);

    int SortingOrder = 0;
    // The camera for conversions of a camera canvas; none for a screen overlay.
    const IScreenCamera* WorldCamera = nullptr;

    float ScaleFactor() const;
    // Screen size in pixels.
    float PixelWidth() const;
    float PixelHeight() const;
    // The device safe area in pixels (origin bottom-left).
    Rect SafeArea() const;
    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    RectTransform* GetRectTransform() const;

    // Re-fits a root canvas to the current screen (also done every frame before drawing).
    void Refresh();
    // Root canvases of the loaded scenes in draw order, active ones only.
    static std::vector<Canvas*> ActiveRootCanvases();
    // Fits every root canvas to the screen and runs pending layout.
    static void ForceUpdateCanvases();

    std::string TypeName() const override { return "Canvas"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Canvases made or destroyed and objects moved: what a cached root answer depends on.
    static std::uint64_t RootingVersion() { return GameObject::ParentingVersion() + _canvasVersion; }
    static inline std::uint64_t _canvasVersion = 0;

    CanvasScaleMode _scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 _referenceResolution{1080, 1920};
    float _match = 0.5f;
    float _constantScale = 1;
    // The last scale computed, for the screen size it was computed for: refreshed every frame.
    mutable struct {
        float Width = -1, Height = -1;
        float Scale = 1;
    } _scaleCache;
    // Whether a parent holds a canvas, as last found, and the rooting version it was found at.
    mutable struct {
        std::uint64_t Version = ~std::uint64_t{0};
        bool Root = true;
    } _rootCache;
    mutable Ref<RectTransform> _rect;
};

}  // namespace Platform
