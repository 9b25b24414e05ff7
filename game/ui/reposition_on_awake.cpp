#include "game/ui/reposition_on_awake.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/rect_transform_utility.h"

namespace UI {

namespace {

// A nested canvas draws with the camera of its root canvas.
const Platform::IScreenCamera* CameraOf(const Platform::Canvas* canvas) {
    if (!canvas) return nullptr;
    if (canvas->WorldCamera) return canvas->WorldCamera;
    const Platform::Canvas* root = canvas->RootCanvas();
    return root ? root->WorldCamera : nullptr;
}

}  // namespace

void RepositionOnAwake::OnEnable() { StartCoroutine(PlaceAfterLayout()); }

Platform::Routine RepositionOnAwake::PlaceAfterLayout() {
    co_await Platform::EndOfFrame();
    co_await Platform::EndOfFrame();
    Place();
}

void RepositionOnAwake::Place() {
    _transform = GetGameObject()->GetComponent<Platform::RectTransform>();
    _canvas = GetGameObject()->GetComponentInParent<Platform::Canvas>();
    auto* target = Target.Get();
    if (!target || !_transform || !_canvas) return;
    _targetCanvas = target->GetCanvas();
    // Through the target canvas's camera to the screen, and back through the own canvas's camera;
    // a screen-overlay canvas has none, and there world units are screen pixels.
    const Platform::Vector2 screen =
        Platform::RectTransformUtility::WorldToScreenPoint(CameraOf(_targetCanvas.Get()), target->WorldPosition());
    Platform::RectTransform* canvasRect = _canvas->GetRectTransform();
    Platform::Vector2 local;
    if (!Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, screen, CameraOf(_canvas.Get()),
                                                                            local))
        return;
    _transform->SetLocalPosition({local.x + Offset.x, local.y + Offset.y, 0});
}

}  // namespace UI
