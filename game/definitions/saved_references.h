#pragma once

#include <memory>

#include "game/definitions/core_definition.h"

namespace Definitions {

// How saved records (rewards, adjusters) find content records by identifier while they load; the
// definition library installs itself once it holds the content.
class SavedReferences {
public:
    static void SetResolver(std::shared_ptr<const IDefinitionResolver> resolver);
    // Nothing until a resolver is installed.
    static const IDefinitionResolver* Resolver();
};

}  // namespace Definitions
