#pragma once

#include <string>

#include "game/common/game_version.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/label.h"

namespace UI {

// Writes "v" and the application's version into the label on its object.
class VersionText : public Platform::Component {
public:
    std::string TypeName() const override { return "UI.VersionText"; }

protected:
    void Awake() override {
        if (auto* label = GetGameObject()->GetComponent<Platform::Label>())
            label->SetText(std::string("v") + Game::GameVersion());
    }
};

}  // namespace UI
