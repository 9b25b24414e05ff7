#include "game/screens/tutorial/tutorial_arrow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/screens/tutorial/tutorial_target.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform_utility.h"

namespace UI {

namespace {

const Platform::IScreenCamera* CameraOf(const Platform::Canvas* canvas) {
    return canvas ? canvas->WorldCamera : nullptr;
}

}  // namespace

void TutorialArrow::Awake() {
    auto* group = GetGameObject()->GetComponent<Platform::CanvasGroup>();
    if (!group) group = GetGameObject()->AddComponent<Platform::CanvasGroup>();
    group->Interactable = false;
    group->BlocksRaycasts = false;
    SetShown(false);
}

void TutorialArrow::SetShown(bool shown) {
    if (_shown == shown) return;
    _shown = shown;
    if (auto* group = GetGameObject()->GetComponent<Platform::CanvasGroup>()) group->SetAlpha(shown ? 1.0f : 0.0f);
}

bool TutorialArrow::HasSettled(const Platform::RectTransform& target) {
    if (!IsTutorialTargetShown(target)) {
        _seenTarget.reset();
        return false;
    }
    const Platform::Rect now = target.WorldRect();
    const bool still = _seenTarget && _seenTarget->X == now.X && _seenTarget->Y == now.Y &&
                       _seenTarget->Width == now.Width && _seenTarget->Height == now.Height;
    _seenTarget = now;
    return still;
}

void TutorialArrow::SetTarget(Platform::RectTransform* uiTarget, Platform::Vector2 offset) {
    StartCoroutine(Place(Platform::Ref<Platform::RectTransform>(uiTarget), offset));
}

Platform::Routine TutorialArrow::Place(Platform::Ref<Platform::RectTransform> target, Platform::Vector2 offset) {
    co_await Platform::EndOfFrame();
    // Named, not a temporary of the co_await: the compiler would destroy a temporary twice, and
    // with it the handle the predicate holds.
    // It waits for the target to be shown and at rest: a target sliding in would leave it behind.
    Platform::WaitUntil targetSettled([this, target] { return !target || HasSettled(*target); });
    co_await targetSettled;
    if (!target) {
        if (OnTargetLost) OnTargetLost("The tutorial arrow's target is gone");
        co_return;
    }
    _transform = GetGameObject()->GetComponent<Platform::RectTransform>();
    auto* own = _transform.Get();
    if (!own) co_return;
    _target = target;
    _canvas = own->GetCanvas();
    _targetCanvas = target->GetCanvas();
    // The target's own position: the point its rectangle is placed by (its pivot).
    const auto screen =
        Platform::RectTransformUtility::WorldToScreenPoint(CameraOf(_targetCanvas.Get()), target->WorldPosition());
    // Positions are in the arrow's parent space, which is where its local position lives.
    auto* space = own->ParentRectTransform();
    Platform::Vector2 p{};
    if (!space ||
        !Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(space, screen, CameraOf(_canvas.Get()), p))
        co_return;
    _maxPosition = {p.x, p.y, 0};
    _minPosition = {p.x + offset.x, p.y + offset.y, 0};
    own->SetLocalPosition(_minPosition);
    const float radians = std::atan2(p.y - _minPosition.y, p.x - _minPosition.x);
    own->SetLocalRotation(radians * 180.0f / std::numbers::pi_v<float>);
    _begin = true;
    SetShown(true);
}

void TutorialArrow::Update() {
    auto* own = _transform.Get();
    if (!_begin || !own) return;
    // A target hidden again (the HUD leaving for build mode) takes its pointer with it.
    SetShown(_target && IsTutorialTargetShown(*_target));
    const double t = Platform::Runtime::Current().Time();
    const float c = std::clamp(static_cast<float>(std::sin(t * WiggleSpeed)), 0.0f, 1.0f);
    own->SetLocalPosition({_minPosition.x + (_maxPosition.x - _minPosition.x) * c,
                           _minPosition.y + (_maxPosition.y - _minPosition.y) * c, 0});
}

}  // namespace UI
