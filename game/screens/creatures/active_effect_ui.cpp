/*
 * Fills a row with a picture and a text; without a sprite the picture's object is hidden and its
 * sprite cleared, so no earlier picture stays behind.
 */
#include "game/screens/creatures/active_effect_ui.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/image.h"

namespace UI {

void ActiveEffectUI::SetUI(const std::shared_ptr<const Platform::Sprite>& displaySprite, const std::string& text) {
    if (auto* image = DisplayImage.Get()) {
        image->GetGameObject()->SetActive(displaySprite != nullptr);
        if (displaySprite) image->SetSprite(displaySprite);
        else image->ClearSprite();
    }
    if (auto* label = DisplayNameLabel.Get()) label->SetText(text);
}

}  // namespace UI
