#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/tween/sequence.h"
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
    // Punched by Pop.
    Platform::Ref<Platform::GameObject> Icon;
    // Shown for a few seconds after a level-up (the progress through the level falls).
    Platform::Ref<Platform::GameObject> GlowImage;

    static constexpr double GLOW_SECONDS = 3;
    static constexpr float PUNCH = 1.05f;
    static constexpr float PUNCH_SECONDS = 0.2f;
    static constexpr const char* POP_SOUND = "bubblepop";

    void CheckForRewards(int level);
    void StartGlowEffect();
    void StopGlowEffect();
    bool IsGlowing() const { return _isGlowing; }
    // Punches the icon (restarting a punch under way) and pops at a pitch rising with the progress
    // through the level; the scene pops it whenever the workshop gains experience.
    void Pop();

    std::string TypeName() const override { return "UI.WorkshopHUDButton"; }

protected:
    void Start() override;
    void Update() override;

private:
    int _shownXp = -1;
    float _previousFill = -1;
    bool _isGlowing = false;
    double _glowEndTime = 0;
    Platform::SequencePtr _punch;
};

}  // namespace UI
