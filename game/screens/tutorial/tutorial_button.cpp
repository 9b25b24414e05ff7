/*
 * Keeps a highlight laid over a target rectangle. A queued target is remembered while a coroutine
 * waits for the end of the frame and then for the target to show; the first fit sets _fitted,
 * which hands the work over to LateUpdate. From then on each late update refits or hides the
 * highlight.
 */
#include "game/screens/tutorial/tutorial_button.h"

#include <cmath>

#include "game/screens/tutorial/tutorial_target.h"
#include "platform/runtime/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform_utility.h"

namespace UI {

void TutorialButton::Awake() { SetShown(false); }

// _shown starts out true, so the call from Awake gets past the early return and really writes the
// hidden state.
void TutorialButton::SetShown(bool shown) {
    if (_shown == shown) return;
    _shown = shown;
    auto* object = GetGameObject();
    auto* group = object->GetComponent<Platform::CanvasGroup>();
    if (!group) group = object->AddComponent<Platform::CanvasGroup>();
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->Interactable = shown;
    group->BlocksRaycasts = shown;
}

void TutorialButton::QueueSourceRefresh(Platform::RectTransform* target) {
    if (!target) return;
    _targetSource = target;
    StartCoroutine(RefreshAtEndOfFrame());
}

Platform::Routine TutorialButton::RefreshAtEndOfFrame() {
    co_await Platform::EndOfFrame();
    const Platform::Ref<Platform::RectTransform> source = _targetSource;
    // Named, not a temporary of the co_await: the compiler would destroy a temporary twice, and
    // with it the handle the predicate holds.
    Platform::WaitUntil targetShown([source] { return !source || IsTutorialTargetShown(*source); });
    co_await targetShown;
    if (!source) {
        ReportTargetLost("The tutorial highlight's target is gone");
        co_return;
    }
    MatchElementSizes(source.Get());
    _fitted = true;
    SetShown(true);
}

// Idle until the coroutine has made the first fit, so that alone decides when the highlight first
// appears. Refitting comes before SetShown, so a returning highlight is already in its new place.
void TutorialButton::LateUpdate() {
    if (!_fitted) return;
    auto* source = _targetSource.Get();
    if (!source) {
        SetShown(false);
        ReportTargetLost("The tutorial highlight's target is gone");
        return;
    }
    const bool shown = IsTutorialTargetShown(*source);
    if (shown) MatchElementSizes(source);
    SetShown(shown);
}

// _lost lets only the first report through; LateUpdate would otherwise repeat it every frame once
// the target is gone.
void TutorialButton::ReportTargetLost(const std::string& why) {
    if (_lost) return;
    _lost = true;
    if (OnTargetLost) OnTargetLost(why);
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
    if (!Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, bottomLeft, camera, a)) return;
    if (!Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, topRight, camera, b)) return;
    // Two opposite corners in the parent's space give both values: (-50, 20) and (30, 60) make a
    // size of 80 by 40 centred on (-10, 40).
    own->SetSizeDelta({std::abs(b.x - a.x), std::abs(b.y - a.y)});
    own->SetAnchoredPosition({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f});
}

}  // namespace UI
