#pragma once

#include <memory>
#include <string>

#include "game/ui/generic_list_item_ui.h"
#include "platform/assets/sprite.h"
#include "platform/ui/label.h"

namespace UI {

// One cosmetic bonus that applies to a creature, in its details panel.
class ActiveEffectUI : public GenericListItemUI {
public:
    IDLE_TYPE_NAME("UI.ActiveEffectUI")

    Platform::Ref<Platform::Label> Label;

    using GenericListItemUI::SetUI;
    void SetUI(const std::shared_ptr<const Platform::Sprite>& displaySprite, const std::string& text);
};

}  // namespace UI
