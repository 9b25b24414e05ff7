/*
 * Shows one active boost as a row with its picture, description and remaining time. Set binds the
 * row to a boost and registers for its changes, which rewrite the description, while the frame
 * update rewrites the time.
 */
#include "game/ui/hud/boost_ui.h"

#include "game/ui/hud/hud_time_format.h"
#include "platform/tween/tweens.h"

namespace UI {

void BoostUI::Set(const std::shared_ptr<World::Boost>& boost) {
    if (!boost) return;
    // A boost without a picture leaves the image as it was.
    if (auto* image = DisplaySprite.Get(); image && boost->StatBoost && boost->StatBoost->DisplaySprite)
        image->SetSprite(boost->StatBoost->DisplaySprite);
    CurrentBoost = boost;
    UpdateUI();
    Platform::Ref<BoostUI> self(this);
    // The boost has a single callback slot, so the row set last receives its changes.
    boost->OnBoostChanged = [self] {
        if (auto* row = self.Get()) row->UpdateUI();
    };
}

void BoostUI::UpdateUI() {
    if (!CurrentBoost) return;
    if (auto* label = DescriptionLabel.Get())
        label->SetText(CurrentBoost->StatBoost ? CurrentBoost->StatBoost->GetDisplayString() : std::string());
}

void BoostUI::Update() {
    if (!CurrentBoost) return;
    if (auto* label = TimeRemainingLabel.Get()) label->SetText(HudTimeFormat::Until(CurrentBoost->ExpiryTime));
}

void BoostUI::ShowInfo() {
    auto* group = _group.Get();
    if (!group) return;
    auto sequence = Platform::Tweens::NewSequence();
    // The steps run one after another: fade in, hold, fade out.
    sequence->Append(Platform::Tweens::Fade(group, 1, INFO_FADE_SECONDS));
    sequence->AppendInterval(INFO_HOLD_SECONDS);
    sequence->Append(Platform::Tweens::Fade(group, 0, INFO_FADE_SECONDS));
}

void BoostUI::OnDestroy() {
    if (CurrentBoost) CurrentBoost->OnBoostChanged = nullptr;
}

}  // namespace UI
