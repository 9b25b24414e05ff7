/*
 * Decides whether a control may respond now, from its flag, component state and canvas groups.
 */
#include "platform/ui/selectable.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/canvas_group.h"

namespace Platform {

bool Selectable::IsInteractable() const {
    return Interactable && IsActiveAndEnabled() && CanvasGroup::EffectiveInteractable(GetGameObject());
}

}  // namespace Platform
