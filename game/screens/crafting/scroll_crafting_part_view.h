#pragma once

#include "game/screens/crafting/crafting_part_view.h"
#include "platform/ui/image.h"

namespace UI {

// The scroll tab: the writing takes on the ink colours, blending with what it showed before.
class ScrollCraftingPartView : public CraftingPartView {
public:
    Platform::Ref<Platform::Image> WritingImage;

    void SetUI() override;
    void OnRecipeUpdated() override;
    void SetCraftableDisplayLabel() override;

    std::string TypeName() const override { return "UI.ScrollCraftingPartView"; }

private:
    void BlendWriting();
};

}  // namespace UI
