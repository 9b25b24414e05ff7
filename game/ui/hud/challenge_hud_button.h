#pragma once

#include <string>

#include "game/ui/engine_system_user.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"

namespace World {
class ChallengeManager;
}

namespace UI {

// The challenges button's badge: lit while a finished challenge waits to be collected.
class ChallengeHUDButton : public Platform::Component, public EngineSystemUser {
public:
    Platform::Ref<Platform::GameObject> UncollectedChallenges;

    void OnChallengesChanged();

    std::string TypeName() const override { return "UI.ChallengeHUDButton"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable World::ChallengeManager* _challengeManager = nullptr;
};

}  // namespace UI
