#pragma once

#include "platform/ui/horizontal_or_vertical_layout_group.h"

namespace Platform {

// Children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    std::string TypeName() const override { return "HorizontalLayoutGroup"; }
};

}  // namespace Platform
