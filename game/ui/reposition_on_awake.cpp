#include "game/ui/reposition_on_awake.h"

#include "platform/runtime/game_object.h"

namespace UI {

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
    // Screen-overlay canvases: world units are screen pixels, so the target's world position is
    // its screen point.
    const Platform::Vector2 screen = target->WorldPosition().XY();
    Platform::RectTransform* canvasRect = _canvas->GetRectTransform();
    Platform::Vector2 local;
    if (!canvasRect || !canvasRect->ScreenPointToLocalPoint(screen, local)) return;
    _transform->SetLocalPosition({local.x + Offset.x, local.y + Offset.y, 0});
}

}  // namespace UI
