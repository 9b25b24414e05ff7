#pragma once

#include <string>

#include "game/ui/tutorial/tutorial_button.h"

namespace UI {

// A highlight over the build menu's slot of one station definition (by asset name).
class TutorialStructureSlotButton : public TutorialButton {
public:
    std::string DefinitionName;

    // Throws when the build menu or its slot of DefinitionName is missing.
    void QueueSourceRefresh(Platform::RectTransform* ignored) override;
    std::string TypeName() const override { return "TutorialStructureSlotButton"; }
};

}  // namespace UI
