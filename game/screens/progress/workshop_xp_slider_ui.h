#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace UI {

// The HUD's experience bar: it eases toward the progress through the level, and glows for a few
// seconds when the progress falls, which is how a level-up shows.
class WorkshopXpSliderUI : public Platform::Component {
public:
    Platform::Ref<Platform::Image> glowImage;

    static constexpr float EASE_SECONDS = 0.5f;
    static constexpr float SNAP_DISTANCE = 0.0005f;
    static constexpr double GLOW_SECONDS = 3;
    static constexpr const char* LEVEL_UP_SOUND = "WorkshopLevelUp";

    void OnXPChanged(int totalXp);
    void StartGlowEffect();
    void StopGlowEffect();

    std::string TypeName() const override { return "UI.WorkshopXpSliderUI"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    static float LevelProgress();

    Platform::Slider* _slider = nullptr;
    float _target = 0;
    float _previousFillValue = 0;
    bool _isGlowing = false;
    double _glowEndTime = 0;
    Platform::SequencePtr _glowSequence;
    Platform::TweenPtr _fill;
    // The total last handed to OnXPChanged; the counter is read every frame, since a load
    // replaces it.
    int _shownXp = -1;
};

}  // namespace UI
