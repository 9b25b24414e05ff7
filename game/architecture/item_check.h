#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/definitions/core_definition.h"

namespace Architecture::Core {

// A record with its name and the identifier saved data uses for it; a tooling record.
struct ItemCheck {
    std::shared_ptr<Definitions::CoreDefinition> Definition;
    std::string Name;
    std::int64_t ReferenceId = 0;
};

}  // namespace Architecture::Core
