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

    void CheckForRewards(int level);

    std::string TypeName() const override { return "UI.WorkshopHUDButton"; }

protected:
    void Update() override;

private:
    int _shownXp = -1;
};

}  // namespace UI
