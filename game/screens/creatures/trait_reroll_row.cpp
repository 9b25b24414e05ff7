/*
 * Fills one trait row and runs its two effects, both built on the picture's DISSOLVE value:
 * Fadeout drives it from 0 to 1, and Pop puts it back to 0 before the row appears.
 */
#include "game/screens/creatures/trait_reroll_row.h"

#include "platform/runtime/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"

namespace UI {

void RespecTraitUI::Set(const std::shared_ptr<Definitions::TraitDefinition>& definition, int level) {
    GenericListItemUI::SetUI(definition);
    if (auto* label = DisplayNameLabel.Get()) label->SetText(definition ? definition->GetDisplayString(level) : NO_TRAIT_TEXT);
    if (auto* image = DisplayImage.Get()) image->GetGameObject()->SetActive(definition && definition->DisplaySprite);
}

void RespecTraitUI::Fadeout(std::function<void()> onComplete) {
    auto* image = DisplayImage.Get();
    // The tween ends half a second later, when the row may be gone, so the callback goes through a
    // Ref and checks it.
    Platform::Ref<RespecTraitUI> self(this);
    auto hideText = [self, onComplete] {
        if (auto* row = self.Get())
            if (auto* label = row->DisplayNameLabel.Get()) label->GetGameObject()->SetActive(false);
        if (onComplete) onComplete();
    };
    if (!image) {
        // With no picture to dissolve, the text is hidden and onComplete runs right away, so the
        // caller still gets its answer.
        hideText();
        return;
    }
    image->SetMaterialFloat(DISSOLVE, 0);
    auto tween = Platform::Tweens::MaterialFloat(image, DISSOLVE, 1, 0.5f);
    tween->OnComplete(hideText);
}

void RespecTraitUI::Pop() {
    if (auto* image = DisplayImage.Get()) image->SetMaterialFloat(DISSOLVE, 0);
    auto* object = GetGameObject();
    object->SetActive(true);
    auto sequence = Platform::Tweens::NewSequence();
    sequence->Append(Platform::Tweens::PunchScale(object, {1, 1, 1}, 0.5f, 1, 1));
    if (auto* label = DisplayNameLabel.Get()) {
        // The text stays invisible during the half-second punch and fades in over the next half
        // second.
        label->Color.a = 0;
        sequence->Append(Platform::Tweens::Fade(label, 1, 0.5f));
    }
}

}  // namespace UI
