#pragma once

#include "platform/ui/pointer_handlers.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace Platform {

// A clickable control. onClick keeps the scene's persistent bindings apart from run-time listeners
// (RemoveAllListeners clears only the latter).
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    // Programmatic press: invokes onClick only when the button is interactable.
    // Returns whether it was delivered.
    bool Click();
    void OnPointerClick(const PointerEventData& data) override;

    std::string TypeName() const override { return "Button"; }
};

}  // namespace Platform
