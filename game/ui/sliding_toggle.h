#pragma once

#include <string>
#include <string_view>

#include "game/vocabulary/switch_ref.h"
#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/pointer_handlers.h"

namespace Platform {
class Image;
class RectTransform;
}  // namespace Platform

namespace UI {

// A two-state slider switch: a click flips it; the knob hugs the right end of the track when on and
// the left end when off, and the track changes its look.
class SlidingToggle : public Platform::Component, public Platform::IPointerClickHandler, public ISwitch {
public:
    static constexpr std::string_view TypeFullName = "UI.SlidingToggle";

    Platform::Ref<Platform::RectTransform> handle;
    Platform::Ref<Platform::Image> background;
    // Track sprites by name; an empty name leaves the track's sprite as it is.
    std::string backgroundOn;
    std::string backgroundOff;
    // Track tints, so the state reads at a glance without sprites.
    Platform::Color colorOn{0.35f, 0.7f, 0.35f, 1};
    Platform::Color colorOff{0.6f, 0.6f, 0.6f, 1};

    bool Value() const override { return m_value; }
    // Redraws only when the state changes.
    void SetValue(bool value) override;
    void UpdateHandle();

    void OnPointerClick(const Platform::PointerEventData& data) override;
    std::string TypeName() const override { return "SlidingToggle"; }

private:
    bool m_value = true;
};

}  // namespace UI
