#pragma once

#include <string>

#include "platform/runtime/component.h"

namespace UI {

// Opens the information popup with its own text.
class ViewInfoButton : public Platform::Component {
public:
    std::string _infoText;

    void Pressed();

    std::string TypeName() const override { return "UI.ViewInfoButton"; }
};

}  // namespace UI
