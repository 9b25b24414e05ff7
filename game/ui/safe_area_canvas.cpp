#include "game/ui/safe_area_canvas.h"

#include "platform/runtime/game_object.h"

namespace UI {

void SafeAreaCanvas::Awake() {
    canvas = GetGameObject()->GetComponent<Platform::Canvas>();
    ApplySafeArea();
}

void SafeAreaCanvas::ApplySafeArea() {
    auto* target = safeAreaTransform.Get();
    auto* own = canvas.Get();
    if (!target || !own) return;
    const Platform::Rect safe = own->SafeArea();
    const float width = own->PixelWidth();
    const float height = own->PixelHeight();
    // A canvas without a size (no screen yet) would give infinite anchors.
    if (width <= 0 || height <= 0) return;
    target->SetAnchors({safe.X / width, 0}, {(safe.X + safe.Width) / width, (safe.Y + safe.Height) / height});
}

}  // namespace UI
