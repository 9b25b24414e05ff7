#pragma once

#include "game/screens/tutorial/tutorial_button.h"

namespace UI {

// A highlight over the first level row of the reward track popup.
class TutorialWorkshopRewardButton : public TutorialButton {
public:
    // Throws when the popup is missing or shows no row.
    void QueueSourceRefresh(Platform::RectTransform* ignored) override;
    std::string TypeName() const override { return "TutorialWorkshopRewardButton"; }
};

}  // namespace UI
