/*
 * Fills one trait row and animates its leaving and arrival through the dissolve value of the
 * picture's material. Fadeout drives that value from 0 to 1, and Pop sets it back to 0 before the
 * row is shown.
 */
#include "game/screens/creatures/trait_reroll_row.h"

#include "platform/runtime/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"

namespace UI {

void RespecTraitUI::Set(const std::shared_ptr<Definitions::TraitDefinition>& definition, int level) {
    if (auto* label = DisplayLabel.Get())
        label->SetText(definition ? definition->GetDisplayString(level) : NO_TRAIT_TEXT);
    if (auto* image = DisplaySprite.Get()) {
        const bool shown = definition && definition->DisplaySprite;
        if (shown) image->SetSprite(definition->DisplaySprite);
        // Without a picture the object is switched off, so one set earlier doesn't stay next to
        // the new text.
        image->GetGameObject()->SetActive(shown);
    }
}

void RespecTraitUI::Fadeout(std::function<void()> onComplete) {
    auto* image = DisplaySprite.Get();
    Platform::Ref<RespecTraitUI> self(this);
    auto hideText = [self, onComplete] {
        if (auto* row = self.Get())
            if (auto* label = row->DisplayLabel.Get()) label->GetGameObject()->SetActive(false);
        if (onComplete) onComplete();
    };
    // With no picture to dissolve, the ending runs at once, so a caller waiting for onComplete
    // still gets its call.
    if (!image) {
        hideText();
        return;
    }
    image->SetMaterialFloat(DISSOLVE, 0);
    auto tween = Platform::Tweens::MaterialFloat(image, DISSOLVE, 1, 0.5f);
    tween->OnComplete(hideText);
}

void RespecTraitUI::Pop() {
    if (auto* image = DisplaySprite.Get()) image->SetMaterialFloat(DISSOLVE, 0);
    auto* object = GetGameObject();
    object->SetActive(true);
    auto sequence = Platform::Tweens::NewSequence();
    sequence->Append(Platform::Tweens::PunchScale(object, {1, 1, 1}, 0.5f, 1, 1));
    if (auto* label = DisplayLabel.Get()) {
        // The fade is appended after the punch, so the text starts to appear at 0.5 s and is full
        // at 1 s.
        label->Color.a = 0;
        sequence->Append(Platform::Tweens::Fade(label, 1, 0.5f));
    }
}

}  // namespace UI
