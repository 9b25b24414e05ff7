/*
 * Turns pointer clicks and programmatic presses into onClick while the button is interactable.
 */
#include "platform/ui/button.h"

namespace Platform {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace Platform
