#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/button.h"

namespace UI {

class SoundButton;

// The interface's button sound: when a finger lifts over the interface, the selected object's own
// sound plays, else "click" for an interactable button.
class UISoundManager : public Platform::Component {
public:
    std::string TypeName() const override { return "UI.UISoundManager"; }

protected:
    void Update() override;

private:
    Platform::Ref<Platform::Button> _button;
    Platform::Ref<SoundButton> _soundButton;
};

}  // namespace UI
