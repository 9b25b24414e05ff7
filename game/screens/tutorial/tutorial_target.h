#pragma once

#include "platform/ui/rect_transform.h"

namespace UI {

// Whether a pointer's target can be seen and pressed now: active, not faded out and, for a button,
// interactable. Pointers wait for it, so nothing points at a control that has not appeared yet.
bool IsTutorialTargetShown(const Platform::RectTransform& target);

}  // namespace UI
