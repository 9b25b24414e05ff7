#pragma once

#include <memory>
#include <string>

#include "game/definitions/item_definition.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace UI {

// One needed-item row of a crafting panel: the item's picture and "collected/needed".
class RequiredItemUI : public Platform::Component {
public:
    static constexpr const char* AMOUNT_TEXT = "{0}/{1}";

    Platform::Ref<Platform::Image> DisplaySprite;
    Platform::Ref<Platform::Label> AmountLabel;

    void SetUI(const std::shared_ptr<Definitions::ItemDefinition>& item, int currentCount, int neededCount);

    std::string TypeName() const override { return "UI.RequiredItemUI"; }
};

}  // namespace UI
