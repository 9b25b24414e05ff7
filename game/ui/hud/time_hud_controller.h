#pragma once

#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/tween/sequence.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace UI {

// The HUD clock: the device's local time, a picture of the time of day, and an info panel on a click.
class TimeHudController : public Platform::Component {
public:
    static constexpr float PANEL_HOLD_SECONDS = 5.0f;

    Platform::Ref<Platform::Label> TimeLabel;
    Platform::Ref<Platform::Image> TimeOfDayImage;
    // Sprite names.
    std::string MorningSprite;
    std::string EveningSprite;
    std::string DaySprite;
    std::string NightSprite;
    Platform::Ref<Platform::CanvasGroup> popupGroup;
    float fadeDuration = 1.0f;

    void TickTime();
    void OnClockClicked();

    // The picture of a local hour: 7 to 11 morning, 12 to 17 day, 18 to 21 evening, else night.
    const std::string& SpriteForHour(int hour) const;

    std::string TypeName() const override { return "UI.TimeHudController"; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    struct Shown {
        int MinuteOfDay = -1;
        const Platform::Label* Label = nullptr;
        const Platform::Image* Image = nullptr;
        bool operator==(const Shown&) const = default;
    };

    Platform::SequencePtr _fadeSequence;
    Shown _shown;
};

}  // namespace UI
