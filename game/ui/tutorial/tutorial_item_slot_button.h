#pragma once

#include "game/ui/tutorial/tutorial_button.h"

namespace UI {

// A highlight over the oldest item on the sell tray, placed once an item is there.
class TutorialItemSlotButton : public TutorialButton {
public:
    void QueueSourceRefresh(Platform::RectTransform* ignored) override;
    std::string TypeName() const override { return "TutorialItemSlotButton"; }

private:
    Platform::Routine WaitForTrayItem();
};

}  // namespace UI
