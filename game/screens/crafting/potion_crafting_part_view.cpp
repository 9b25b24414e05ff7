/*
 * Adds the moving liquid to the base panel. SetUI and OnRecipeUpdated turn the recipe into a
 * target fill and colour, and Update moves the material a step toward them each frame. The recipe
 * hooks thus set only targets and leave the picture to Update; OnDisable is the exception and
 * empties the liquid at once.
 */
#include "game/screens/crafting/potion_crafting_part_view.h"

#include <algorithm>

#include "platform/audio/audio_manager.h"
#include "platform/runtime/runtime.h"

namespace UI {

namespace {
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
float Toward(float from, float to, float step) { return from + (to - from) * step; }
}  // namespace

void PotionCraftingPartView::OnConfirmation() {
    CraftingPartView::OnConfirmation();
    // Only the target drops to zero, so the liquid drains over the next frames. Set after the base
    // call, so it also overrides a target worked out during that call.
    _targetFillAmount = 0;
}

void PotionCraftingPartView::OnDisable() {
    CraftingPartView::OnDisable();
    _targetFillAmount = 0;
    if (auto* liquid = LiquidImage.Get()) {
        // EaseLiquid starts from the material's value, so resetting only the drawn fill would let
        // the old level return when the panel is shown again.
        liquid->SetMaterialFloat(FILL_AMOUNT, 0);
        liquid->SetFillAmount(0);
    }
}

void PotionCraftingPartView::SetUI() {
    CraftingPartView::SetUI();
    WorkOutTargets();
}

void PotionCraftingPartView::OnRecipeUpdated() {
    CraftingPartView::OnRecipeUpdated();
    WorkOutTargets();
    Platform::AudioManager::Play("liquid1");
}

void PotionCraftingPartView::SetCraftableDisplayLabel() {
    CraftingPartView::SetCraftableDisplayLabel();
    if (auto* label = CraftableDisplayNameLabel.Get()) label->SetText(label->Text() + "Potion");
}

void PotionCraftingPartView::ConfirmBrew() {
    CraftingPartView::ConfirmBrew();
    Platform::AudioManager::Play("pour");
}

void PotionCraftingPartView::WorkOutTargets() {
    int units = 0;
    Platform::Color sum{0, 0, 0, 1};
    if (CurrentRecipe)
        for (const auto& [item, count] : CurrentRecipe->RequiredItems) {
            if (!item || count <= 0) continue;
            units += count;
            // Adding the colour once per unit weights the mean by amount: three units with red 1
            // and one with red 0 sum to 3, and 3 / 4 gives red 0.75.
            for (int i = 0; i < count; ++i) {
                sum.r += item->PotionUIColour.r;
                sum.g += item->PotionUIColour.g;
                sum.b += item->PotionUIColour.b;
                sum.a += item->PotionUIColour.a;
            }
        }
    // Also keeps the division below from dividing by zero.
    if (units == 0) {
        _targetFillAmount = 0;
        _targetColour = Platform::Color::White();
        return;
    }
    const float n = static_cast<float>(units);
    // Three units give 0.6 and five a full 1.0. Larger recipes aim past 1, and only the drawn fill
    // is clamped.
    _targetFillAmount = FILL_PER_UNIT * n;
    _targetColour = {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

void PotionCraftingPartView::Update() {
    CraftingPartView::Update();
    EaseLiquid(Platform::Runtime::Current().DeltaTime());
}

void PotionCraftingPartView::EaseLiquid(float deltaTime) {
    auto* liquid = LiquidImage.Get();
    if (!liquid) return;
    const float wave = liquid->GetMaterialFloat(WAVE_SPEED);
    liquid->SetMaterialFloat(WAVE_SPEED, Toward(wave, 1.0f, Clamp01(0.25f * deltaTime)));
    const float fill = liquid->GetMaterialFloat(FILL_AMOUNT);
    // The step is a share of the remaining gap, so the liquid slows as it nears the target: with
    // frames of 0.1 s and a target of 0.6, it goes from 0 to 0.12 and then 0.216. The clamp keeps
    // a frame longer than half a second from overshooting.
    liquid->SetMaterialFloat(FILL_AMOUNT, Toward(fill, _targetFillAmount, Clamp01(2.0f * deltaTime)));
    const Platform::Color c = liquid->GetMaterialColor(COLOUR);
    const float step = Clamp01(deltaTime);
    const Platform::Color eased{Toward(c.r, _targetColour.r, step), Toward(c.g, _targetColour.g, step),
                                Toward(c.b, _targetColour.b, step), Toward(c.a, _targetColour.a, step)};
    liquid->SetMaterialColor(COLOUR, eased);
    // The drawn picture: the image fills and tints as the material says, within what a colour can show.
    liquid->SetFillAmount(Clamp01(liquid->GetMaterialFloat(FILL_AMOUNT)));
    liquid->Color = {Clamp01(eased.r), Clamp01(eased.g), Clamp01(eased.b), Clamp01(eased.a)};
}

}  // namespace UI
