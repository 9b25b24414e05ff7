#pragma once

#include "platform/runtime/component.h"

namespace Platform {

// Draws its object's renderers together at one order among the others of its layer.
class SortingGroup : public Component {
public:
    int Order = 0;
};

}  // namespace Platform
