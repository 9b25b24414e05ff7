/*
 * Resizes a rectangle to its minimum or preferred layout size on each constrained axis, and keeps
 * enabled fitters in a live set.
 */
#include "platform/ui/content_size_fitter.h"

#include "platform/runtime/live_set.h"

#include <cmath>

#include "platform/runtime/game_object.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

void ContentSizeFitter::OnEnable() { LiveSet<ContentSizeFitter>::Add(this); }
void ContentSizeFitter::OnDisable() { LiveSet<ContentSizeFitter>::Remove(this); }

void ContentSizeFitter::Fit() {
    auto* rect = GetGameObject()->GetComponent<RectTransform>();
    if (!rect || !Enabled()) return;
    for (int axis = 0; axis < 2; ++axis) {
        const FitMode mode = axis == 0 ? HorizontalFit : VerticalFit;
        if (mode == FitMode::Unconstrained) continue;
        // Measured inside the loop, after any new width is set, so a height that depends on width
        // is read afterwards.
        const LayoutSizes sizes = GetLayoutSizes(rect, axis);
        const float wanted = mode == FitMode::MinSize ? sizes.Min : sizes.Preferred;
        const float current = axis == 0 ? rect->Size().x : rect->Size().y;
        // Differences up to 0.0001 are ignored, so rounding noise causes no resize.
        if (std::fabs(wanted - current) > 1e-4f)
            rect->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, wanted);
    }
}

}  // namespace Platform
