/*
 * Converts points between screen and rectangle space, going through world space when a camera is
 * given and treating screen points as world points when it is null.
 */
#include "platform/ui/rect_transform_utility.h"

#include "platform/ui/rect_transform.h"

namespace Platform {

Vector2 RectTransformUtility::WorldToScreenPoint(const IScreenCamera* camera, Vector3 world) {
    return camera ? camera->WorldToScreenPoint(world) : world.XY();
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const IScreenCamera* camera, Vector2& local) {
    if (!rect) return false;
    const Vector2 world = camera ? camera->ScreenToWorldPoint(screen).XY() : screen;
    return rect->ScreenPointToLocalPoint(world, local);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                                        const IScreenCamera* camera) {
    Vector2 local;
    // The test runs in local space, so a rotated rectangle is matched by its true outline; the
    // short circuit keeps an unmapped point from being read.
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect->GetRect().Contains(local);
}

}  // namespace Platform
