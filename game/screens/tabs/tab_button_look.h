#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Screens {

// Marks the shown tab of a tab bar: its button, made non-interactable by the screen, takes the
// chosen colour and the others their own.
class TabButtonLook : public Platform::Component {
public:
    Platform::Ref<Platform::Button> Button;
    Platform::Ref<Platform::Image> Image;
    Platform::Color Normal;
    Platform::Color Chosen;

    std::string TypeName() const override { return "Screens.TabButtonLook"; }

protected:
    void LateUpdate() override {
        auto* button = Button.Get();
        auto* image = Image.Get();
        if (button && image) image->Color = button->Interactable ? Normal : Chosen;
    }
};

}  // namespace Screens
