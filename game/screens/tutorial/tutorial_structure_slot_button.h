#pragma once

#include <string>

#include "game/screens/tutorial/tutorial_button.h"
#include "platform/runtime/object.h"

namespace UI {

// A highlight over the build menu's slot of one station definition (by asset name), scrolled into
// view first.
class TutorialStructureSlotButton : public TutorialButton {
public:
    std::string DefinitionName;

    // Throws when the build menu or its slot of DefinitionName is missing.
    void QueueSourceRefresh(Platform::RectTransform* ignored) override;
    std::string TypeName() const override { return "TutorialStructureSlotButton"; }

private:
    // Scrolls the menu's row so the slot is on screen, then covers it.
    Platform::Routine ShowSlot(Platform::Ref<Platform::RectTransform> slot);
    // False while the row is not laid out yet and the slot lies outside the view.
    static bool ScrollIntoView(Platform::RectTransform& slot);
    static constexpr int LAYOUT_FRAMES = 30;
};

}  // namespace UI
