#pragma once

#include <functional>
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/rect_transform.h"

namespace UI {

// The click-catching highlight of a tutorial step: it fits itself over a target rectangle once the
// frame's layouts are final and the target has appeared. Until then it is neither seen nor pressed,
// so an early tap cannot finish a step whose control is not there yet. Anchor it at the centre of
// its parent.
class TutorialButton : public Platform::Component {
public:
    // Told when the target is destroyed before the step is done: the step can never be finished.
    std::function<void(const std::string& why)> OnTargetLost;

    // Nothing for no target; otherwise the highlight covers it once it is shown, after this frame.
    virtual void QueueSourceRefresh(Platform::RectTransform* target);
    // Sizes and places the highlight so it covers `source` exactly.
    void MatchElementSizes(Platform::RectTransform* source);

    // Over its target, seen and pressable.
    bool IsShown() const { return _shown; }
    std::string TypeName() const override { return "TutorialButton"; }

protected:
    void Awake() override;
    // A target still sliding into place (the tray's items, a returning HUD) is followed, and one
    // hidden again hides the highlight, so it never covers empty space.
    void LateUpdate() override;
    Platform::Routine RefreshAtEndOfFrame();
    void ReportTargetLost(const std::string& why);

private:
    void SetShown(bool shown);

    Platform::Ref<Platform::RectTransform> _targetSource;
    Platform::Ref<Platform::RectTransform> _transform;
    bool _fitted = false;
    bool _shown = true;
    bool _lost = false;
};

}  // namespace UI
