/*
 * Shows and hides a screen element by switching its root child on and off, raising an event at
 * each step. Opening and closing look the root up again first, and without a usable root they do
 * nothing. The two fades drive the alpha of the root's group and go through Open and Close, so an
 * override of those also runs in a faded transition.
 */
#include "game/screen_manager/ui_element.h"

#include <fmt/format.h>

#include "game/common/debug_log.h"
#include "platform/runtime/game_object.h"
#include "platform/tween/tweens.h"

namespace ScreenManager {

using Architecture::Extensions::DebugLog;

bool UIElement::IsOpen() const {
    const auto* root = _root.Get();
    return root && root->GetGameObject()->ActiveInHierarchy();
}

void UIElement::GetRoot() {
    Platform::GameObject* object = GetGameObject();
    const std::string name(GetTypeFullName());
    if (object->ChildCount() == 0) {
        DebugLog::LogWarning<UIElement>(fmt::format("Element {0} is empty! {1}", name, name));
        return;
    }
    Platform::GameObject* child = object->GetChild(0);
    auto* rect = child->GetComponent<Platform::RectTransform>();
    if (!rect) {
        DebugLog::LogWarning<UIElement>(
            fmt::format("Element {0} is incorrectly set up. Should be on the canvas with a single root child", name));
        _root.Reset();
        _rootGroup.Reset();
        return;
    }
    auto* group = child->GetComponent<Platform::CanvasGroup>();
    if (!group) group = child->AddComponent<Platform::CanvasGroup>();
    _rootGroup = group;
    _root = rect;
}

void UIElement::BringToFront() {
    Platform::GameObject* object = GetGameObject();
    Platform::GameObject* parent = object->Parent();
    if (!parent) return;
    const auto siblings = parent->Children();
    int own = -1;
    int lastOpen = -1;
    for (int i = 0; i < static_cast<int>(siblings.size()); ++i) {
        if (siblings[i] == object) {
            own = i;
            continue;
        }
        for (auto* element : siblings[i]->GetComponents<UIElement>())
            if (element->IsOpen()) lastOpen = i;
    }
    // The index counts places after the move. With the element at 1 and the last open sibling at
    // 3, taking the element out shifts that sibling to 2, so index 3 lands directly above it. An
    // element already above its open siblings is not moved.
    if (own >= 0 && lastOpen > own) object->SetSiblingIndex(lastOpen);
}

void UIElement::Initialise() {
    GetRoot();
    if (!HasRoot()) return;
    _root->GetGameObject()->SetActive(false);
    // Set only once a root was found, so callers that test HasBeenInitialised can try a failed
    // set-up again.
    _isInitialised = true;
}

void UIElement::Open(const ViewData& data) {
    GetRoot();
    if (!HasRoot()) return;
    // Opening again what is open only refreshes it; it keeps its place.
    if (OpensInFront() && !IsOpen()) BringToFront();
    // Activation follows the move, because IsOpen could already be true after it and the move
    // would be skipped.
    _root->GetGameObject()->SetActive(true);
    onOpen.Invoke();
    RefreshUI(data);
}

void UIElement::Close() {
    GetRoot();
    if (!HasRoot()) return;
    _root->GetGameObject()->SetActive(false);
    onClose.Invoke();
}

void UIElement::RefreshUI(const ViewData& /*data*/) { onRefresh.Invoke(); }

void UIElement::FadeInView(float fadeTime, std::function<void()> onComplete, const ViewData& data) {
    if (!HasRoot()) GetRoot();
    // Without a root there is nothing to fade: the fade completes at once.
    if (!HasRoot()) {
        if (onComplete) onComplete();
        return;
    }
    // Zeroed before Open activates the root, so the element does not flash at its earlier alpha.
    _rootGroup->SetAlpha(0);
    Open(ViewData());
    RefreshUI(data);
    // Open and RefreshUI are virtual and raise events, so a handler may have destroyed the root
    // since the check above.
    if (!HasRoot()) {
        if (onComplete) onComplete();
        return;
    }
    auto tween = Platform::Tweens::Fade(_rootGroup.Get(), 1, fadeTime);
    if (onComplete) tween->OnComplete(std::move(onComplete));
}

void UIElement::FadeOutView(float fadeTime, std::function<void()> onComplete) {
    if (!HasRoot()) GetRoot();
    if (!HasRoot()) {
        if (onComplete) onComplete();
        return;
    }
    _rootGroup->SetAlpha(1);
    // The tween may end after the element is destroyed, so the callback holds a Ref and looks it
    // up then. onComplete runs either way.
    Platform::Ref<UIElement> self(this);
    Platform::Tweens::Fade(_rootGroup.Get(), 0, fadeTime)->OnComplete([self, onComplete = std::move(onComplete)] {
        if (auto* element = self.Get()) element->Close();
        if (onComplete) onComplete();
    });
}

}  // namespace ScreenManager
