#pragma once

#include <memory>

#include "platform/assets/sprite.h"
#include "platform/runtime/component.h"

namespace UI {

// Shows the preview stage's camera picture on the image of its object while it is shown.
class StagePreviewImage : public Platform::Component {
public:
    // The stage is drawn again every this many frames.
    int FramesBetweenDraws = 5;

    std::string TypeName() const override { return "UI.StagePreviewImage"; }

protected:
    void LateUpdate() override;

private:
    int _framesUntilDraw = 0;
    std::shared_ptr<const Platform::Sprite> _shown;
};

}  // namespace UI
