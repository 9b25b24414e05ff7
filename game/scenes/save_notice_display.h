#pragma once

#include <string>

#include "game/architecture/signals/signal.h"
#include "platform/runtime/component.h"

namespace Platform {
class GameObject;
}

namespace Scenes {

// Tells the player about their saved progress (damage found at start, saving failing, the cloud
// copy unreadable) in the info dialog: what waited from the load when the scene starts, then each
// message as it comes.
class SaveNoticeDisplay : public Platform::Component {
public:
    std::string TypeName() const override { return "Scenes.SaveNoticeDisplay"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowWaiting();
    Architecture::Signals::Subscription _listener;
};

// Adds the display under the canvas; it shows the scene's shared info dialog.
void BuildSaveNoticeScreen(Platform::GameObject& canvas);

}  // namespace Scenes
