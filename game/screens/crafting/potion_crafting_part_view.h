#pragma once

#include "game/screens/crafting/crafting_part_view.h"
#include "platform/core/math.h"
#include "platform/ui/image.h"

namespace UI {

// The potion tab: the liquid fills with every unit and takes the mean colour of the ingredients.
class PotionCraftingPartView : public CraftingPartView {
public:
    static constexpr const char* WAVE_SPEED = "_WaveSpeed";
    static constexpr const char* FILL_AMOUNT = "_FillAmount";
    static constexpr const char* COLOUR = "_Color";
    static constexpr float FILL_PER_UNIT = 0.2f;

    Platform::Ref<Platform::Image> LiquidImage;

    void OnConfirmation() override;
    void SetUI() override;
    void OnRecipeUpdated() override;
    void SetCraftableDisplayLabel() override;
    void ConfirmBrew() override;

    float TargetFillAmount() const { return _targetFillAmount; }
    Platform::Color TargetColour() const { return _targetColour; }

    std::string TypeName() const override { return "UI.PotionCraftingPartView"; }

protected:
    void OnDisable() override;
    void Update() override;

private:
    void WorkOutTargets();
    // One frame's move of the liquid toward its targets.
    void EaseLiquid(float deltaTime);

    float _targetFillAmount = 0;
    Platform::Color _targetColour = Platform::Color::White();
};

}  // namespace UI
