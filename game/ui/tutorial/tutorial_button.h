#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/rect_transform.h"

namespace UI {

// The click-catching highlight of a tutorial step: it fits itself over a target rectangle once the
// frame's layouts are final. Anchor it at the centre of its parent.
class TutorialButton : public Platform::Component {
public:
    // Nothing for no target; otherwise the highlight covers it after the end of this frame.
    virtual void QueueSourceRefresh(Platform::RectTransform* target);
    // Sizes and places the highlight so it covers `source` exactly.
    void MatchElementSizes(Platform::RectTransform* source);

    Platform::RectTransform* TargetSource() const { return _targetSource.Get(); }
    std::string TypeName() const override { return "TutorialButton"; }

protected:
    // A target still sliding into place (the tray's items, a returning HUD) is followed, so the
    // highlight never covers empty space.
    void LateUpdate() override;
    Platform::Routine RefreshAtEndOfFrame();

    Platform::Ref<Platform::RectTransform> _targetSource;
    Platform::Ref<Platform::RectTransform> _transform;
    bool _fitted = false;
};

}  // namespace UI
