/*
 * Fits the highlight over its target in two stages: a queued request waits for the end of the
 * frame to make the first fit, and from then on LateUpdate refits it. Both go through
 * MatchElementSizes, which carries two opposite corners of the target through screen space into
 * the parent's local space.
 */
#include "game/ui/tutorial/tutorial_button.h"

#include <cmath>

#include "platform/runtime/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform_utility.h"

namespace UI {

void TutorialButton::QueueSourceRefresh(Platform::RectTransform* target) {
    if (!target) return;
    _targetSource = target;
    StartCoroutine(RefreshAtEndOfFrame());
}

Platform::Routine TutorialButton::RefreshAtEndOfFrame() {
    co_await Platform::EndOfFrame();
    if (auto* source = _targetSource.Get()) {
        MatchElementSizes(source);
        _fitted = true;
    }
}

void TutorialButton::LateUpdate() {
    // _fitted holds this back until the first fit is made. It is not reset for a new target, which
    // is therefore followed from the next LateUpdate on.
    if (auto* source = _targetSource.Get(); _fitted && source) MatchElementSizes(source);
}

void TutorialButton::MatchElementSizes(Platform::RectTransform* source) {
    _transform = GetGameObject()->GetComponent<Platform::RectTransform>();
    auto* own = _transform.Get();
    if (!own || !source) return;
    auto* canvas = own->GetCanvas();
    const Platform::IScreenCamera* camera = canvas ? canvas->WorldCamera : nullptr;
    const auto corners = source->GetWorldCorners();
    auto* parent = own->ParentRectTransform();
    if (!parent) return;
    Platform::Vector2 a, b;
    const auto bottomLeft = Platform::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const auto topRight = Platform::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    // Both corners must convert before anything is written, so a failure leaves the former size
    // and place.
    if (!Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, bottomLeft, camera, a)) return;
    if (!Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, topRight, camera, b)) return;
    // Corners at (10, 20) and (110, 60) give a size of (100, 40) and a centre of (60, 40).
    own->SetSizeDelta({std::abs(b.x - a.x), std::abs(b.y - a.y)});
    own->SetAnchoredPosition({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f});
}

}  // namespace UI
