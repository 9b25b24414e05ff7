#pragma once

#include "platform/runtime/component.h"

namespace Platform {

// Base of the controls the player operates.
class Selectable : public Component {
public:
    bool Interactable = true;
    void SetInteractable(bool interactable) { Interactable = interactable; }
    // Interactable itself, enabled, active in the hierarchy and not under a non-interactable group.
    bool IsInteractable() const;
};

}  // namespace Platform
