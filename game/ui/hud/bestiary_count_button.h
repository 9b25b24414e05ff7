#pragma once

#include <cstdint>
#include <string>

#include "game/ui/engine_system_user.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace Creatures {
class CreatureManager;
}

namespace UI {

// The creature count on the bestiary button, with a "new" badge that lights when the count rises
// and stays until the button is pressed.
class BestiaryCountButton : public Platform::Component, public EngineSystemUser {
public:
    Platform::Ref<Platform::Label> Label;
    Platform::Ref<Platform::GameObject> newIndicatorSprite;

    void OnChanged(std::int32_t count);
    void OnButtonPressed();
    void HideNewIndicator();

    std::string TypeName() const override { return "UI.BestiaryCountButton"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCount(int count);

    Platform::Ref<Platform::Button> _button;
    int _previousCreatureCount = 0;
    mutable Creatures::CreatureManager* _creatureManager = nullptr;
};

}  // namespace UI
