#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

namespace UI {

// The developer console in the window: a line typed into the field runs as a command when
// submitted, and the label shows what it did.
class DevConsoleField : public Platform::Component {
public:
    Platform::Ref<Platform::InputField> Field;
    Platform::Ref<Platform::Label> Output;

    // Runs the field's line and clears the field.
    void Submit(const std::string& line);

    std::string TypeName() const override { return "UI.DevConsoleField"; }
};

}  // namespace UI
