#pragma once

#include "game/screens/crafting/crafting_part_view.h"
#include "platform/ui/image.h"

namespace UI {

// The talisman tab: the first three ingredient units stack their layer pictures.
class TalismanCraftingPartView : public CraftingPartView {
public:
    Platform::Ref<Platform::Image> TalismanBaseImage;
    Platform::Ref<Platform::Image> TalismanSecondImage;
    Platform::Ref<Platform::Image> TalismanThirdImage;

    void SetUI() override;
    void OnRecipeUpdated() override;
    void SetCraftableDisplayLabel() override;

    std::string TypeName() const override { return "UI.TalismanCraftingPartView"; }

private:
    void StackLayers();
};

}  // namespace UI
