#pragma once

#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace UI {

// Fits its rect to the visible picture of an aspect-preserving image, centred in that image's
// parent rect.
class KeepAspectRatio : public Platform::Component {
public:
    Platform::Ref<Platform::Image> TargetImage;

    void Match();
    // The size the target's picture is drawn at inside a w x h rect, keeping its aspect a.
    static Platform::Vector2 DisplayedSize(float aspect, float width, float height);

    std::string TypeName() const override { return "UI.KeepAspectRatio"; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Platform::Routine MatchAtEndOfFrame();

    Platform::Ref<Platform::RectTransform> _targetRect;
    Platform::Ref<Platform::Image> _image;
    Platform::Ref<Platform::RectTransform> _transform;
};

}  // namespace UI
