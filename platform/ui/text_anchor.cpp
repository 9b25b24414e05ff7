/*
 * Maps the nine anchors to fractions across and down, where the default case of each switch takes
 * the remaining column or row.
 */
#include "platform/ui/text_anchor.h"

namespace Platform {

float HorizontalFraction(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft: return 0;
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: return 0.5f;
        default: return 1;
    }
}

// Zero is the top here, so LowerLeft gives 1 down and 0 across, the reverse of the upward y axis
// used by rectangles.
float VerticalFraction(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight: return 0;
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight: return 0.5f;
        default: return 1;
    }
}

}  // namespace Platform
