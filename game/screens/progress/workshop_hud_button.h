#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/tween/sequence.h"
#include "platform/ui/label.h"

namespace UI {

// The HUD's workshop level: the number, and a badge and a glowing number while a reached level of
// the track still holds a reward.
class WorkshopHUDButton : public Platform::Component {
public:
    Platform::Ref<Platform::Label> LevelLabel;
    Platform::Ref<Platform::GameObject> Notifier;
    // Punched by Pop.
    Platform::Ref<Platform::GameObject> Icon;
    static constexpr float PUNCH = 1.05f;
    static constexpr float PUNCH_SECONDS = 0.2f;
    static constexpr const char* POP_SOUND = "bubblepop";
    // The number's glow cycle while a reward waits, and without one.
    static constexpr const char* CYCLE_TIME = "_CycleTime";
    static constexpr float GLOW_CYCLE_SECONDS = 1.5f;
    static constexpr Platform::Color GLOW_COLOUR{1, 0.85f, 0.3f, 1};

    void CheckForRewards(int level);
    // Punches the icon (restarting a punch under way) and pops at a pitch rising with the progress
    // through the level; the scene pops it whenever the workshop gains experience.
    void Pop();

    std::string TypeName() const override { return "UI.WorkshopHUDButton"; }

protected:
    void Start() override;
    void Update() override;

private:
    // Draws the number's glow cycle that CheckForRewards sets on its material.
    void CycleGlow();

    int _shownXp = -1;
    Platform::Color _ink;
    bool _inkTaken = false;
    Platform::SequencePtr _punch;
};

}  // namespace UI
