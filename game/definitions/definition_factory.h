#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/definitions/core_definition.h"

namespace Definitions {

// Makes an empty record of a content kind ("StationDefinition"); the closed list of kinds is
// registered once by the definitions module.
class DefinitionFactory {
public:
    using Maker = std::function<std::shared_ptr<CoreDefinition>()>;

    static void Register(const std::string& kind, Maker maker);
    // Nothing for an unknown kind.
    static std::shared_ptr<CoreDefinition> Create(const std::string& kind);
};

}  // namespace Definitions
