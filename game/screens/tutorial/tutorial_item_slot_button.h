#pragma once

#include "game/screens/tutorial/tutorial_button.h"
#include "platform/runtime/object.h"

namespace UI {

class SellTrackManager;

// A highlight over the oldest item on the sell tray, placed once an item is there.
class TutorialItemSlotButton : public TutorialButton {
public:
    // Throws when the scene has no sell tray.
    void QueueSourceRefresh(Platform::RectTransform* ignored) override;
    std::string TypeName() const override { return "TutorialItemSlotButton"; }

private:
    Platform::Routine WaitForTrayItem(Platform::Ref<SellTrackManager> tray);
};

}  // namespace UI
