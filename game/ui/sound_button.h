#pragma once

#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_handlers.h"

namespace UI {

// Plays its sound on every click on its object, whether or not the button takes the click.
class SoundButton : public Platform::Component, public Platform::IPointerClickHandler {
public:
    std::string SoundToPlay = "click";

    void OnPointerClick(const Platform::PointerEventData& data) override;

    std::string TypeName() const override { return "UI.SoundButton"; }

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::Button> _button;
};

}  // namespace UI
