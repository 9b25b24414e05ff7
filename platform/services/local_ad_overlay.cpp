/*
 * Builds a full-screen ad out of UI objects and runs its countdown until it ends, as skipped or as
 * completed. Create assembles the object tree, fills in the state and draws the first texts; from
 * then on Update lowers the remaining time by the frame time and redraws. The time left decides
 * both the texts and the result of a close, so the button's wording matches what pressing it
 * reports. Both ways of ending meet in Finish, which destroys the object and reports the result.
 */
#include "platform/services/local_ad_overlay.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

namespace {

GameObject* Placed(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>()->Setup(anchor, anchor, {0.5f, 0.5f}, size, {0, 0});
    return object;
}

Label* Text(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size, float fontSize,
            const std::string& text) {
    auto* label = Placed(name, parent, anchor, size)->AddComponent<Label>();
    // The text must not catch a tap meant for what lies beneath it, such as the close button under
    // its "Skip" label.
    label->RaycastTarget = false;
    label->Color = Color::White();
    label->FontSize = fontSize;
    label->SetText(text);
    return label;
}

}  // namespace

LocalAdOverlay* LocalAdOverlay::Create(const std::string& placement, double durationSeconds, bool waitForClose,
                                       Finished onFinished) {
    auto* root = GameObject::Create(OBJECT_NAME);
    Runtime::Current().Scenes().MarkPersistent(root);
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({1080, 1920});
    canvas->SetMatchWidthOrHeight(0.5f);
    canvas->SortingOrder = SORTING_ORDER;

    // The backdrop takes every tap, so nothing under the ad reacts while it plays.
    auto* backdrop = GameObject::Create("Backdrop", root);
    backdrop->AddComponent<RectTransform>()->Stretch();
    backdrop->AddComponent<Image>()->Color = {0.05f, 0.05f, 0.12f, 0.96f};

    auto* screen = Placed("Screen", root, {0.5f, 0.55f}, {960, 700});
    screen->AddComponent<Image>()->Color = {0.22f, 0.2f, 0.4f, 1};
    Text("Title", screen, {0.5f, 0.8f}, {900, 120}, 64, "Advertisement");
    Text("Placement", screen, {0.5f, 0.6f}, {900, 80}, 36, placement);

    auto* overlay = root->AddComponent<LocalAdOverlay>();
    overlay->_countdown = Text("Countdown", screen, {0.5f, 0.3f}, {900, 120}, 56, "");

    auto* close = Placed("CloseButton", root, {0.5f, 0.15f}, {520, 150});
    close->AddComponent<Image>()->Color = {0.85f, 0.85f, 0.9f, 1};
    auto* button = close->AddComponent<Button>();
    overlay->_closeLabel = Text("Label", close, {0.5f, 0.5f}, {500, 140}, 48, "");
    overlay->_closeLabel->Color = {0.1f, 0.1f, 0.2f, 1};
    // The listener holds a Ref and asks it at each click, so a click that arrives once the overlay
    // is gone does nothing.
    Ref<LocalAdOverlay> self(overlay);
    button->onClick.AddPersistentListener([self] {
        if (auto* o = self.Get()) o->Close();
    });

    overlay->_remaining = durationSeconds;
    overlay->_waitForClose = waitForClose;
    overlay->_onFinished = std::move(onFinished);
    // Both labels were made empty and need this first draw. It must follow the setting of
    // _remaining, which starts at 0 and would show the reward as already earned.
    overlay->Redraw();
    return overlay;
}

void LocalAdOverlay::Close() {
    Finish(_remaining > 0 ? AdsShowCompletionState::Skipped : AdsShowCompletionState::Completed);
}

void LocalAdOverlay::Update() {
    if (_finished || _remaining <= 0) return;
    _remaining -= Runtime::Current().DeltaTime();
    // Repeated subtraction can leave a tiny positive rest. It would still be shown as "1 s" and
    // make a close count as skipped, so it is cut to zero.
    if (_remaining <= 1e-6) _remaining = 0;
    Redraw();
    if (_remaining <= 0 && !_waitForClose) Finish(AdsShowCompletionState::Completed);
}

void LocalAdOverlay::Redraw() {
    if (_remaining > 0) {
        // Rounds up, so 4.2 seconds left shows 5, and 0 is not shown while time remains.
        const int seconds = static_cast<int>(std::ceil(_remaining));
        if (auto* l = _countdown.Get()) l->SetPlainText(fmt::format("Reward in {} s", seconds));
        if (auto* l = _closeLabel.Get()) l->SetPlainText("Skip");
    } else {
        if (auto* l = _countdown.Get()) l->SetPlainText("Reward earned!");
        if (auto* l = _closeLabel.Get()) l->SetPlainText("Close");
    }
}

void LocalAdOverlay::Finish(AdsShowCompletionState state) {
    if (_finished) return;
    _finished = true;
    // The callback is moved out first, so the call below does not depend on a member of the object
    // that has just been destroyed.
    auto onFinished = std::move(_onFinished);
    Destroy(GetGameObject());
    if (onFinished) onFinished(state);
}

}  // namespace Platform
