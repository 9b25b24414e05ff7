/*
 * Decides whether a point shows through the masks by walking from the object to its root and
 * stopping at the first enabled mask that excludes it.
 */
#include "platform/ui/rect_mask_2d.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

bool RectMask2D::PassesMasks(const GameObject* object, Vector2 worldPoint) {
    for (const GameObject* o = object; o; o = o->Parent()) {
        for (RectMask2D* mask : o->GetComponents<RectMask2D>()) {
            if (!mask->Enabled()) continue;
            auto* rect = o->GetComponent<RectTransform>();
            // A mask without a rectangle excludes nothing.
            if (rect && !rect->ContainsWorldPoint(worldPoint)) return false;
        }
    }
    return true;
}

}  // namespace Platform
