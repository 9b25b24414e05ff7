/*
 * Keeps one shared resolver slot for the process, which SetResolver replaces and a registered
 * static reset empties.
 */
#include "game/definitions/saved_references.h"

#include "platform/core/static_resets.h"

namespace Definitions {

namespace {
std::shared_ptr<const IDefinitionResolver>& Current() {
    static std::shared_ptr<const IDefinitionResolver> current;
    static const bool registered = [] {
        Platform::StaticResets::Register([] { Current().reset(); });
        return true;
    }();
    (void)registered;
    return current;
}
}  // namespace

void SavedReferences::SetResolver(std::shared_ptr<const IDefinitionResolver> resolver) {
    Current() = std::move(resolver);
}

// The raw pointer carries no ownership: replacing or resetting the slot can end the resolver's
// life.
const IDefinitionResolver* SavedReferences::Resolver() { return Current().get(); }

}  // namespace Definitions
