#pragma once

#include <string>

#include "game/vocabulary/resource_type.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace UI {

// An icon and an amount; the amount turns red when it is to be checked and the wallet lacks it.
class ResourceCostUI : public Platform::Component {
public:
    static constexpr Platform::Color AFFORDABLE{0, 0, 0, 1};
    static constexpr Platform::Color UNAFFORDABLE{1, 0, 0, 1};

    Platform::Ref<Platform::Image> DisplayImage;
    Platform::Ref<Platform::Label> DisplayLabel;

    void Setup(Inventory::ResourceType type, int amount, bool validate);

    std::string TypeName() const override { return "UI.ResourceCostUI"; }
};

}  // namespace UI
