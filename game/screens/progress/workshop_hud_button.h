#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace UI {

// The HUD's workshop level: the number, the progress through the level, and a badge while a
// reached level of the track still holds a reward.
class WorkshopHUDButton : public Platform::Component {
public:
    Platform::Ref<Platform::Label> LevelLabel;
    Platform::Ref<Platform::Slider> ProgressBar;
    Platform::Ref<Platform::GameObject> Notifier;
    // Shown for a few seconds after a level-up (the progress through the level falls).
    Platform::Ref<Platform::GameObject> GlowImage;

    static constexpr double GLOW_SECONDS = 3;

    void CheckForRewards(int level);
    void StartGlowEffect();
    void StopGlowEffect();
    bool IsGlowing() const { return _isGlowing; }

    std::string TypeName() const override { return "UI.WorkshopHUDButton"; }

protected:
    void Update() override;

private:
    int _shownXp = -1;
    float _previousFill = -1;
    bool _isGlowing = false;
    double _glowEndTime = 0;
};

}  // namespace UI
