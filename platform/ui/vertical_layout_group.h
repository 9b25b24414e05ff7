#pragma once

#include "platform/ui/horizontal_or_vertical_layout_group.h"

namespace Platform {

// Children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    std::string TypeName() const override { return "VerticalLayoutGroup"; }
};

}  // namespace Platform
