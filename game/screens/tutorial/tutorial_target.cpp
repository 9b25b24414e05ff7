/*
 * A target counts as shown when its object is active in the hierarchy, its effective alpha is
 * above 0.01 and its button, if it has one, is interactable.
 */
#include "game/screens/tutorial/tutorial_target.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"

namespace UI {

bool IsTutorialTargetShown(const Platform::RectTransform& target) {
    const auto* object = target.GetGameObject();
    if (!object || !object->ActiveInHierarchy()) return false;
    if (Platform::CanvasGroup::EffectiveAlpha(object) <= 0.01f) return false;
    const auto* button = object->GetComponent<Platform::Button>();
    return !button || button->IsInteractable();
}

}  // namespace UI
