#pragma once

#include <memory>

#include "game/definitions/decoration_definition.h"
#include "platform/runtime/component.h"

namespace World {

// The scene object of one rug or structure decoration.
class WorldDecoration : public Platform::Component {
public:
    std::shared_ptr<Definitions::DecorationDefinition> Definition;

    std::string TypeName() const override { return "WorldDecoration"; }
};

}  // namespace World
