#pragma once

#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/image.h"

namespace Screens {

// The flash over a station that gained a level: a glow and a turning ray fade in, hold and fade
// out. A flash already running is not restarted; it runs on whether its screen is open or not.
class LevelUpFlash : public Platform::Component {
public:
    struct Timings {
        float FadeIn = 0.3f;
        float Hold = 0.2f;
        float FadeOut = 0.3f;
    };
    static constexpr float RAY_TURN_DEGREES = -180.0f;
    static constexpr float RAY_TURN_SECONDS = 1.0f;

    Platform::Ref<Platform::Image> Glow;
    Platform::Ref<Platform::Image> Ray;
    Timings Timing;

    void Play();
    bool IsAnimating() const { return _isAnimating; }

    std::string TypeName() const override { return "Screens.LevelUpFlash"; }

private:
    void Finish();

    bool _isAnimating = false;
};

}  // namespace Screens
