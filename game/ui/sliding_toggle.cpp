/*
 * Both ways of changing the state end in UpdateHandle, which redraws knob and track from m_value
 * alone.
 */
#include "game/ui/sliding_toggle.h"

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace UI {

void SlidingToggle::SetValue(bool value) {
    if (value == m_value) return;
    m_value = value;
    UpdateHandle();
}

void SlidingToggle::OnPointerClick(const Platform::PointerEventData&) {
    m_value = !m_value;
    UpdateHandle();
}

void SlidingToggle::UpdateHandle() {
    if (auto* knob = handle.Get()) {
        if (m_value) {
            // Both anchors sit on the right edge and span the full height. With the pivot on that
            // edge too, -1 leaves a one-unit gap whatever the track's width; the off branch
            // mirrors this.
            knob->SetAnchors({1, 0}, {1, 1});
            knob->SetPivot({1, 0.5f});
            knob->SetAnchoredPosition({-1, 0});
        } else {
            knob->SetAnchors({0, 0}, {0, 1});
            knob->SetPivot({0, 0.5f});
            knob->SetAnchoredPosition({1, 0});
        }
    }
    if (auto* track = background.Get()) {
        const std::string& sprite = m_value ? backgroundOn : backgroundOff;
        if (!sprite.empty()) track->SetSprite(sprite);
        track->Color = m_value ? colorOn : colorOff;
    }
}

}  // namespace UI
